#!/bin/sh
# Whole-program benchmark: the built-in player on the largest map (map 28, 48
# cells) for 5 game minutes, headless, seed 1, no native layer.
#   bench/bot_bench.sh BUILD/hayfield [game minutes]
# Prints the CPU time of each frame (median, 99th percentile, maximum, and the
# maximum outside map builds) from the bot's summary, then the instructions per
# frame of the frame loop alone (GameSession::StepFrames) under callgrind, which
# repeat exactly for the fixed seed.
set -eu
bin=${1:?usage: bot_bench.sh HAYFIELD [MINUTES]}
minutes=${2:-5}
map=28
out=$(mktemp -d)
trap '[ -n "${KEEP_CALLGRIND:-}" ] && cp "$out/cg.out" "$KEEP_CALLGRIND"; rm -rf "$out"' EXIT

"$bin" --headless --bot --native none --seed 1 --map $map --minutes "$minutes" >"$out/summary.txt"
summary=$(tail -n 1 "$out/summary.txt")
echo "bot on map $map for $minutes game minutes: $summary"

if command -v valgrind >/dev/null 2>&1; then
    valgrind --tool=callgrind --callgrind-out-file="$out/cg.out" --collect-atstart=no \
        --toggle-collect='GameSession::StepFrames(int)' \
        "$bin" --headless --bot --native none --seed 1 --map $map --minutes "$minutes" \
        >"$out/cg-summary.txt" 2>"$out/cg.log"
    total=$(callgrind_annotate "$out/cg.out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1; exit}')
    frames=$(tail -n 1 "$out/cg-summary.txt" | sed 's/.*"frames":\([0-9]*\).*/\1/')
    echo "callgrind: $total instructions in $frames frames = $((total / frames)) per frame"
    echo "hot spots (inclusive share of the frame loop):"
    callgrind_annotate --inclusive=yes "$out/cg.out" 2>/dev/null | sed -n '/file:function/,$p' | sed -n 2,16p
else
    echo "valgrind not found: no instruction count"
fi
