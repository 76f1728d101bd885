// Where the game finds its files. An installed game keeps them beside its
// binary (<prefix>/bin/hayfield, <prefix>/share/hayfield/{assets,fonts}); a
// build run from the source tree uses the tree's assets/ and the font the
// build cut, as compiled in. `--assets DIR` still wins over both.
//
//   InstallPaths paths = FindInstallPaths(RunningBinary());
//   if (options.assetDir.empty()) options.assetDir = paths.assetDir;  // "" = as compiled
#pragma once

#include <string>

struct InstallPaths {
    std::string assetDir;  // empty: the asset folder compiled in
    std::string fontFile;  // empty: the font file compiled in
};

// The running binary's own path (/proc/self/exe), or empty when it cannot be read.
std::string RunningBinary();

// The installed share folder of `binary` when it holds the level assets.
InstallPaths FindInstallPaths(const std::string& binary);
