#!/bin/sh
# The bot's long content checks, outside CI: the ten-map campaign (three stars on
# each of maps 1..10 from a fresh data folder, at most 60 game minutes a map) and
# the reach check of every cell of all thirty maps, and the pacing of the whole
# campaign with and without ads (a table, and the plot docs/pacing.png).
#   scripts/bot-campaign.sh BUILD/hayfield
# PYTHON3 names the interpreter (default python3; the plot needs its matplotlib).
set -eu
bin=${1:?usage: bot-campaign.sh HAYFIELD}
here=$(cd "$(dirname "$0")/.." && pwd)
check="$here/tests/scenarios/bot_check.py"
py=${PYTHON3:-python3}
status=0
echo "== ten-map campaign"
"$py" "$check" "$bin" --maps 10 --max-minutes 60 --seed 1 || status=1
echo "== reach check of all thirty maps"
"$py" "$check" "$bin" --reach --seed 1 || status=1
echo "== pacing: thirty maps with and without ads"
"$py" "$here/scripts/pacing.py" "$bin" --plot "$here/docs/pacing.png" --seed 1 || status=1
exit $status
