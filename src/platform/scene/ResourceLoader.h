// Text assets by resource path under assets/ ("LevelData/3" -> assets/LevelData/3.json).
//
// A missing path, or one that tries to leave the asset folder, is no asset:
// LoadText returns nothing and never throws.
#pragma once

#include <optional>
#include <string>

class ResourceLoader {
  public:
    explicit ResourceLoader(std::string root) : _root(std::move(root)) {}
    // Tries the path as given, then with ".json" and ".txt".
    std::optional<std::string> LoadText(const std::string& path) const;
    const std::string& root() const { return _root; }
    void SetRoot(std::string root) { _root = std::move(root); }

  private:
    std::string _root;
};
