#!/usr/bin/env python3
"""Writes the thirty level assets assets/LevelData/1.json .. 30.json.

Each map is drawn below as a picture seen from above, the farmyard at the
bottom: the last line of a picture is row 0 (nearest the farmyard), '#' is a
cell, '.' a hole or notch, '+' a cell one grass level harder than its row.
The grass level of a row rises from the map's softest level in row 0 to its
hardest in the far row; the levels climb with the map number. The two numbers
beside each picture set the campaign's pacing: scripts/levels/tune_levels.py
fits them to the bot's minutes per map (docs/pacing.md).

Run it from anywhere: python3 scripts/levels/make_levels.py
It checks every map against the content rules (reachable from the doors,
5000 standing tufts, clear of the trolley's start) before writing anything,
and prints one line per map with a rough time to three stars.
"""

import json
import math
import os
import sys

CELL_W = 8.0  # world units, edge of a cell
START_Z = 26.0  # world z of the centre of row 0
HALF = 7  # the tuft pattern runs from -7 to 7 on each axis
STAR_CUTS = 5000  # the third star needs this many cut tufts
TROLLEY_CLEARANCE = 4.0  # world units between any cell and the trolley's start
MAX_LEVEL = 38

# The trolley waits here on each map (x, z); maps without an entry use (0, 50).
TROLLEY_START = {8: (0, 60), 19: (0, 60), 21: (0, 75), 22: (-10, 70), 28: (-10, 70),
                 25: (23, 70), 26: (0, 75)}
for m in (6, 7, 9, 12, 13, 15, 16, 17, 23, 24, 27):
    TROLLEY_START[m] = (0, 70)

HARDNESS = [370, 425, 457, 489, 521, 553, 595, 627, 659, 691, 723, 755, 787, 819, 893, 925,
            962, 994, 1026, 1058, 1100, 1132, 1164, 1201, 1233, 1265, 1297, 1339, 1371, 1403,
            1477, 1509, 1546, 1578, 1610, 1642, 1684, 1716]

# Map number -> (picture, softest level, hardest level).
MAPS = {
    1: ("""
.####+####.
###########
###########
""", 1, 1),
    2: ("""
###.###.###
###########
###########
""", 1, 2),
    3: ("""
##.######.##
############
###.####.###
""", 1, 2),
    4: ("""
############
##.##..##.##
############
""", 3, 4),
    5: ("""
.####++####.
####.##.####
############
""", 5, 6),
    6: ("""
..#####..
.#######.
###.#.###
#########
#########
""", 5, 8),
    7: ("""
.###+###.
##.###.##
#########
####.####
.#######.
""", 6, 9),
    8: ("""
.##+++##.
#########
###.#.###
#########
""", 9, 10),
    9: ("""
##.###.##
#########
#.#####.#
#########
#########
""", 11, 12),
    10: ("""
#####.#######
##.#######.##
.###########.
""", 11, 12),
    11: ("""
####..#######
#######..####
#############
""", 12, 14),
    12: ("""
.##+++##.
##.###.##
#########
###...###
#########
""", 13, 16),
    13: ("""
##..#..##
#########
##.###.##
#########
.#######.
""", 14, 17),
    14: ("""
#.###########.
######..######
##.########.##
""", 14, 17),
    15: ("""
.##+++++.
#########
#.##.##.#
#########
##.###.##
""", 15, 18),
    16: ("""
####.####
#########
##.#.#.##
#########
.###.###.
""", 15, 20),
    17: ("""
..######.
.########
###.#####
#####.###
#########
""", 17, 20),
    18: ("""
##.####.####.#
##############
#.####..####.#
""", 17, 20),
    19: ("""
#.##++##.#
##########
###.##.###
##########
""", 18, 21),
    20: ("""
.######.######.
###.#######.###
##############.
""", 19, 22),
    21: ("""
.#######.
###.#####
#########
##.###.##
#########
.#######.
""", 20, 23),
    22: ("""
.....+++
.....###
..#####.
####.###
###.####
########
.######.
""", 21, 22),
    23: ("""
#.#####.#
#########
###.#.###
#########
##.###.##
""", 21, 23),
    24: ("""
##.###.##
#########
#.#.#.#.#
#########
#########
""", 22, 23),
    25: ("""
######..
######..
######.#
##.#####
########
#.####.#
########
""", 25, 26),
    26: ("""
.##++++#.
#########
##.###.##
#########
###.#.###
.#######.
""", 25, 27),
    27: ("""
#.######.#
####..####
##########
#.##..##.#
##########
""", 25, 28),
    28: ("""
.....++++
.....####
.########
###.##.##
#########
##.###.##
#########
""", 25, 28),
    29: ("""
.##############.
####.######.####
################
""", 25, 29),
    30: ("""
.####++++++####.
###.########.###
################
""", 26, 28),
}


