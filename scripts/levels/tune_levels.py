#!/usr/bin/env python3
"""Fits the (softest, hardest) grass levels of make_levels.py's map table to the
bot, map by map: for map k, with maps 1..k-1 as they are, it tries the level
pairs next to the table's and keeps the one whose no-ads campaign (from a fresh
data folder to map k's third star, on several seeds) lands nearest the target
curve, with every seed's ratio to map k-1 inside a safe band.

  scripts/levels/tune_levels.py BUILD/hayfield [--from K] [--to K] [--seeds 1,2,3] [--jobs 6]
                                [--first 5.3] [--growth 1.05] [--write]

Prints one line per map (each pair tried, its minutes per seed); with --write it
puts the fitted pairs into make_levels.py's table. Then run make_levels.py and
scripts/pacing.py. A map's run takes as long as the campaign up to it: fitting
all thirty maps takes about half an hour on six cores.
"""
import argparse
import json
import math
import os
import re
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

import make_levels as ml

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
SCRATCH = "/dev/shm" if os.path.isdir("/dev/shm") else None
SAFE_RATIO = (0.93, 1.35)  # inside pacing.py's 0.9-1.4, for the seeds not measured
OUT_OF_BAND = 2.0  # score added per seed whose ratio leaves SAFE_RATIO


def levels_of(number, pair):
    values = [v for row in ml.build_grid(number, pair) for v in row if v]
    return min(values), max(values)


def neighbours(table, k):
    """Pairs next to map k's that keep the series climbing from map k-1."""
    low0, high0 = levels_of(k - 1, table[k - 1])
    out = []
    for low in range(max(1, table[k][0] - 1), table[k][0] + 2):
        for high in range(max(low + 1, table[k][1] - 1), table[k][1] + 2):
            low1, high1 = levels_of(k, (low, high))
            if low1 >= low0 and high1 >= high0 and high1 <= ml.MAX_LEVEL:
                out.append((low, high))
    return out


def campaign(binary, table, k, seed):
    """Minutes to three stars by map, without ads, up to map k."""
    with tempfile.TemporaryDirectory(prefix="hayfield-tune-", dir=SCRATCH) as work:
        shutil.copytree(os.path.join(ROOT, "assets"), os.path.join(work, "assets"))
        for number, pair in table.items():
            with open(os.path.join(work, "assets", "LevelData", f"{number}.json"), "w") as f:
                json.dump(ml.asset(ml.build_grid(number, pair)), f)
        out = subprocess.run([binary, "--headless", "--bot", "--no-ads", "--maps", str(k),
                              "--minutes", "1200", "--seed", str(seed),
                              "--assets", os.path.join(work, "assets"),
                              "--data-dir", os.path.join(work, "data")],
                             check=True, capture_output=True, text=True).stdout
    summary = json.loads(out.strip().splitlines()[-1])
    return {int(m): v for m, v in summary["threeStarMinutes"].items()}


def score(k, target, runs):
    total = 0.0
    for minutes in runs:
        if k not in minutes:
            return math.inf
        total += abs(math.log(minutes[k] / target))
        if k - 1 in minutes and not SAFE_RATIO[0] <= minutes[k] / minutes[k - 1] <= SAFE_RATIO[1]:
            total += OUT_OF_BAND
    return total / len(runs)


def write_table(table):
    path = os.path.join(HERE, "make_levels.py")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for number, (low, high) in table.items():
        pattern = re.compile(r'(\n    %d: \("""\n.*?\n""", )\d+, \d+\)' % number, re.S)
        text, n = pattern.subn(lambda m: f"{m.group(1)}{low}, {high})", text)
        if n != 1:
            raise SystemExit(f"map {number} not found in make_levels.py")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("binary")
    p.add_argument("--from", dest="start", type=int, default=2)
    p.add_argument("--to", dest="end", type=int, default=max(ml.MAPS))
    p.add_argument("--seeds", default="1,2,3")
    p.add_argument("--jobs", type=int, default=6)
    p.add_argument("--first", type=float, default=5.3, help="target minutes of map 1")
    p.add_argument("--growth", type=float, default=1.05, help="target growth per map")
    p.add_argument("--write", action="store_true")
    a = p.parse_args()
    seeds = [int(s) for s in a.seeds.split(",")]
    table = {number: (low, high) for number, (_, low, high) in ml.MAPS.items()}
    with ThreadPoolExecutor(a.jobs) as pool:
        for k in range(max(2, a.start), min(a.end, max(ml.MAPS)) + 1):
            target = a.first * a.growth ** (k - 1)
            pairs = neighbours(table, k) or [table[k]]
            jobs = [(pair, seed) for pair in pairs for seed in seeds]
            runs = list(pool.map(lambda j: campaign(a.binary, {**table, k: j[0]}, k, j[1]), jobs))
            by_pair = {pair: runs[i * len(seeds):(i + 1) * len(seeds)]
                       for i, pair in enumerate(pairs)}
            ranked = sorted(pairs, key=lambda pair: score(k, target, by_pair[pair]))
            table[k] = ranked[0]
            tried = "  ".join(
                f"{lo}-{hi}:" + "/".join(f"{r.get(k, 0):.1f}" for r in by_pair[(lo, hi)])
                for lo, hi in ranked)
            print(f"map {k:2} target {target:5.2f} min -> {table[k][0]}-{table[k][1]}   {tried}",
                  flush=True)
    print(json.dumps({str(k): list(v) for k, v in sorted(table.items())}))
    if a.write:
        write_table(table)
        print("make_levels.py: table written")


if __name__ == "__main__":
    main()
