#!/usr/bin/python3
"""Writes the characters the game's font subset must hold: printable ASCII,
the texts of strings.txt and every non-ASCII character inside double quotes in
the game's sources. Usage: collect_glyphs.py OUT STRINGS_TXT SRC_DIR"""
import pathlib
import re
import sys

out, strings_txt, src_dir = sys.argv[1], sys.argv[2], sys.argv[3]
chars = {chr(c) for c in range(0x20, 0x7F)}
chars.update("　，。！？：；（）《》“”‘’、…—·￥")
for line in pathlib.Path(strings_txt).read_text(encoding="utf-8").splitlines():
    if not line.startswith("#"):
        chars.update(line)
quoted = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
for path in sorted(pathlib.Path(src_dir).rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    for text in quoted.findall(path.read_text(encoding="utf-8", errors="ignore")):
        chars.update(c for c in text if ord(c) > 0x7F)
chars.discard("\n")
text = "".join(sorted(chars))
old = pathlib.Path(out).read_text(encoding="utf-8") if pathlib.Path(out).exists() else None
if old != text:  # an unchanged list keeps the subset from being made again
    pathlib.Path(out).write_text(text, encoding="utf-8")