def parse_picture(picture):
    """Returns the rows nearest-first, each a list of (is_cell, is_harder)."""
    lines = [line for line in picture.strip("\n").split("\n")]
    width = len(lines[0])
    if any(len(line) != width for line in lines):
        raise ValueError("ragged picture")
    rows = []
    for line in reversed(lines):
        rows.append([(ch != ".", ch == "+") for ch in line])
    return rows


def row_level(low, high, row, rows):
    if rows == 1:
        return low
    return low + row * (high - low) // (rows - 1)


def build_grid(number, levels=None):
    """The map's grid; `levels` (softest, hardest) replaces the table's pair."""
    picture, low, high = MAPS[number]
    if levels:
        low, high = levels
    rows = parse_picture(picture)
    grid = []
    for r, row in enumerate(rows):
        level = row_level(low, high, r, len(rows))
        grid.append([min(MAX_LEVEL, level + harder) if cell else 0 for cell, harder in row])
    return grid


def cell_tufts(left, right, up, down):
    """Standing tufts of one cell after the margins of its standing walls.

    The pool index has a row stride of 14 over a 15-wide pattern, so the tuft
    of a shared index stands wherever the later of its two positions puts it.
    """
    last = {}
    for x in range(-HALF, HALF + 1):
        for z in range(-HALF, HALF + 1):
            last[(z + HALF) + 2 * HALF * (x + HALF)] = (x, z)
    count = 0
    for x, z in last.values():
        cleared = ((left and x <= 1 - HALF) or (right and x >= HALF - 1) or
                   (up and z >= HALF - 1) or (down and z <= 1 - HALF))
        count += not cleared
    return count


def walls(grid, r, c):
    def empty(rr, cc):
        return not (0 <= rr < len(grid) and 0 <= cc < len(grid[0])) or grid[rr][cc] == 0
    return empty(r, c - 1), empty(r, c + 1), empty(r + 1, c), empty(r - 1, c)


def centre(grid, r, c):
    width = len(grid[0])
    return -0.5 * CELL_W * width + CELL_W * c, START_Z + CELL_W * r


def is_entrance(grid, r, c):
    x, _ = centre(grid, r, c)
    return r == 0 and -2 * CELL_W <= x <= CELL_W


def cells(grid):
    return [(r, c) for r in range(len(grid)) for c in range(len(grid[0])) if grid[r][c]]


def reachable(grid):
    start = [(r, c) for r, c in cells(grid) if is_entrance(grid, r, c)]
    seen = set(start)
    todo = list(start)
    while todo:
        r, c = todo.pop()
        for rr, cc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            inside = 0 <= rr < len(grid) and 0 <= cc < len(grid[0])
            if inside and grid[rr][cc] and (rr, cc) not in seen:
                seen.add((rr, cc))
                todo.append((rr, cc))
    return seen


def trolley_gap(grid, number):
    tx, tz = TROLLEY_START.get(number, (0, 50))
    gap = math.inf
    half = CELL_W / 2
    for r, c in cells(grid):
        x, z = centre(grid, r, c)
        dx = max(abs(tx - x) - half, 0.0)
        dz = max(abs(tz - z) - half, 0.0)
        gap = min(gap, math.hypot(dx, dz))
    return gap


def rows_get_harder(grid):
    """No row is softer than the one before it, at its softest or its hardest cell."""
    rows = [[v for v in row if v] for row in grid]
    rows = [(min(row), max(row)) for row in rows if row]
    return all(a[0] <= b[0] and a[1] <= b[1] for a, b in zip(rows, rows[1:]))


def speed_factor(hardness, power):
    if hardness <= power:
        return 1.0
    f = 1 - 1.5 * (hardness - power) / power
    return f if f > 0 else 0.1


# A rough designer's estimate of the time to three stars. Assumptions: the
# saws of a fresh car cut a 1.2-unit wide swathe; the tufts of a cell sit
# 0.514 units apart (the pattern spans 90 % of the 8-unit cell), 3.8 per
# square unit; half of the driving cuts fresh grass (turns, retracing,
# picking up bales); the car cuts the softest cells first; every 200 bales
# (a fresh car's load, one bale in four tufts) it drives to the sale point
# near z = 12 and back at full speed and unloads one bale a frame.
SAW_WIDTH = 1.2
TUFT_DENSITY = 211 / (0.9 * CELL_W) ** 2
CUT_SHARE = 0.5
SALE_Z = 12.0


