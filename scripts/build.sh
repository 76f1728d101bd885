#!/usr/bin/env bash
# Installs what is missing, then configures and builds Hayfield in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export JAVA_HOME=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
cmake --preset default
cmake --build --preset default -j "$(nproc)"
