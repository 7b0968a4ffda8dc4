#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screenshots of what surrounds the game under Xvfb: a game closed at the
# human's turn and the same table when the game starts again; then, in
# Japanese and English, the statistics dialog with its chart (from a sample
# record of games) and the rules window.
#   tools/xvfb-desktop.sh [OUTPUT_FOLDER]     (default: docs)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath "${1:-docs}")
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
mkdir -p "$XDG_DATA_HOME/Nibblewick"
cp tests/fuzz/statistics-corpus/sample.json "$XDG_DATA_HOME/Nibblewick/statistics.json"

# Grabs the front window (a dialog or the rules) into $out/$1.
front() {
  local w
  w=$(xdotool getactivewindow)
  eval "$(xdotool getwindowgeometry --shell "$w")"
  import -window root +repage /tmp/nibblewick-desktop.png
  convert /tmp/nibblewick-desktop.png -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1"
  echo "saved $out/$1"
}

# Closed at the human's turn, and started again.
(
  export LANGUAGE=ja LANG=C.UTF-8 LC_ALL=C.UTF-8
  source tools/xvfb-window.sh :94
  click() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }
  click 400 372      # ゲームスタート
  sleep 5
  click 388 504      # OK: keep the framed card
  sleep 2
  click 336 323      # the pool: draw, and the computers play their turns
  sleep 12
  grab; save resume-closed.png
  kill $game          # closing ends the program at once, as this does
  sleep 2
  kill $xvfb 2>/dev/null || true
)
sleep 1
(
  export LANGUAGE=ja LANG=C.UTF-8 LC_ALL=C.UTF-8
  source tools/xvfb-window.sh :94
  sleep 2
  grab; save resume-started-again.png
  kill $game $xvfb 2>/dev/null || true
)
rm -f "$XDG_DATA_HOME/Nibblewick/game.json"

for lang in ja en; do
  (
    suffix=""
    [ "$lang" = en ] && suffix="-en"
    export LANGUAGE=$lang LANG=C.UTF-8 LC_ALL=C.UTF-8
    [ "$lang" = en ] && export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
    source tools/xvfb-window.sh :94
    xdotool key --window "$window" alt+o
    sleep 0.5
    xdotool key s
    sleep 2
    front "statistics$suffix.png"
    xdotool key Escape
    sleep 0.5
    xdotool key F1
    sleep 2
    front "rules$suffix.png"
    xdotool key Escape
    sleep 0.5
    kill $game $xvfb 2>/dev/null || true
    wait 2>/dev/null || true
  )
done
