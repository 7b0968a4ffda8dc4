#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays part of a seeded game and its end under Orca itself, in one locale:
# a private D-Bus session, Xvfb and accessibility bus, speech-dispatcher with
# espeak-ng playing in real time into a PulseAudio null sink. What Orca said
# and when (its debug log) and what speech-dispatcher spoke (its log) are kept
# in OUT, with a transcript and the time "your turn" took to be heard; the run
# fails when what a blind player needs was not heard in time (orca_game.py).
# NIBBLE_STAND_IN_READER=1 runs a stand-in that
# says nothing in Orca's place: the run must then fail.
# NIBBLE_READER_RATE=2 has Orca speak about twice as fast as its default (its
# rate 79, speech-dispatcher's 60: espeak-ng at some 340 words a minute
# against 170) and tells the game so, as its reader pace setting would.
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
# A Japanese run speaks under a Japanese locale, so that Orca's own words are
# Japanese too; a locale the system lacks is built for this run (localedef).
[ "$language" = ja ] && locale=ja_JP.UTF-8
if ! locale -a 2>/dev/null | grep -qix "$(echo "$locale" | sed 's/UTF-8/utf8/i')"; then
  mkdir -p "$HOME/locale"
  if localedef -i "${locale%%.*}" -f UTF-8 "$HOME/locale/$locale" 2>/dev/null; then
    export LOCPATH=$HOME/locale
  else
    skip "the locale $locale is missing and localedef cannot build it (apt-get install locales)"
  fi
fi
echo "locale $locale"
# Level 5 logs each message's words as it goes to the voice, and its end.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 5
LogDir "$out/speechd"
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "$language"
Timeout 600
CONF
if [ "${NIBBLE_READER_RATE:-1}" = 2 ]; then
  mkdir -p "$XDG_DATA_HOME/orca"
  cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'ORCA'
{"general": {}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"],
                          "voices": {"default": {"rate": 79}, "system": {"rate": 79}}}}}
ORCA
  echo "Orca speaks at twice its default rate"
fi
LANG=$locale LC_ALL=$locale LANGUAGE= dbus-run-session -- \
  /usr/bin/python3 "$here/orca_game.py" "$game" "$launcher" "$out"
