#!/usr/bin/env bash
# Proves the .deb on a plain Debian 12: makes a minimal Debian 12 root with
# debootstrap (once, kept in ROOT), installs the package there with apt (which
# brings its runtime dependencies), plays a headless minute of the installed
# game, then removes the package and checks that none of its files remain.
# Needs root. Not part of the test suite (it downloads a Debian base system).
#   scripts/deb-check.sh build-package/hayfield_0.2.0_amd64.deb [ROOT]
set -euo pipefail
deb=$(realpath "${1:?usage: deb-check.sh DEB [ROOT]}")
root=${2:-/var/tmp/hayfield-deb12-root}
if [ ! -x "$root/usr/bin/apt-get" ]; then
  command -v debootstrap >/dev/null || apt-get install -y --no-install-recommends debootstrap
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
cp "$deb" "$root/tmp/"
name=$(basename "$deb")
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get -q update >/dev/null
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$name" >/dev/null
echo "deb-check: installed: $(in_root hayfield --version)"
summary=$(in_root hayfield --headless --bot --minutes 1 --data-dir /tmp/hayfield-data | tail -1)
echo "$summary" | grep -q '"gameMinutes":1' || { echo "deb-check: the bot did not play: $summary"; exit 1; }
echo "deb-check: played a headless minute: ${summary:0:120}..."
files=$(in_root dpkg -L hayfield | while read -r f; do [ -f "$root$f" ] && echo "$f"; done)
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q hayfield >/dev/null
left=$(for f in $files; do [ -e "$root$f" ] && echo "$f"; done || true)
[ -z "$left" ] || { echo "deb-check: left behind: $left"; exit 1; }
echo "deb-check: removed cleanly ($(echo "$files" | wc -l) files gone)"
