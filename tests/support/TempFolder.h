// A fresh folder under the system temp dir for one test, removed afterwards;
// tests keep their SQLite preference file and their own level assets in it.
//
//   TempFolder dir;                       // or TempFolder dir("hayfield-hud");
//   SqlitePreferenceStore store(SqlitePreferenceStore::FileIn(dir.path()));
//   dir.Write("LevelData/1.json", R"({"h": 1, "info": "1"})");
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class TempFolder {
  public:
    explicit TempFolder(const std::string& prefix = "hayfield-test") {
        std::random_device rd;
        _path = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return _path.string(); }
    std::string File(const std::string& name) const { return (_path / name).string(); }
    // Writes a text file below the folder, making its folders.
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name) << text;
    }

  private:
    std::filesystem::path _path;
};
