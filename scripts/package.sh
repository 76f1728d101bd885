#!/usr/bin/env bash
# Builds the Debian package of the game: a release build, then CPack (DEB) with
# the runtime dependencies that dpkg-shlibdeps finds. Prints the .deb's path.
#   scripts/package.sh            -> build-package/hayfield_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=build-package
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHAYFIELD_TESTS=OFF \
  -DHAYFIELD_BENCH=OFF -DHAYFIELD_JNI=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)"
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/hayfield_*.deb)
dpkg-deb --info "$deb" | sed -n '/Depends/p'
echo "$deb"
