#!/usr/bin/env python3
"""The save's reliability checks, run against the real binary; one figure line each.

  reliability.py HAYFIELD [--kills N] [--only kill,readonly,full,damage]

kill      N times: the bot plays on one data folder, is frozen (SIGSTOP), what is
          committed is read from outside, it is killed (SIGKILL), and the folder is
          reopened by the game. Counts corrupt stores, completed writes lost, and
          starts that failed.
readonly  the save on a file system remounted read-only: the game starts, plays from
          it, says it cannot save (bot exit 3, state store.ok false) and leaves the
          file as it was.
full      a nearly full small file system: the failure is reported, and once there
          is room again the next run stores its progress.
damage    a damaged page: reported, no crash, the file never written; damaged records
          (another kind, an unknown kind, a broken dictionary): read as numbers or kept
          aside under KEY.damaged, stars rebuilt.

readonly and full need a mount space of their own (root, or `unshare -rm`); without
one they fall back to a file-size limit (full) or report that they were skipped.
Exit status 1 when any figure is not clean.
"""
import argparse
import hashlib
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

PREFS = "prefs.sqlite"


def read_committed(folder):
    """Every row the file holds as committed, read as any other program would."""
    path = os.path.join(folder, PREFS)
    if not os.path.exists(path):
        return {}
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=10)
    try:
        return {k: v for k, v in db.execute("SELECT key, value FROM prefs")}
    except sqlite3.OperationalError:  # no table yet
        return {}
    finally:
        db.close()


def integrity(folder):
    db = sqlite3.connect(f"file:{os.path.join(folder, PREFS)}?mode=ro", uri=True)
    try:
        return db.execute("PRAGMA integrity_check").fetchone()[0]
    except sqlite3.DatabaseError as e:
        return str(e)
    finally:
        db.close()


def run_script(binary, folder, commands, extra=()):
    proc = subprocess.run([binary, "--headless", "--script", "-", "--data-dir", folder, *extra],
                          input="\n".join(commands) + "\n", capture_output=True, text=True,
                          timeout=300)
    answers = [json.loads(l) for l in proc.stdout.splitlines() if l.strip()]
    return proc.returncode, answers, proc.stderr


def same(a, b):
    if isinstance(a, float) or isinstance(b, float):
        try:
            return abs(float(a) - float(b)) <= 1e-6 * max(1.0, abs(float(a)))
        except (TypeError, ValueError):
            return False
    return a == b


def kill_test(binary, kills, work):
    folder = os.path.join(work, "kill")
    os.makedirs(folder)
    corrupt = lost = failed = checked = 0
    rng = random.Random(18)
    for k in range(kills):
        game = subprocess.Popen([binary, "--headless", "--bot", "--minutes", "600",
                                 "--seed", str(k + 1), "--data-dir", folder],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.15, 1.2))
        game.send_signal(signal.SIGSTOP)
        committed = read_committed(folder)
        game.send_signal(signal.SIGKILL)
        game.wait()
        if integrity(folder) != "ok":
            corrupt += 1
        status, answers, _ = run_script(binary, folder, ["prefs", "state"])
        if status != 0 or len(answers) != 2 or "error" in answers[0]:
            failed += 1
            continue
        prefs, state = answers[0]["prefs"], answers[1]
        checked += len(committed)
        lost += sum(1 for key, value in committed.items()
                    if key not in prefs or not same(prefs[key], value))
        if not state["store"]["ok"]:
            corrupt += 1
    clean = corrupt == 0 and lost == 0 and failed == 0
    print(f"kill -9: {kills} kills, {corrupt} corrupt stores, {lost} completed writes lost "
          f"(of {checked} committed values read before the kills), {failed} failed starts")
    return clean


def own_mount_space():
    """argv prefix that runs a command in a mount space of its own, or None."""
    for prefix in (["unshare", "-m"], ["unshare", "-rm"]):
        if shutil.which(prefix[0]) and subprocess.run(
                [*prefix, "true"], capture_output=True).returncode == 0:
            return prefix
    return None


def in_mount_space(prefix, shell):
    return subprocess.run([*prefix, "sh", "-c", shell], capture_output=True, text=True,
                          timeout=600)


