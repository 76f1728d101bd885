#!/usr/bin/env bash
# Installs what is missing, builds, and opens the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/hayfield "$@"
