#!/usr/bin/env bash
# Installs what is missing, builds once, and runs every test in parallel.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export SDL_VIDEODRIVER=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 900