def file_hash(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def readonly_test(binary, work, prefix):
    if not prefix:
        print("read-only store: skipped (no mount space of our own here)")
        return True
    folder = os.path.join(work, "ro")
    os.makedirs(folder)
    py = sys.executable
    helper = os.path.join(work, "ro_check.py")
    with open(helper, "w") as f:
        f.write(f"""
import hashlib, json, subprocess, sys
folder = {folder!r}
path = folder + "/{PREFS}"
before = hashlib.sha256(open(path, "rb").read()).hexdigest()
bot = subprocess.run([{binary!r}, "--headless", "--bot", "--minutes", "1", "--data-dir", folder],
                     capture_output=True, text=True)
summary = json.loads(bot.stdout.splitlines()[-1])
after = hashlib.sha256(open(path, "rb").read()).hexdigest()
print(json.dumps({{"exit": bot.returncode, "store": summary["store"],
                  "money": summary["money"], "unchanged": before == after}}))
""")
    shell = (f"mount -t tmpfs -o size=4m none {folder} && "
             f"{binary} --headless --bot --minutes 1 --data-dir {folder} >/dev/null && "
             f"mount -o remount,ro {folder} && {py} {helper}")
    out = in_mount_space(prefix, shell)
    try:
        r = json.loads(out.stdout.strip().splitlines()[-1])
    except (IndexError, ValueError):
        print(f"read-only store: could not run ({out.stderr.strip()[:200]})")
        return False
    clean = r["exit"] == 3 and not r["store"]["ok"] and r["unchanged"]
    print(f"read-only store: bot exit {r['exit']}, store ok {r['store']['ok']} "
          f"({r['store']['error'][:60]}), file unchanged {r['unchanged']}")
    return clean


def full_test(binary, work, prefix):
    folder = os.path.join(work, "full")
    os.makedirs(folder)
    bot = f"{binary} --headless --bot --minutes 2 --data-dir {folder}"
    if prefix:
        # 256 KB of room, all but a few pages of it taken by another file.
        shell = (f"mount -t tmpfs -o size=256k none {folder} && "
                 f"{bot} > {work}/full0.json; "
                 f"head -c 250000 /dev/zero > {folder}/filler 2>/dev/null; "
                 f"{bot} --seed 2 > {work}/full1.json; echo $? > {work}/full1.rc; "
                 f"rm {folder}/filler; {bot} --seed 3 > {work}/full2.json; echo $? > {work}/full2.rc")
        how = "tmpfs of 256 KB"
    else:
        # No mount of our own: the process may not grow a file past 32 KB.
        shell = (f"{bot} > {work}/full0.json; "
                 f"(trap '' XFSZ; ulimit -f 32; head -c 2000000 /dev/zero | tr '\\0' x > /dev/null; "
                 f"{bot} --seed 2 > {work}/full1.json; echo $? > {work}/full1.rc); "
                 f"{bot} --seed 3 > {work}/full2.json; echo $? > {work}/full2.rc")
        how = "file size limit"
    out = in_mount_space(prefix, shell) if prefix else subprocess.run(
        ["sh", "-c", shell], capture_output=True, text=True, timeout=600)
    try:
        rc1 = int(open(f"{work}/full1.rc").read())
        rc2 = int(open(f"{work}/full2.rc").read())
        s1 = json.loads(open(f"{work}/full1.json").read().splitlines()[-1])
        s2 = json.loads(open(f"{work}/full2.json").read().splitlines()[-1])
    except (OSError, IndexError, ValueError):
        print(f"full disk ({how}): could not run ({out.stderr.strip()[:200]})")
        return False
    clean = rc1 == 3 and not s1["store"]["ok"] and rc2 == 0 and s2["store"]["ok"]
    print(f"full disk ({how}): bot exit {rc1} while full ({s1['store']['error'][:50]}), "
          f"exit {rc2} with room again, stored {s2['store']['ok']}")
    return clean


def damage_test(binary, work):
    folder = os.path.join(work, "damage")
    os.makedirs(folder)
    status, _, _ = run_script(binary, folder, ["frames 2"] +
                              [f"dispatch DiamondChgEvent i:{i}" for i in range(1, 400)] +
                              ["state"])
    # Damaged records: values of other kinds, an unknown kind, a broken dictionary.
    db = sqlite3.connect(os.path.join(folder, PREFS))
    db.executescript("""
        INSERT OR REPLACE INTO prefs VALUES ('money', 0, 120);
        INSERT OR REPLACE INTO prefs VALUES ('level', 2, '4');
        INSERT OR REPLACE INTO prefs VALUES ('carCapLev', 2, 'lots');
        INSERT OR REPLACE INTO prefs VALUES ('nowUseSkinId', 7, 'x');
        INSERT OR REPLACE INTO prefs VALUES ('mapInfoGet', 2, '{"1":3,"2":2,"3');
    """)
    db.commit()
    db.close()
    status, answers, _ = run_script(binary, folder, ["state", "prefs"])
    records_ok = False
    if status == 0 and len(answers) == 2:
        state, prefs = answers[0], answers[1]["prefs"]
        stars = json.loads(prefs.get("mapInfoGet", "{}"))
        records_ok = (state["money"] == 120 and state["gameLevel"] == 4 and
                      prefs.get("carCapLev.damaged") == "lots" and
                      prefs.get("nowUseSkinId.damaged") == "x" and
                      prefs.get("mapInfoGet.damaged") == '{"1":3,"2":2,"3' and
                      stars.get("1") == 3 and stars.get("2") == 2 and stars.get("3") == 1)
    # A damaged page: bytes of a page in the middle overwritten.
    path = os.path.join(folder, PREFS)
    with open(path, "r+b") as f:
        f.seek(0, 2)
        pages = f.tell() // 4096
        f.seek(4096 * max(1, pages // 2) + 16)
        f.write(b"\x5a" * 2000)
    before = file_hash(path)
    status, answers, err = run_script(binary, folder, ["frames 60",
                                                       "dispatch MoneyChgEvent f:5", "state"])
    page_ok = (status == 0 and len(answers) == 3 and not answers[2]["store"]["ok"] and
               file_hash(path) == before)
    print(f"damaged records: read or kept aside {records_ok}; damaged page: no crash "
          f"{status == 0}, reported {bool(answers) and not answers[-1]['store']['ok']}, "
          f"file unchanged {file_hash(path) == before}")
    return records_ok and page_ok


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--only", default="kill,readonly,full,damage")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    wanted = args.only.split(",")
    prefix = own_mount_space()
    ok = True
    with tempfile.TemporaryDirectory(prefix="hayfield-reliability-") as work:
        if "kill" in wanted:
            ok &= kill_test(binary, args.kills, work)
        if "readonly" in wanted:
            ok &= readonly_test(binary, work, prefix)
        if "full" in wanted:
            ok &= full_test(binary, work, prefix)
        if "damage" in wanted:
            ok &= damage_test(binary, work)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
