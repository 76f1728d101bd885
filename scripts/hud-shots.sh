#!/usr/bin/env bash
# Takes the pictures of the HUD on screens of other shapes (docs/hud-WxH.png)
# through the automation protocol: a fresh game on the desktop ad layer, the
# configuration and region answered so the banner shows in its band, the first
# interstitial closed, some coins and diamonds on the counters.
#
#   scripts/hud-shots.sh [BINARY] [WxH ...]    # default: build/hayfield 800x900 400x1000 540x700
set -euo pipefail

bin=${1:-build/hayfield}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(800x900 400x1000 540x700)
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen

for size in "${sizes[@]}"; do
    w=${size%x*} h=${size#*x}
    mkdir -p "$work/data-$size"
    "$bin" --headless --script - --data-dir "$work/data-$size" --native desktop \
        >"$work/$size.log" <<EOF
screen $w $h
respond config 200 {}
respond region 200 {"cityBlock":false}
native AdInitCallBack
seconds 3
click DesktopAds/Interstitial/CloseBtn
dispatch MoneyChgEvent f:1250
dispatch DiamondChgEvent i:36
seconds 2
screenshot $root/docs/hud-$size.png
EOF
    if grep -q '"error"' "$work/$size.log"; then
        echo "hud-shots: $size failed:" >&2
        cat "$work/$size.log" >&2
        exit 1
    fi
    echo "docs/hud-$size.png"
done
