#!/usr/bin/env python3
"""Runs one automation script through the real hayfield binary and checks it.

A script is the protocol's own command lines. Checks are comments, so the game
ignores them; each applies to the answer of the command just above it:

    state
    #? r["money"] == 10 and r["car"]["load"] == 0
    click Hud/Nope
    #! error                      (the command must fail)

`r` is that answer as parsed JSON; `prev` is every earlier answer, oldest first;
`filesize(path)` reads the size of a file the run wrote, `pngsize(path)` the [width, height]
of a PNG picture it wrote. `$TMP` in a command line is
replaced by a fresh temporary folder of this run.
A `#= name` line stores the answer under a name usable in later checks.
Any "error in" line of the game's log (a callback that failed and was skipped) fails the
run unless a `#~ TEXT` line anywhere in the script expects it (the line contains TEXT);
the runner reads the log itself after the last command.
Extra options for the binary follow the script path: run_scenario.py BIN SCRIPT [ARGS...]
"""
import json
import os
import subprocess
import sys
import tempfile


def pngsize(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG picture")
    return [int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")]


def parse(script_path):
    """Commands and the checks that follow each, in order; the expected error texts."""
    steps, expected = [], []
    with open(script_path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line:
                continue
            if line.startswith("#~"):
                expected.append(line[2:].strip())
                continue
            if line.startswith("#?") or line.startswith("#!") or line.startswith("#="):
                if not steps:
                    sys.exit(f"{script_path}:{number}: a check before any command")
                steps[-1]["checks"].append((number, line[:2], line[2:].strip()))
            elif line.startswith("#"):
                continue
            else:
                steps.append({"line": number, "command": line, "checks": []})
    return steps, expected


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: run_scenario.py HAYFIELD SCRIPT [ARGS...]")
    binary, script = sys.argv[1], sys.argv[2]
    steps, expected = parse(script)
    with tempfile.TemporaryDirectory() as tmp:
        lines = "".join(s["command"].replace("$TMP", tmp) + "\n" for s in steps)
        lines += "log\n"  # the runner's own look at the log lines no command took
        for s in steps:
            s["checks"] = [(n, k, t.replace("$TMP", tmp)) for n, k, t in s["checks"]]
        args = sys.argv[3:]
        if "--data-dir" not in args:  # the saved progress goes with the run's folder
            args += ["--data-dir", os.path.join(tmp, "data")]
        proc = subprocess.run([binary, "--headless", "--script", "-", *args],
                              input=lines, capture_output=True, text=True, timeout=600)
        check(script, steps, expected, proc)


def unexpected_errors(steps, answers, expected):
    """The "error in" log lines of the run that no `#~` line expects."""
    logs = [a for s, a in zip(steps, answers) if s["command"].split()[:1] == ["log"]]
    lines = [l for a in logs + [answers[-1]] for l in a.get("log", [])]
    return [l for l in lines if "error in " in l and not any(e in l for e in expected)]


def check(script, steps, expected, proc):
    if proc.returncode != 0:
        sys.exit(f"hayfield exited {proc.returncode}:\n{proc.stderr}")
    answers = [json.loads(l) for l in proc.stdout.splitlines() if l.strip()]
    if len(answers) != len(steps) + 1:
        sys.exit(f"{len(steps)} commands but {len(answers) - 1} answers:\n{proc.stdout}")
    names, failures = {}, 0
    for line in unexpected_errors(steps, answers, expected):
        failures += 1
        print(f"{script}: unexpected error in the log: {line}")
    for i, (step, answer) in enumerate(zip(steps, answers)):
        env = {"r": answer, "prev": answers[:i], **names}
        for number, kind, text in step["checks"]:
            if kind == "#=":
                names[text] = answer
                continue
            if kind == "#!":
                ok = "error" in answer
            else:
                try:
                    ok = bool(eval(text, {"abs": abs, "len": len, "all": all, "any": any,
                                          "sum": sum, "min": min, "max": max,
                                          "filesize": os.path.getsize, "pngsize": pngsize},
                                    env))
                except Exception as e:  # a check that cannot be evaluated fails
                    ok, text = False, f"{text} ({e!r})"
            if not ok:
                failures += 1
                print(f"{script}:{number}: check failed: {text}\n  after `{step['command']}` -> "
                      f"{json.dumps(answer, ensure_ascii=False)[:2000]}")
        if "error" in answer and not any(k == "#!" for _, k, _ in step["checks"]):
            failures += 1
            print(f"{script}:{step['line']}: `{step['command']}` failed: {answer['error']}")
    checks = sum(len(s["checks"]) for s in steps)
    print(f"{script}: {len(steps)} commands, {checks} checks, {failures} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
