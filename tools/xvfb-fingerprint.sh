#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screenshots of the game log under Xvfb, in Japanese and English: at the deal,
# where a game the clock dealt shows its fingerprint, and at the end, where it
# tells the deal number and salt. Play for me plays the game at the fastest speed.
#   tools/xvfb-fingerprint.sh [OUTPUT_FOLDER]     (default: docs)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath "${1:-docs}")
mkdir -p "$out"
display=:95
frame=/tmp/nibblewick-fingerprint.png

# The main window's place and size, and its client area's origin (below the menu bar).
place() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  ox=$X
  oy=$((Y + HEIGHT - 566))
}
# The whole window, the log beside the table, as it is now.
shot() {
  place
  import -window root +repage "$frame"
  convert "$frame" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1"
  echo "saved $out/$1"
}

for lang in ja en; do
  (
    home=$(mktemp -d)
    export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config DISPLAY=$display
    mkdir -p "$XDG_CONFIG_HOME/Nibblewick"
    printf '[game]\nspeed=2\nresume=false\n' >"$XDG_CONFIG_HOME/Nibblewick/Nibblewick.conf"
    suffix=""
    export LANGUAGE=$lang LANG=C.UTF-8 LC_ALL=C.UTF-8
    [ "$lang" = en ] && suffix="-en"
    Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    build/qt/nibblewick &
    game=$!
    trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
    sleep 3
    window=$(xdotool search --name '^Nibblewick$' | head -1)
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    xdotool key l      # the game log beside the table
    sleep 1
    place
    xdotool mousemove $((ox + 400)) $((oy + 372)) click 1   # ゲームスタート
    sleep 4
    shot "log-fingerprint$suffix.png"
    xdotool key ctrl+d # play for me, to the end: the winner's box
    for _ in $(seq 150); do
      xdotool search --onlyvisible --name '^Game End$' >/dev/null 2>&1 && break
      sleep 1
    done
    sleep 1
    xdotool key Return
    sleep 1
    shot "log-end-number$suffix.png"
  )
  sleep 1
done
