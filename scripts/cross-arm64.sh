#!/usr/bin/env bash
# Builds the game and its tests for arm64 on an amd64 Debian 12 with Debian's
# cross compiler and multiarch libraries, then runs the tests under qemu-user.
# Installs what it needs (dpkg --add-architecture arm64, the arm64 -dev
# packages, qemu-user-static); run it as root on a machine (or a chroot) where
# adding a foreign architecture is fine. Not part of CI: it takes a while.
#   scripts/cross-arm64.sh [CTEST ARGS...]     e.g. -R PhysicsTrigger
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
dpkg --add-architecture arm64
HOST=(crossbuild-essential-arm64 qemu-user-static cmake ninja-build pkg-config python3 git
  fonts-noto-cjk fonttools python3-munkres nlohmann-json3-dev libglm-dev openssl ca-certificates)
TARGET=(libsdl2-dev libsdl2-ttf-dev libgles-dev libegl-dev libgl1-mesa-dri libstb-dev
  libcurl4-openssl-dev libsqlite3-dev libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev)
apt-get -q update >/dev/null
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "${HOST[@]}" "${TARGET[@]/%/:arm64}" >/dev/null
echo "cross-arm64: packages ready in $(($(date +%s) - start)) s"
dir=build-arm64
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-arm64.cmake \
  -DHAYFIELD_BENCH=OFF -DHAYFIELD_JNI=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)"
file "$dir/hayfield"
echo "cross-arm64: built in $(($(date +%s) - start)) s"
export SDL_VIDEODRIVER=offscreen QEMU_LD_PREFIX=/usr/aarch64-linux-gnu
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 900 "$@"
echo "cross-arm64: finished in $(($(date +%s) - start)) s"
