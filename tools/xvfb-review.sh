#!/bin/bash
# SPDX-License-Identifier: MIT
# Screenshots of the review of a lost game: the costliest decision selected, then
# "could I have won?" answered. Usage: tools/xvfb-review.sh DISPLAY OUTDIR [en]
# The game's files live in a folder of their own, holding one kept game.
set -e
display=$1
out=$2
lang=${3:-ja}
mkdir -p "$out"
home=$(mktemp -d)
mkdir -p "$home/data/Nibblewick"
cat >"$home/data/Nibblewick/records.json" <<'JSON'
{"format": "nibblewick-game-records", "version": 1, "playing": null, "games": [
 {"record": "nibblewick1 deal 2305634811 keep0 draw draw draw target1field draw draw target0field draw target0field draw draw target1field draw draw draw treat kinds034 target0field draw draw treat kinds234 target2field draw draw target0field draw draw place0 treat kinds023 target0field scores 27 20 23 46",
  "practice": false, "when": "2026-12-13T10:15:00"}]}
JSON
frame=/tmp/nibblewick-review${display#:}.png
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
[ "$lang" = en ] && export LANGUAGE=en LANG=en_US.UTF-8
sleep 1
build/qt/nibblewick &
game=$!
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
sleep 3
main=$(xdotool search --name '^Nibblewick$' | head -1)
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
# 練習 > 最近のゲームをふり返る, the one game kept, then wait for the grades.
xdotool key alt+p
sleep 1
xdotool key g
sleep 2
xdotool key Return
# The review window, once it shows.
review=
for _ in $(seq 60); do
  review=$(xdotool search --onlyvisible --name 'ふり返り|Review' | tail -1)
  [ -n "$review" ] && break
  sleep 1
done
sleep 45
# The dialog's place; the buttons are clicked where they lie in it.
eval "$(xdotool getwindowgeometry --shell "$review")"
xdotool mousemove $((X + 155)) $((Y + 42)) click 1
sleep 2
import -window root +repage "$frame"
convert "$frame" -trim +repage "$out/review-costliest-$lang.png"
xdotool mousemove $((X + 50)) $((Y + HEIGHT - 22)) click 1
sleep 60
import -window root +repage "$frame"
convert "$frame" -trim +repage "$out/review-could-i-have-won-$lang.png"
echo "saved $out/review-costliest-$lang.png $out/review-could-i-have-won-$lang.png"
