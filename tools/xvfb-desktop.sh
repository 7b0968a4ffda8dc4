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

# Grabs the window named $1 into $out/$2.
named() {
  local w
  w=$(xdotool search --name "^$1\$" | tail -1)
  [ -n "$w" ] || { echo "no window named $1" >&2; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$w")"
  import -window root +repage /tmp/nibblewick-desktop.png
  convert /tmp/nibblewick-desktop.png -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$2"
  echo "saved $out/$2"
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
  for shot in statistics rules; do
    (
      suffix=""
      export LANGUAGE=$lang LANG=C.UTF-8 LC_ALL=C.UTF-8
      if [ "$lang" = en ]; then
        suffix="-en"
        export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
      fi
      source tools/xvfb-window.sh :94
      xdotool windowfocus --sync "$window" 2>/dev/null || true
      sleep 0.5
      if [ $shot = statistics ]; then
        xdotool key --delay 300 alt+o s
        sleep 3
        [ $lang = ja ] && named "成績" "statistics.png" || named "Statistics" "statistics-en.png"
      else
        xdotool key F1
        sleep 3
        [ $lang = ja ] && named "遊び方" "rules.png" || named "How to Play" "rules-en.png"
      fi
      kill $game $xvfb 2>/dev/null || true
    )
    sleep 1
  done
done
