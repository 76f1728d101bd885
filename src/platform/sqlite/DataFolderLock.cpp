#include "platform/sqlite/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataFolderLock::DataFolderLock(const std::string& dataDir) {
    const std::string file = FileIn(dataDir);
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder where the lock file cannot be made is read-only: the store
    // reports that itself, and a copy there cannot write over another's save.
    if (_fd < 0) return;
    if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) return;
    const int why = errno;
    ::close(_fd);
    _fd = -1;
    if (why == EWOULDBLOCK)
        throw FolderInUse("another copy of Hayfield is already running on the data folder " +
                          dataDir + "; close it first, or start this one with another --data-dir");
    throw FolderInUse("cannot lock the data folder " + dataDir + ": " + std::strerror(why));
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}
