#!/usr/bin/env bash
# Installs what is missing, then configures and builds Hayfield in build/.
# HAYFIELD_PRESET picks another CMake preset (debug, asan, ci) and its build-<preset>/.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${HAYFIELD_PRESET:-default}
bash scripts/install-deps.sh
export JAVA_HOME=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
start=$(date +%s)
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
echo "build: configured and built ($preset) in $(($(date +%s) - start)) s"