def minutes_to_three_stars(grid, tufts_by_cell, power, speed, load):
    order = sorted(cells(grid), key=lambda rc: (grid[rc[0]][rc[1]], rc[0]))
    left, seconds, far_z = STAR_CUTS, 0.0, []
    for r, c in order:
        if left <= 0:
            break
        take = min(left, tufts_by_cell[(r, c)])
        rate = speed * speed_factor(HARDNESS[grid[r][c] - 1], power)
        seconds += take / (rate * SAW_WIDTH * TUFT_DENSITY * CUT_SHARE)
        left -= take
        far_z.append(centre(grid, r, c)[1])
    trips = math.ceil(STAR_CUTS / 4 / load)
    trip_distance = 2 * (sum(far_z) / len(far_z) - SALE_Z)
    seconds += trips * (trip_distance / speed + load / 60)
    return seconds / 60


# Upgrade prices of the three saw items and the power each level adds.
SAW_UPGRADES = [
    (10, [350, 875, 1645, 2780, 4350, 6250, 8600, 11240, 14300, 17700, 21600, 22000, 22800,
          24000, 25500, 27350, 29700, 32350, 35400, 38800]),
    (23, [400, 750, 1450, 2500, 3900, 5650, 7750, 10200, 13000]),
    (23, [870, 1550, 2900, 4930, 7650, 11000, 15100, 19800, 25250, 31400, 38800, 40100, 42200,
          45000, 48300, 52400, 57000, 62500, 68600, 75400]),
]


class StraightThroughPlayer:
    """A player who plays the maps in order, once each, and spends every coin
    of a map on the saw upgrade with the most power per coin (car speed and
    load stay fresh). Coins: the bales of the 5000 cut tufts at their sale
    value, plus the second star's 500."""

    def __init__(self):
        self.power, self.coins = 310, 0.0
        self.bought = [0] * len(SAW_UPGRADES)

    def finish(self, grid, tufts_by_cell):
        left, self.coins = STAR_CUTS, self.coins + 500
        for r, c in sorted(cells(grid), key=lambda rc: (grid[rc[0]][rc[1]], rc[0])):
            take = min(left, tufts_by_cell[(r, c)])
            self.coins += take / 4 * (1 + 0.2 * (grid[r][c] - 1))
            left -= take
        while self._buy_best():
            pass

    def _buy_best(self):
        best = None
        for i, (gain, prices) in enumerate(SAW_UPGRADES):
            level = self.bought[i]
            if level < len(prices) and prices[level] <= self.coins:
                if best is None or gain / prices[level] > best[0]:
                    best = (gain / prices[level], i)
        if best is None:
            return False
        i = best[1]
        self.coins -= SAW_UPGRADES[i][1][self.bought[i]]
        self.power += SAW_UPGRADES[i][0]
        self.bought[i] += 1
        return True


def check_and_measure(number, player):
    grid = build_grid(number)
    tufts = {(r, c): cell_tufts(*walls(grid, r, c)) for r, c in cells(grid)}
    problems = []
    if not any(is_entrance(grid, r, c) for r, c in cells(grid)):
        problems.append("no entrance cell")
    if len(reachable(grid)) != len(tufts):
        problems.append("cells not reachable from a door")
    if sum(tufts.values()) < STAR_CUTS:
        problems.append(f"only {sum(tufts.values())} tufts")
    if trolley_gap(grid, number) < TROLLEY_CLEARANCE:
        problems.append("too close to the trolley")
    if not rows_get_harder(grid):
        problems.append("a row is softer than the one before it")
    levels = [grid[r][c] for r, c in tufts]
    fresh = minutes_to_three_stars(grid, tufts, 310, 6, 200)
    power = player.power
    straight = minutes_to_three_stars(grid, tufts, power, 6, 200)
    player.finish(grid, tufts)
    return grid, problems, (len(tufts), sum(tufts.values()), min(levels), max(levels), fresh,
                            power, straight)


def asset(grid):
    flat = [str(v) for row in grid for v in row]
    return {"h": len(grid), "info": ",".join(flat)}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    out_dir = os.path.join(root, "assets", "LevelData")
    print("map  size  cells  tufts  levels  fresh-car min  power  straight-through min")
    assets, failed, player = {}, False, StraightThroughPlayer()
    for number in sorted(MAPS):
        grid, problems, (n, tufts, low, high, fresh, power, straight) = check_and_measure(
            number, player)
        size = f"{len(grid[0])}x{len(grid)}"
        print(f"{number:3}  {size:>5}  {n:5}  {tufts:5}  {low:2}-{high:2}  {fresh:13.1f}"
              f"  {power:5}  {straight:20.1f}" + ("  " + "; ".join(problems) if problems else ""))
        failed |= bool(problems)
        assets[number] = asset(grid)
    if failed:
        sys.exit("not written: fix the maps above")
    os.makedirs(out_dir, exist_ok=True)
    for number, data in assets.items():
        with open(os.path.join(out_dir, f"{number}.json"), "w", encoding="utf-8") as f:
            json.dump(data, f)
            f.write("\n")


if __name__ == "__main__":
    main()
