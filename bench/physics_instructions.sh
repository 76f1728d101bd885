#!/bin/sh
# The physics bench's comparison in instructions rather than time: each side
# runs alone under callgrind, collecting only over the spans its clocks time
# (ours: the whole PhysicsWorld::Step; Bullet: AABB update, broadphase pass,
# the exact test with the event diff and the delivery to the listeners). The counts repeat exactly from run to
# run, so they compare two builds on a machine too loaded to time them.
# Callgrind writes its counts out at every step, so each side's median, mean
# and p99 step are exact too: the tail of a step shows here as it does in time.
#   bench/physics_instructions.sh BUILD/bench/physics_bench
# Last line: "bullet/ours instructions per step: R (bullet B, ours O)".
set -eu
bin=${1:?usage: physics_instructions.sh PHYSICS_BENCH}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# SIDE BOUNDARY -> "mean median p99 steps" of the instructions per timed step.
# BOUNDARY writes the counts out once per step: after our step, or before the
# AABB update that begins Bullet's (its last step is written at the exit).
count() {
    mkdir "$out/$1"
    PHYSICS_BENCH_ONLY=$1 valgrind --tool=callgrind --collect-atstart=no "$2" \
        --callgrind-out-file="$out/$1/step" "$bin" >"$out/$1.txt" 2>"$out/$1.err"
    steps=$(sed -n 's/.* alone: \([0-9]*\) steps.*/\1/p' "$out/$1.txt")
    python3 - "$out/$1" "$steps" <<'EOF'
import glob, sys
counts = []
for name in glob.glob(sys.argv[1] + "/step*"):
    with open(name) as f:
        for line in f:
            if line.startswith(("summary:", "totals:")):
                counts.append(int(line.split()[1]))
                break
steps = int(sys.argv[2])
# Besides one count per step, a few dozen instructions (the clock read that
# ends a pass) are written out on their own: they join the mean only.
total, counts = sum(counts), sorted(counts)[-steps:]
if len(counts) < steps or counts[0] < 1000:
    sys.exit("physics_instructions: the steps were not counted one by one")
at = lambda q: counts[min(steps - 1, int(q * steps))]
print(total // steps, at(0.5), at(0.99), steps)
EOF
}
set -- $(count ours --dump-after='PhysicsWorld::Step(float)')
ours=$1 oursMedian=$2 oursP99=$3
set -- $(count bullet --dump-before='btCollisionWorld::updateAabbs()')
bullet=$1 bulletMedian=$2 bulletP99=$3
echo "ours: $ours instructions per step (whole step, callbacks included); median $oursMedian, p99 $oursP99"
echo "bullet: $bullet instructions per step (broadphase + exact test + listeners); median $bulletMedian, p99 $bulletP99"
python3 -c "import sys; v = [int(x) for x in sys.argv[1:]]; print('bullet/ours instructions per step at the median: %.1f, at p99: %.1f' % (v[0] / v[1], v[2] / v[3]))" \
    "$bulletMedian" "$oursMedian" "$bulletP99" "$oursP99"
python3 -c "import sys; print('bullet/ours instructions per step: %.1f (bullet %s, ours %s)' % (int(sys.argv[1]) / int(sys.argv[2]), sys.argv[1], sys.argv[2]))" "$bullet" "$ours"
