#!/usr/bin/env python3
"""The window's frame log: one line for every drawn frame, and together they hold every
step of the journal the window played, with the loading screen and the shop named as they
were open.

    frame_log_check.py HAYFIELD
"""
import csv
import os
import subprocess
import sys
import tempfile

JOURNAL = """# hayfield input journal: `hayfield --headless --replay FILE` replays it
# version test
# seed 1
# native none
# http fake
# window 270x480
# prefs {}
screen 270 480
frames 90
dispatch ShopShowEvent
frames 30
"""


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        journal = os.path.join(tmp, "j.hfs")
        log = os.path.join(tmp, "frames.tsv")
        with open(journal, "w") as f:
            f.write(JOURNAL)
        os.mkdir(os.path.join(tmp, "data"))
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
        run = subprocess.run([binary, "--replay", journal, "--data-dir", os.path.join(tmp, "data"),
                              "--frame-log", log], env=env, capture_output=True, text=True,
                             timeout=300)
        if run.returncode != 0:
            sys.exit("the window's replay failed: " + run.stderr[-2000:])
        rows = list(csv.DictReader(open(log), delimiter="\t"))
    columns = ["frame", "steps", "wallMs", "cpuMs", "stepsMs", "pictureMs", "views"]
    problems = []
    if not rows or list(rows[0].keys()) != columns:
        sys.exit("the frame log's columns are not %s" % columns)
    if sum(int(r["steps"]) for r in rows) != 120:
        problems.append("the frames' steps add up to %d, not the journal's 120"
                        % sum(int(r["steps"]) for r in rows))
    if int(rows[-1]["frame"]) != 120:
        problems.append("the last frame is %s, not 120" % rows[-1]["frame"])
    if "loading" not in rows[0]["views"].split(","):
        problems.append("the first frame does not show the loading screen: " + rows[0]["views"])
    if "shop" not in rows[-1]["views"].split(","):
        problems.append("the last frame does not show the shop: " + rows[-1]["views"])
    for r in rows:
        if float(r["wallMs"]) < float(r["stepsMs"]) or float(r["cpuMs"]) < 0:
            problems.append("frame %s's times do not add up: %s" % (r["frame"], r))
            break
    if problems:
        sys.exit("\n".join(problems))
    print("frame log: %d frames, %d steps" % (len(rows), 120))


if __name__ == "__main__":
    main()
