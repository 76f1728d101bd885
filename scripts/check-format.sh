#!/usr/bin/env bash
# Fails when clang-format would change a C++ file of the repository: the house
# style is what .clang-format says, as Debian 12's clang-format 14 reads it.
# Fix with: git ls-files '*.h' '*.cpp' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format
command -v clang-format-14 >/dev/null && format=clang-format-14
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.h' '*.cpp')
else
  mapfile -t files < <(find src tests bench fuzz android -name '*.h' -o -name '*.cpp' 2>/dev/null)
fi
if ! "$format" --dry-run --Werror "${files[@]}" 2>/tmp/hayfield-format.$$; then
  grep -o '^[^:]*:[0-9]*' /tmp/hayfield-format.$$ | cut -d: -f1 | sort -u |
    sed 's/^/format: clang-format would change /' >&2
  rm -f /tmp/hayfield-format.$$
  echo "format: run clang-format -i on these files" >&2
  exit 1
fi
rm -f /tmp/hayfield-format.$$
echo "format: ${#files[@]} files as clang-format leaves them"
