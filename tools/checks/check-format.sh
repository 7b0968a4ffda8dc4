#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every C++ file of the game is formatted as .clang-format says, by
# Debian 12's clang-format 14 (another version may format a few lines otherwise).
# Names each file that differs and fails; `clang-format -i FILE` formats it.
set -euo pipefail
cd "$(dirname "$0")/../.."

format=${CLANG_FORMAT:-}
if [ -z "$format" ]; then
  format=$(command -v clang-format-14 || command -v clang-format || true)
fi
if [ -z "$format" ]; then
  echo "clang-format is missing: run tools/install-deps.sh (or make deps)" >&2
  exit 1
fi

mapfile -t files < <(tools/checks/source-files.sh)
if ((${#files[@]} == 0)); then
  echo "no C++ files found" >&2
  exit 1
fi
# One run over all files: it reports each line that differs as FILE:LINE:COL: error.
report=$("$format" --style=file --dry-run --Werror "${files[@]}" 2>&1) && status=0 || status=$?
mapfile -t differing < <(printf '%s\n' "$report" |
  sed -n -E 's/^([^:]+):[0-9]+:[0-9]+: error: .*/\1/p' | sort -u)

if ((status != 0 && ${#differing[@]} == 0)); then
  printf '%s\n' "$report" >&2
  echo "clang-format failed" >&2
  exit 1
fi
if ((${#differing[@]})); then
  for file in "${differing[@]}"; do
    echo "$file: differs from .clang-format; clang-format -i $file formats it" >&2
  done
  "$format" --version >&2
  echo "${#differing[@]} of ${#files[@]} files differ from .clang-format" >&2
  exit 1
fi
echo "format kept: ${#files[@]} files as .clang-format says"
