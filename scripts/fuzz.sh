#!/usr/bin/env bash
# Runs every fuzz target on the checked-in corpus (fuzz/corpus) for MINUTES each
# (default 1; fractions such as 0.25 are fine) and prints one line per target:
#   fuzz fuzz_remote_answer: 1234567 runs in 60 s, 0 faults
# New inputs go to a scratch folder; the checked-in corpus is never written.
# A fault leaves its input as build-asan/fuzz/crash-* and makes the exit status 1.
# Builds the asan preset (clang, AddressSanitizer, UBSan) first.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-1}
seconds=$(python3 -c "print(max(1, int(float('$minutes') * 60)))")
cmake --preset asan >/dev/null
cmake --build --preset asan --target fuzz_targets >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
faults=0
for target in fuzz_outside_text fuzz_remote_answer fuzz_script_and_asset; do
  mkdir -p "$scratch/$target"
  log="$scratch/$target.log"
  status=0
  (cd build-asan/fuzz && "./$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$scratch/$target" ../../fuzz/corpus) >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  found=0
  if [ "$status" -ne 0 ]; then
    found=1
    faults=$((faults + 1))
    tail -40 "$log" >&2
  fi
  echo "fuzz $target: ${runs:-0} runs in $seconds s, $found faults"
done
[ "$faults" -eq 0 ]
