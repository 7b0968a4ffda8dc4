# SPDX-License-Identifier: MIT
# Sourced by the Xvfb play scripts: starts Xvfb on display $1 and the game in
# it, finds the game's window and defines what the scripts share. Sets window,
# winX, winY, winW, winH, the client area's origin ox, oy, and frame, the last
# screenshot; defines grab, save NAME, pixel X Y and yellowish X Y.
display=$1
frame=/tmp/nibblewick-frame${display#:}.png
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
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
window=$w
winX=$X winY=$Y winW=$WIDTH winH=$HEIGHT
ox=$winX
oy=$((winY + winH - 566))

grab() { import -window root +repage "$frame"; }
save() { convert "$frame" -crop "${winW}x${winH}+${winX}+${winY}" +repage "$out/$1"; echo "saved $out/$1"; }
# "R G B" of a client-area pixel in the last grab.
pixel() {
  convert "$frame" -crop "1x1+$((ox + $1))+$((oy + $2))" -depth 8 txt:- | tail -1 |
    sed -E 's/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}
yellowish() { read -r r g b <<<"$(pixel "$1" "$2")"; [ "$r" -gt 200 ] && [ "$g" -gt 170 ] && [ $((r - b)) -gt 50 ]; }
