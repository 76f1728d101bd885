// Keeps a second running copy of the game off a data folder that one copy
// already plays from: two copies writing one save would each overwrite the
// other's progress with their own cached values.
//
//   DataFolderLock lock(dataDir);   // throws FolderInUse when another copy holds it
//
// The lock is an advisory lock on <dataDir>/prefs.lock that the system drops
// when the process ends in any way (kill -9 included), so a crashed game never
// locks the player out.
#pragma once

#include <stdexcept>
#include <string>

class FolderInUse : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
  public:
    explicit DataFolderLock(const std::string& dataDir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    static std::string FileIn(const std::string& dataDir) { return dataDir + "/prefs.lock"; }

  private:
    int _fd = -1;
};
