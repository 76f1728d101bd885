#!/usr/bin/env python3
"""The campaign's pacing, measured by the bot: minutes to three stars per map,
once as a player who never watches ads (--no-ads) and once as one who takes
every video, each from a fresh data folder through all thirty maps.

  scripts/pacing.py BUILD/hayfield [--plot docs/pacing.png] [--seed 1]

Prints a table (map, minutes without ads, ratio to the map before, minutes
with ads) and the targets: map 1 in 4-6 minutes, each map 0.9-1.4 times the one
before, the whole campaign in 3-8 hours, and every map clearly faster with ads
(at most 0.85 times its minutes without them). Exits 1 when a target is missed.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

MAPS = 30
# With videos a map must take at most this share of its time without them.
CLEARLY_FASTER = 0.85


# Every saved coin waits for the disk; a data folder in memory keeps a campaign
# to seconds instead of minutes.
SCRATCH = "/dev/shm" if os.path.isdir("/dev/shm") else None


def campaign(binary, seed, no_ads):
    with tempfile.TemporaryDirectory(prefix="hayfield-pacing-", dir=SCRATCH) as data:
        args = [binary, "--headless", "--bot", "--maps", str(MAPS), "--minutes", "1200",
                "--seed", str(seed), "--data-dir", data]
        if no_ads:
            args.append("--no-ads")
        out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    summary = json.loads(out.strip().splitlines()[-1])
    if "gaveUp" in summary:
        print(f"{'no ads' if no_ads else 'with ads'}: the bot gave up on {summary['gaveUp']}")
    return {int(k): v for k, v in summary["threeStarMinutes"].items()}


def check(no_ads, ads):
    missed = []
    if len(no_ads) < MAPS:
        missed.append(f"without ads only {len(no_ads)} maps reached three stars")
    if 1 in no_ads and not 4 <= no_ads[1] <= 6:
        missed.append(f"map 1 takes {no_ads[1]:.2f} min without ads (target 4-6)")
    for m in range(2, MAPS + 1):
        if m in no_ads and m - 1 in no_ads:
            r = no_ads[m] / no_ads[m - 1]
            if not 0.9 <= r <= 1.4:
                missed.append(f"map {m} takes {r:.2f}x map {m - 1} (target 0.9-1.4)")
    total = sum(no_ads.values()) / 60
    if not 3 <= total <= 8:
        missed.append(f"the campaign takes {total:.2f} h without ads (target 3-8)")
    for m in range(1, MAPS + 1):
        if m not in ads:
            missed.append(f"with ads map {m} did not reach three stars")
        elif m in no_ads and ads[m] > CLEARLY_FASTER * no_ads[m]:
            missed.append(f"map {m} is not clearly faster with ads ({ads[m]:.2f} vs "
                          f"{no_ads[m]:.2f} min, target at most {CLEARLY_FASTER:.2f}x)")
    return missed


def plot(path, no_ads, ads):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    fig, ax = plt.subplots(figsize=(8, 4.5), dpi=100)
    for curve, label in ((no_ads, "no ads (--no-ads)"), (ads, "every video taken")):
        maps = sorted(curve)
        ax.plot(maps, [curve[m] for m in maps], marker="o", label=label)
    ax.set_xlabel("map")
    ax.set_ylabel("bot minutes to three stars")
    ax.set_title("Hayfield pacing: minutes per map")
    ax.set_xticks(range(1, MAPS + 1, 2))
    ax.grid(alpha=0.3)
    ax.legend()
    fig.tight_layout()
    fig.savefig(path)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("binary")
    p.add_argument("--plot")
    p.add_argument("--seed", type=int, default=1)
    a = p.parse_args()
    with ThreadPoolExecutor(2) as pool:
        no_ads = pool.submit(campaign, a.binary, a.seed, True)
        ads = pool.submit(campaign, a.binary, a.seed, False)
        no_ads, ads = no_ads.result(), ads.result()
    print("| map | no ads (min) | x previous | with ads (min) |")
    print("|---:|---:|---:|---:|")
    for m in range(1, MAPS + 1):
        n = no_ads.get(m)
        r = n / no_ads[m - 1] if n and no_ads.get(m - 1) else None
        w = ads.get(m)
        print(f"| {m} | {n if n is None else f'{n:.2f}'} | {'' if r is None else f'{r:.2f}'} | "
              f"{w if w is None else f'{w:.2f}'} |")
    print(f"| all | {sum(no_ads.values()) / 60:.2f} h | | {sum(ads.values()) / 60:.2f} h |")
    plotted = True
    if a.plot:
        try:
            plot(a.plot, no_ads, ads)
            print(f"plot: {a.plot}")
        except ImportError:
            plotted = False
            print(f"plot: not drawn, {sys.executable} has no matplotlib "
                  "(scripts/install-deps.sh installs python3-matplotlib)")
    missed = check(no_ads, ads)
    for line in missed:
        print("missed:", line)
    print("pacing: all targets met" if not missed else f"pacing: {len(missed)} targets missed")
    return 1 if missed or not plotted else 0


if __name__ == "__main__":
    sys.exit(main())
