#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays part of a seeded game and its end under Orca itself, in one locale:
# a private D-Bus session, Xvfb and accessibility bus, speech-dispatcher with
# espeak-ng playing in real time into a PulseAudio null sink. What Orca said
# and when (its debug log) and what speech-dispatcher spoke (its log) are kept
# in OUT, with a transcript and the time "your turn" took to be heard.
# Exits 77 (skipped) when a tool is missing.
#   tests/orca/run-orca-test.sh GAME LOCALE OUT
set -euo pipefail
game=$1
locale=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIPPED: $*"; exit 77; }

for tool in Xvfb dbus-run-session xdotool orca speech-dispatcher pulseaudio pactl espeak-ng; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (apt-get install orca speech-dispatcher espeak-ng pulseaudio xvfb xdotool)"
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "at-spi-bus-launcher is not installed (at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (python3-pyatspi)"

mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$out"/*
# A home, runtime folder and settings of this run's own: Orca's and
# speech-dispatcher's settings, the sound server's socket.
HOME=$(mktemp -d)
XDG_RUNTIME_DIR=$(mktemp -d)
XDG_CONFIG_HOME=$HOME/.config
XDG_DATA_HOME=$HOME/.local/share
export HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_DATA_HOME
trap 'rm -rf "$HOME" "$XDG_RUNTIME_DIR"' EXIT
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$out/speechd"
case $locale in en*) language=en ;; *) language=ja ;; esac
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 4
LogDir "$out/speechd"
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "$language"
Timeout 600
CONF
LANG=$locale LC_ALL=$locale LANGUAGE= dbus-run-session -- \
  /usr/bin/python3 "$here/orca_game.py" "$game" "$launcher" "$out"
