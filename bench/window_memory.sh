#!/bin/sh
# Peak memory of the game window on the largest map: the window (SDL offscreen
# unless DISPLAY is set) plays a journal that starts with map 28 unlocked, at
# 1080x1920 (or the size given), for ten seconds of game time, and the peak
# resident set of the process is printed, with where the memory is at the
# end of the run (the software GL driver's code, the heap, big blocks).
#   bench/window_memory.sh BUILD/hayfield [WxH] [runs]
# Last line: window peak MB WxH: a, b, c (one figure per run)
set -eu
bin=${1:?usage: window_memory.sh HAYFIELD [WxH] [RUNS]}
size=${2:-1080x1920}
runs=${3:-3}
w=${size%x*}
h=${size#*x}
out=$(mktemp -d /dev/shm/window-memory.XXXXXX)
trap 'rm -rf "$out"' EXIT
cat >"$out/start.hfs" <<JOURNAL
# hayfield input journal: \`hayfield --headless --replay FILE\` replays it
# version bench
# seed 1
# native none
# http fake
# window ${size}
# prefs {"level":28}
screen $w $h
frames 600
JOURNAL
[ -n "${DISPLAY:-}" ] || export SDL_VIDEODRIVER=offscreen
figures=""
i=0
while [ "$i" -lt "$runs" ]; do
    rm -rf "$out/data"
    mkdir "$out/data"
    "$bin" --replay "$out/start.hfs" --data-dir "$out/data" >/dev/null 2>"$out/err" &
    pid=$!
    # Where the memory is near the end of the run, from the kernel's own map.
    sleep 8
    [ "$i" -eq 0 ] && [ -r "/proc/$pid/smaps" ] && python3 - "$pid" <<'PY' || true
import collections, sys
rss = collections.Counter()
name = None
for line in open(f"/proc/{sys.argv[1]}/smaps"):
    parts = line.split()
    if "-" in parts[0] and not parts[0].endswith(":"):
        name = parts[5] if len(parts) > 5 else "[anon]"
    elif parts[0] == "Rss:":
        rss[name] += int(parts[1])
for name, kb in rss.most_common(6):
    print("  %7.1f MB  %s" % (kb / 1024, name))
PY
    peak=$(awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status" 2>/dev/null || echo "?")
    wait "$pid" || { cat "$out/err" >&2; exit 1; }
    figures="${figures:+$figures, }$peak"
    i=$((i + 1))
done
echo "window peak MB $size: $figures"
