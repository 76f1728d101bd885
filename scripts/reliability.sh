#!/usr/bin/env bash
# The save's reliability checks against the built game (not part of every CI
# run: 200 kills take several minutes). One figure line per check:
#   kill -9: 200 kills, 0 corrupt stores, 0 completed writes lost, 0 failed starts
#   read-only store: ...   full disk: ...   damaged records ...; damaged page: ...
# Usage: scripts/reliability.sh [--kills N] [--only kill,readonly,full,damage]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${HAYFIELD_BINARY:-build/hayfield}
[ -x "$binary" ] || { echo "reliability: build the game first ($binary is missing)" >&2; exit 2; }
exec python3 tests/reliability/reliability.py "$binary" "$@"
