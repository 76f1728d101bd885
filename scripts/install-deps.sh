#!/usr/bin/env bash
# Installs every Debian 12 package Hayfield needs to build, play and test.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build git pkg-config clang-format python3
  # window, input, GL ES 3, fonts
  libsdl2-dev libsdl2-ttf-dev libgles-dev libegl-dev libgl1-mesa-dri
  libglm-dev libstb-dev fonts-noto-cjk fonttools xvfb xauth
  # data, network, storage
  nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev openssl ca-certificates
  # Java bridge
  openjdk-17-jdk-headless
  # tests and benchmarks
  libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev
  libbenchmark-dev libbullet-dev valgrind
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
