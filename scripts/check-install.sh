#!/bin/sh
# Installs a build into a scratch folder and plays the installed copy: its
# version, a headless minute of the bot, and that it reads the installed assets
# (a map missing from the installed copy is missing for the game too).
#   scripts/check-install.sh BUILD_DIR
set -eu
build=${1:?usage: check-install.sh BUILD_DIR}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
game="$root/usr/bin/hayfield"
"$game" --version | grep -q '^hayfield [0-9]' || { echo "no version line"; exit 1; }
for f in share/applications/hayfield.desktop share/man/man6/hayfield.6.gz \
    share/icons/hicolor/256x256/apps/hayfield.png share/icons/hicolor/scalable/apps/hayfield.svg \
    share/metainfo/io.github.hayfield.Hayfield.metainfo.xml share/hayfield/fonts/HayfieldSans.otf; do
  [ -s "$root/usr/$f" ] || { echo "missing $f"; exit 1; }
done
"$game" --headless --bot --minutes 1 --data-dir "$root/data" | grep -q '"gameMinutes":1' ||
  { echo "the installed bot did not play"; exit 1; }
# The installed assets are the ones read: map 1 swapped for map 3 in the
# installed copy lays out map 3's 32 cells instead of map 1's 31.
levels="$root/usr/share/hayfield/assets/LevelData"
cp "$levels/3.json" "$levels/1.json"
state=$(printf 'frames 240\nstate\n' | "$game" --headless --script - --data-dir "$root/data2" | tail -1)
echo "$state" | grep -q '"cells":32' || { echo "installed assets not used: $state"; exit 1; }
echo "install: the installed game plays from its own files"
