#!/usr/bin/env bash
# Installs every Debian 12 package Hayfield needs to build, play and test.
# Safe to run again: apt-get skips what is already there.
# HAYFIELD_PRESET=ci (set by .ci/run) leaves out what the CI build never uses:
# the benchmark libraries and the developer tools.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build git pkg-config python3
  # window, input, GL ES 3, fonts
  libsdl2-dev libsdl2-ttf-dev libgles-dev libegl-dev libgl1-mesa-dri
  libglm-dev libstb-dev fonts-noto-cjk fonttools
  # fonttools wants scipy or munkres; munkres spares the 50 MB of scipy and boost
  python3-munkres
  # data, network, storage
  nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev openssl ca-certificates
  # Java bridge
  openjdk-17-jdk-headless
  # tests
  libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev
  # the format check of scripts/test.sh (Debian 12: clang-format 14)
  clang-format
  # the asan preset and the fuzz targets (libFuzzer is in clang's runtime libraries)
  clang libclang-rt-14-dev
  # the desktop entry and metainfo validators of the packaging tests
  desktop-file-utils appstream
)
# valgrind: the bot benchmark counts instructions per frame with callgrind;
# libboost-dev: the dispatch benchmark measures the bus against Boost.Signals2
BENCH_PACKAGES=(libbenchmark-dev libbullet-dev libboost-dev valgrind)
# dpkg-dev: dpkg-shlibdeps finds the .deb's runtime dependencies (scripts/package.sh)
# python3-matplotlib: scripts/pacing.py draws the pacing plot (docs/pacing.png)
DEV_PACKAGES=(xvfb xauth dpkg-dev python3-matplotlib)

if [ "${HAYFIELD_PRESET:-default}" != ci ]; then
  PACKAGES+=("${BENCH_PACKAGES[@]}" "${DEV_PACKAGES[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: missing ${missing[*]}; run this as root or install sudo" >&2
    exit 1
  fi
  SUDO=(sudo)
fi

APT_OPTIONS=(-o Acquire::Languages=none)
if [ "${CI:-}" = true ]; then
  # A throw-away CI machine: dpkg need not sync every file to disk.
  APT_OPTIONS+=(-o Dpkg::Options::=--force-unsafe-io -q)
fi

echo "install-deps: installing ${missing[*]}"
"${SUDO[@]}" apt-get "${APT_OPTIONS[@]}" update
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get "${APT_OPTIONS[@]}" install -y --no-install-recommends "${missing[@]}"
