#!/bin/sh
# The frames a player meets when something is shown for the first time: the game
# window (SDL offscreen unless DISPLAY is set) plays the first minutes of a fresh
# save (the loading screen, the first drive and sale, the upgrade panel, the skin
# shop, the settings and a language switch, the pause card, the map view, the next
# map) with --frame-log. Each run prints the frames outside the loading screens
# (median and worst, wall and the frame thread's CPU) and, for each thing the
# journal does, the slowest of the frames that draw its next six steps.
#   bench/first_show.sh BUILD/hayfield [WxH] [runs]
# Last line: first show worst frame WxH: wall a, b, c ms; frame thread CPU a, b, c ms
set -eu
bin=${1:?usage: first_show.sh HAYFIELD [WxH] [RUNS]}
size=${2:-1080x1920}
runs=${3:-3}
w=${size%x*}
h=${size#*x}
out=$(mktemp -d /dev/shm/first-show.XXXXXX)
trap 'rm -rf "$out"' EXIT
# Touches are screen pixels of the window's size: the drives go from its middle.
cx=$((w / 2))
cy=$((h / 2))
right=$((cx + w * 5 / 18))
up=$((cy - h * 5 / 32))
drive_row() {
    printf 'teleport -46 %s\ntouch down %d %d\ntouch move %d %d\nframes 480\ntouch up\n' \
        "$1" "$cx" "$cy" "$right" "$cy"
}
{
    cat <<JOURNAL
# hayfield input journal: \`hayfield --headless --replay FILE\` replays it
# version bench
# seed 1
# native none
# http fake
# window ${size}
# prefs {}
screen $w $h
frames 90
teleport -4 20
touch down $cx $cy
touch move $cx $up
frames 120
touch up
frames 130
JOURNAL
    drive_row 22.80
    drive_row 23.70
    cat <<'JOURNAL'
teleport -8 8
frames 400
dispatch MoneyChgEvent f:5000
frames 30
teleport 6.5 17
frames 90
click Hud/UpgradeView/Window/Rows/Saw/sawNumLev/BuyBtn
frames 60
click Hud/UpgradeView/Window/Tabs/Tab1
frames 60
click Hud/UpgradeView/Window/Tabs/Tab2
frames 60
click Hud/UpgradeView/Window/CloseBtn
frames 60
teleport 0 10
frames 30
dispatch ShopShowEvent
frames 120
click Hud/ShopView/Window/CloseBtn
frames 60
click Hud/SettingsBtn
frames 60
click Hud/SettingsView/Window/LanguageBtn
frames 60
click Hud/SettingsView/Window/CloseBtn
frames 60
key down Escape
frames 2
key up Escape
frames 60
click Hud/PauseView/Window/ResumeBtn
frames 60
dispatch ShopShowEvent
frames 60
click Hud/ShopView/Window/CloseBtn
frames 30
teleport -9 18
frames 90
click Hud/MapView/CloseBtn
frames 60
teleport 0 10
frames 30
click Hud/DebugBtn
frames 30
click Hud/DebugView/Window/NextBtn
frames 300
JOURNAL
} >"$out/first.hfs"
[ -n "${DISPLAY:-}" ] || export SDL_VIDEODRIVER=offscreen
walls=""
cpus=""
i=0
while [ "$i" -lt "$runs" ]; do
    rm -rf "$out/data"
    mkdir "$out/data"
    "$bin" --replay "$out/first.hfs" --data-dir "$out/data" --frame-log "$out/frames.tsv" \
        >/dev/null 2>"$out/err" || { cat "$out/err" >&2; exit 1; }
    figures=$(python3 - "$out/frames.tsv" "$out/first.hfs" <<'PY'
import csv, statistics, sys
rows = list(csv.DictReader(open(sys.argv[1]), delimiter="\t"))
# The loading screens cover map builds: left out.
play = [r for r in rows if "loading" not in r["views"].split(",")]
wall = [float(r["wallMs"]) for r in play]
cpu = [float(r["cpuMs"]) for r in play]
print("  %d frames outside loading: wall median %.1f ms, max %.1f; frame thread CPU median %.1f ms, max %.1f"
      % (len(play), statistics.median(wall), max(wall), statistics.median(cpu), max(cpu)),
      file=sys.stderr)
# What the journal did at which step, and the slowest of the frames that drew its next
# six steps.
# The pause card stops the game's steps: its frames count none.
step, events, paused = 0, [], False
for line in open(sys.argv[2]):
    words = line.split()
    if words[:3] == ["key", "down", "Escape"]:
        paused = True
    if words[-1:] == ["Hud/PauseView/Window/ResumeBtn"]:
        paused = False
    if not words or words[0].startswith("#") or words[0] in ("screen", "touch", "key"):
        continue
    if words[0] == "frames":
        step += 0 if paused else int(words[1])
    elif words[0] != "teleport" or not events or events[-1][0] != step:
        events.append((step, " ".join(words)[:48]))
for at, what in events:
    after = [r for r in rows if at < int(r["frame"]) <= at + 6]
    if not after:
        continue
    worst = max(after, key=lambda r: float(r["wallMs"]))
    print("  step %5d %-48s wall %6.1f  cpu %5.1f  %s" % (at, what, float(worst["wallMs"]),
          max(float(r["cpuMs"]) for r in after), worst["views"]), file=sys.stderr)
# Every frame over 16.7 ms outside the loading screens, counted by what the journal did
# last before it and by the views open.
slow = {}
for r in play:
    if float(r["wallMs"]) <= 16.7:
        continue
    last = max([e for e in events if e[0] < int(r["frame"])] or [(0, "start")])
    key = (last[0], last[1], r["views"])
    n, worst, worstCpu = slow.get(key, (0, 0.0, 0.0))
    slow[key] = (n + 1, max(worst, float(r["wallMs"])), max(worstCpu, float(r["cpuMs"])))
print("  frames over 16.7 ms: %d of %d" % (sum(v[0] for v in slow.values()), len(play)),
      file=sys.stderr)
for (at, what, views), (n, worst, worstCpu) in sorted(slow.items()):
    print("    after step %5d %-44s %-10s %4d frames, worst %6.1f ms wall, %5.1f CPU"
          % (at, what[:44], views, n, worst, worstCpu), file=sys.stderr)
print("%.1f %.1f" % (max(wall), max(cpu)))
PY
)
    walls="${walls:+$walls, }${figures% *}"
    cpus="${cpus:+$cpus, }${figures#* }"
    i=$((i + 1))
done
echo "first show worst frame $size: wall $walls ms; frame thread CPU $cpus ms"
