#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays one whole game in the real window under Xvfb, with mouse clicks sent by
# xdotool, and takes screenshots on the way: the keep choice, the first turn,
# a treat phase and the winner box. The human always draws and takes the
# default Target and Action; the game is seeded from the clock, as for a player.
#   tools/xvfb-play.sh [OUTPUT_FOLDER]     (default: docs)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
mkdir -p "$out"
display=:93
Xvfb $display -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
sleep 1
build/qt/nibblewick &
game=$!
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
sleep 2

# The main window is the one 792 pixels wide; its client area lies below the menu bar.
for w in $(xdotool search --name '^Nibblewick$'); do
  eval "$(xdotool getwindowgeometry --shell "$w")"
  [ "$WIDTH" -eq 792 ] && break
done
winX=$X winY=$Y winW=$WIDTH winH=$HEIGHT
ox=$winX
oy=$((winY + winH - 566))
frame=/tmp/nibblewick-frame.png

click() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }
grab() { import -window root +repage "$frame"; }
save() { convert "$frame" -crop "${winW}x${winH}+${winX}+${winY}" +repage "$out/$1"; echo "saved $out/$1"; }
# "R G B" of a client-area pixel in the last grab.
pixel() {
  convert "$frame" -crop "1x1+$((ox + $1))+$((oy + $2))" -depth 8 txt:- | tail -1 |
    sed -E 's/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}
yellowish() { read -r r g b <<<"$(pixel "$1" "$2")"; [ "$r" -gt 200 ] && [ "$g" -gt 170 ] && [ $((r - b)) -gt 50 ]; }

click 400 372      # ゲームスタート
sleep 5
grab; save keep-choice.png
click 388 504      # OK: keep the framed card
sleep 2
grab; save first-turn.png

treatShot=no
for _ in $(seq 1 400); do
  sleep 1.5
  if xdotool search --name '^Game End$' >/dev/null 2>&1; then
    sleep 0.5
    grab; save winner.png
    xdotool key Return
    sleep 1
    grab; save game-over.png
    exit 0
  fi
  grab
  if yellowish 400 405; then          # the action cards show: the human chooses
    [ $treatShot = no ] && { save treat-phase.png; treatShot=yes; }
    click 388 504                    # OK: the default Target and Action
  elif yellowish 318 296; then        # the chef stands where the pool was
    click 336 107                    # a card of the first Field kind
  else
    click 336 323                    # draw from the pool
  fi
done
echo "the game did not end" >&2
exit 1
