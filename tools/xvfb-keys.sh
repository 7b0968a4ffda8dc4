#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays one whole game in the real window under Xvfb with the keyboard alone
# (keys sent by xdotool, the mouse never clicks) and takes screenshots of the
# keyboard focus: on a card in the keep choice and on an action card in the
# human's choice. Enter starts the game, Tab and the arrows move the focus,
# Space and Enter click; the winner box is closed with Enter.
#   tools/xvfb-keys.sh [OUTPUT_FOLDER]     (default: docs)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
mkdir -p "$out"
source tools/xvfb-window.sh :94

# Keys go to the window that has the focus; there is no window manager to give it.
keys() { xdotool windowfocus --sync "$window" 2>/dev/null || true; xdotool key --delay 120 "$@"; }
winnerBox() { xdotool search --name '^Game End$' >/dev/null 2>&1; }

keys Return        # ゲームスタート has the focus when the window opens
sleep 5
keys Right space   # the focus is on the first card of the hand: to the second, and keep it
sleep 0.5
grab; save keys-keep-choice.png
keys Left shift+Tab   # to the first card, then back round to OK
keys Return
sleep 2

choiceShot=no
for _ in $(seq 1 400); do
  sleep 1.5
  if winnerBox; then
    xdotool key Return   # the box has the focus
    sleep 1
    xdotool search --name '^Game End$' >/dev/null 2>&1 && { echo "the winner box stayed" >&2; exit 1; }
    echo "the game ended"
    exit 0
  fi
  grab
  if yellowish 400 405; then            # the action cards show: the human chooses
    if [ $choiceShot = no ]; then
      keys Down Down Down Up Right space  # down to OK, up to the cookie house, then the gingerbread man
      sleep 0.5
      grab; save keys-your-choice.png
      choiceShot=yes
    fi
    winnerBox || keys Down Down Down Return   # down to OK, from wherever the focus is, and press it
  elif yellowish 318 296; then          # the chef stands where the pool was: place a Field card
    winnerBox || keys Up space
  else
    winnerBox || keys space              # the focus comes to the pool on each turn: draw
  fi
done
echo "the game did not end" >&2
exit 1
