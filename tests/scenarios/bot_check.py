#!/usr/bin/env python3
"""Runs the built-in player through the real hayfield binary and checks its summary.

    bot_check.py BIN --maps N --max-minutes M [--reach] [hayfield options...]

Without --reach: the last stdout line must be the bot's summary with three stars
on each of maps 1..N, each earned within M game minutes of arriving on the map.
With --reach: the summary's "reach" must list every map 1..30 with no unreached cell.
"""
import json
import subprocess
import sys
import tempfile


def main(argv):
    binary, rest = argv[1], argv[2:]
    maps, max_minutes, reach, extra = 0, 60.0, False, []
    i = 0
    while i < len(rest):
        if rest[i] == "--maps":
            maps = int(rest[i + 1]); i += 2
        elif rest[i] == "--max-minutes":
            max_minutes = float(rest[i + 1]); i += 2
        elif rest[i] == "--reach":
            reach = True; i += 1
        else:
            extra.append(rest[i]); i += 1
    command = [binary, "--headless", "--bot", "--native", "none"] + extra
    if reach:
        command.append("--reach")
    else:
        command += ["--maps", str(maps), "--minutes", str(maps * max_minutes)]
    if "--data-dir" not in extra:  # the saved progress goes with the run
        with tempfile.TemporaryDirectory() as data:
            done = subprocess.run(command + ["--data-dir", data], capture_output=True, text=True,
                                  timeout=3000)
    else:
        done = subprocess.run(command, capture_output=True, text=True, timeout=3000)
    lines = done.stdout.strip().splitlines()
    if done.returncode != 0 or not lines:
        print(done.stderr[-3000:])
        print(f"FAIL: hayfield exited with {done.returncode} and {len(lines)} lines")
        return 1
    summary = json.loads(lines[-1])
    print(json.dumps(summary))
    failures = []
    if reach:
        per_map = summary.get("reach", {})
        for m in range(1, 31):
            entry = per_map.get(str(m))
            if entry is None:
                failures.append(f"map {m} was not checked")
            elif entry["unreached"]:
                failures.append(f"map {m}: cells not reached {entry['unreached']}")
    else:
        for m in range(1, maps + 1):
            stars = summary["stars"].get(str(m), 0)
            minutes = summary["threeStarMinutes"].get(str(m))
            if stars < 3:
                failures.append(f"map {m}: {stars} stars")
            elif minutes is None or minutes > max_minutes:
                failures.append(f"map {m}: three stars after {minutes} game minutes")
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
