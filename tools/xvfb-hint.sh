#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Asks for a hint in the real window under Xvfb: starts a game, keeps a card,
# and presses H on the first turn; takes a screenshot of the framed move and
# the line that says why, then makes that move with Enter and does the same at
# the next rest (NAME-next.png). A folder of its own keeps the player's saved
# game and settings out of it.
#   tools/xvfb-hint.sh [OUTPUT_FOLDER] [NAME] [DISPLAY]   (default: docs hint.png :97)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
name=${2:-hint.png}
mkdir -p "$out"
home=$(mktemp -d)
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
source tools/xvfb-window.sh "${3:-:97}"

keys() { xdotool windowfocus --sync "$window" 2>/dev/null || true; xdotool key --delay 120 "$@"; }

keys Return      # ゲームスタート
sleep 5
keys shift+Tab Return   # from the first card back round to OK: keep it
sleep 3
keys h
sleep 1
grab; save "$name"
# The hinted move made with Enter where the focus now is, and a hint at the next rest.
keys Return
sleep 6
keys h
sleep 1
grab; save "${name%.png}-next.png"
rm -rf "$home"
