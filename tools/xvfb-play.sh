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
source tools/xvfb-window.sh :93

click() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }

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
