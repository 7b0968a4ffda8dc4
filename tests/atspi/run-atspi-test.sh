#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays a short game under a screen reader's eyes, in one locale: a private
# D-Bus session, Xvfb and accessibility bus, and an AT-SPI client in Python.
# Exits 77 (skipped) when a tool or the locale is missing and cannot be made.
#   tests/atspi/run-atspi-test.sh GAME LOCALE
set -euo pipefail
game=$1
locale=$2
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIPPED: $*"; exit 77; }

for tool in Xvfb dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (make deps)"
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "at-spi-bus-launcher is not installed (at-spi2-core)"
# The system's Python, which Debian's pyatspi belongs to, before any other on the PATH.
python=
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import pyatspi' 2>/dev/null; then python=$candidate; break; fi
done
[ -n "$python" ] || skip "pyatspi is not installed (python3-pyatspi)"

# The locale must exist for the test to mean what it says; make it privately if it does not.
wanted=$(echo "$locale" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
if ! locale -a | tr 'A-Z' 'a-z' | grep -qx "$wanted"; then
  locales=$(mktemp -d)
  localedef -i "${locale%%.*}" -f UTF-8 "$locales/$locale" >/dev/null 2>&1 ||
    skip "the locale $locale is not installed and could not be made (locale-gen $locale)"
  export LOCPATH=$locales
fi
# The accessibility bus's socket in a folder of this run's own.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR" ${locales:+"$locales"}' EXIT
LANG=$locale LC_ALL=$locale LANGUAGE= dbus-run-session -- "$python" "$here/atspi_game_test.py" "$game" "$launcher"
