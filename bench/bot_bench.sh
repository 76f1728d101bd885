#!/bin/sh
# Whole-program benchmark: the built-in player on the largest map (map 28, 48
# cells) for 5 game minutes, headless, seed 1, no native layer.
#   bench/bot_bench.sh BUILD/hayfield [game minutes]
# Prints the wall-clock time of each frame (median, 99th percentile, maximum,
# the maximum and the frames over 2 ms outside map builds) and the same of the
# frame thread's CPU time, from the bot's summary, the context switches and
# page faults of those frames (which of the slow ones waited, which were
# preempted), then the instructions per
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
figures() {  # KEY: median, p99, max, max and frames over 2 ms outside builds of one clock
    python3 -c 'import json, sys
f = json.loads(sys.argv[1])[sys.argv[2]]
print("median %.4f ms, p99 %.4f ms, max %.4f ms, outside builds: max %.4f ms, %d frames over 2 ms"
      % (f["median"], f["p99"], f["max"], f["maxOutsideBuilds"], f["over2msOutsideBuilds"]))' "$summary" "$1"
}
echo "frame wall: $(figures frameWallMs)"
echo "frame cpu:  $(figures frameCpuMs)"
# A slow frame that waited (voluntary switch: a lock, the disk) is ours to fix;
# one that was only preempted (involuntary) is the machine's load.
python3 -c 'import json, sys
s = json.loads(sys.argv[1])["frameSwitches"]
o, w = s["outsideBuilds"], s["slowOutsideBuilds"]
print("switches outside builds: %d frames, %d waited, %d preempted, %d faulted"
      % (o["frames"], o["waited"], o["preempted"], o["faulted"]))
print("frames over 2 ms outside builds: %d, %d waited, %d preempted, %d faulted, %d neither"
      % (w["frames"], w["waited"], w["preempted"], w["faulted"], w["neither"]))' "$summary"

if command -v valgrind >/dev/null 2>&1; then
    valgrind --tool=callgrind --callgrind-out-file="$out/cg.out" --collect-atstart=no \
        --toggle-collect='GameSession::StepFrames(int)' \
        "$bin" --headless --bot --native none --seed 1 --map $map --minutes "$minutes" \
        >"$out/cg-summary.txt" 2>"$out/cg.log"
    total=$(callgrind_annotate "$out/cg.out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1; exit}')
    frames=$(tail -n 1 "$out/cg-summary.txt" | python3 -c 'import json, sys; print(json.load(sys.stdin)["frames"])')
    echo "callgrind: $total instructions in $frames frames = $((total / frames)) per frame"
    echo "hot spots (inclusive share of the frame loop):"
    callgrind_annotate --inclusive=yes "$out/cg.out" 2>/dev/null | sed -n '/file:function/,$p' | sed -n 2,16p
else
    echo "valgrind not found: no instruction count"
fi
