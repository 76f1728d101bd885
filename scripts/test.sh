#!/usr/bin/env bash
# Installs what is missing, builds once, and runs every test in parallel.
# HAYFIELD_PRESET picks the build to test, as in build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${HAYFIELD_PRESET:-default}
build_dir=build
[ "$preset" = default ] || build_dir=build-$preset
bash scripts/build.sh
bash scripts/check-format.sh
export SDL_VIDEODRIVER=offscreen
start=$(date +%s)
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$(nproc)" --timeout 900
echo "test: ran in $(($(date +%s) - start)) s"
