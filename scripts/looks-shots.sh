#!/usr/bin/env bash
# Takes the look-book pictures of docs/looks/ through the automation protocol:
# the loading screen, the farmyard, the field mid-harvest, each view and each
# skin in the shop, every scene from a fresh save so the set is taken the same
# way each time. Pictures are taken at 1080 × 1920 and kept at half size.
#
#   scripts/looks-shots.sh before            # docs/looks/before_*.png
#   scripts/looks-shots.sh after build/hayfield
set -euo pipefail

prefix=${1:?usage: looks-shots.sh PREFIX [BINARY]}
bin=${2:-build/hayfield}
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/docs/looks"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen
# ImageMagick's own convert (Debian: imagemagick), by full path.
convert=${CONVERT:-/usr/bin/convert}

# shot NAME: runs the automation commands on stdin in a fresh game, then takes the picture.
shot() {
    local name=$1 data="$work/data-$1"
    mkdir -p "$data"
    { cat; echo "screenshot $work/$name.png"; } |
        "$bin" --headless --script - --data-dir "$data" --native none >"$work/$name.log"
    if grep -q '"error"' "$work/$name.log"; then
        echo "looks-shots: $name failed:" >&2
        cat "$work/$name.log" >&2
        exit 1
    fi
    "$convert" "$work/$name.png" -resize 50% "$out/${prefix}_$name.png"
    echo "docs/looks/${prefix}_$name.png"
}

shot loading <<'EOF'
frames 20
EOF

shot farmyard <<'EOF'
seconds 2
teleport 0 8
seconds 2
EOF

shot field <<'EOF'
seconds 2
teleport -8 24
drive 90 -420 2.6
frames 20
EOF

# Behind the farmyard: the pond with its bank and reeds, trees round the yard.
shot pond <<'EOF'
seconds 2
teleport -22 -13
seconds 2
EOF

# A full load on the car, back in the farmyard: the stack and the camera.
shot loaded <<'EOF'
seconds 2
dispatch BuyBuffEvent i:2
teleport -8 24
drive 60 -420 6
teleport 0 14
seconds 1.5
EOF

views=(upgrade:UpSkillLevelShowEvent shop:ShopShowEvent map:MapShowEvent
       box:OpenBoxViewEvent buff:"ShowBuffViewEvent i:1" doublesale:ShowDoubleSaleViewEvent
       debug:DebugShowEvent)
for v in "${views[@]}"; do
    shot "view_${v%%:*}" <<EOF
seconds 2
teleport 0 8
seconds 1
dispatch ${v#*:}
frames 40
EOF
done

for skin in 0 1 2 3; do
    shot "skin$skin" <<EOF
seconds 2
dispatch DiamondChgEvent i:500
dispatch skinSelectEvent i:$skin
teleport 0 8
seconds 1
dispatch ShopShowEvent
frames 40
EOF
done
