#!/bin/sh
# The physics bench's comparison in instructions rather than time: each side
# runs alone under callgrind, collecting only over the spans its clocks time
# (ours: the whole PhysicsWorld::Step; Bullet: AABB update, broadphase pass and
# the exact test with the event diff). The counts repeat exactly from run to
# run, so they compare two builds on a machine too loaded to time them.
#   bench/physics_instructions.sh BUILD/bench/physics_bench
# Last line: "bullet/ours instructions per step: R (bullet B, ours O)".
set -eu
bin=${1:?usage: physics_instructions.sh PHYSICS_BENCH}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count() {  # SIDE -> instructions per timed step
    PHYSICS_BENCH_ONLY=$1 valgrind --tool=callgrind --collect-atstart=no \
        --callgrind-out-file="$out/$1.out" "$bin" >"$out/$1.txt" 2>"$out/$1.err"
    steps=$(sed -n 's/.* alone: \([0-9]*\) steps.*/\1/p' "$out/$1.txt")
    total=$(callgrind_annotate "$out/$1.out" | sed -n 's/^ *\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p' | tr -d ,)
    echo $((total / steps))
}
ours=$(count ours)
bullet=$(count bullet)
echo "ours: $ours instructions per step (whole step, callbacks included)"
echo "bullet: $bullet instructions per step (broadphase + exact test)"
python3 -c "import sys; print('bullet/ours instructions per step: %.1f (bullet %s, ours %s)' % (int(sys.argv[1]) / int(sys.argv[2]), sys.argv[1], sys.argv[2]))" "$bullet" "$ours"
