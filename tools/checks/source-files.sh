#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the game's C++ files, one a line, relative to the top folder: those git
# tracks and the new ones it does not ignore, or, outside a git checkout, every
# .cpp and .h file but the build folders'.
set -euo pipefail
cd "$(dirname "$0")/../.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
    while IFS= read -r file; do [ -f "$file" ] && printf '%s\n' "$file"; done | sort -u
else
  find . \( -path './build*' -o -path './.deps' -o -path './.git' \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -type f -print | sed 's|^\./||' | sort
fi
