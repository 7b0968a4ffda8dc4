#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian package as a player gets it: its hardening, its file list and Depends, its
# desktop entry and AppStream metainfo against their validators, and, as root
# (or with sudo that asks no password), a whole cycle: apt-get install, the
# installed game opening its 792-pixel-wide window under Xvfb, apt-get remove.
#   tests/package/check-package.sh build-deb/nibblewick_VERSION_ARCH.deb
set -euo pipefail
deb=$(realpath "$1")
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

work=$(mktemp -d)
cleanup_steps=("rm -rf '$work'")
cleanup() { for step in "${cleanup_steps[@]}"; do eval "$step" 2>/dev/null || true; done; }
trap cleanup EXIT

# The name says what it holds: nibblewick_VERSION_ARCH.deb.
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "nibblewick_${version}_${arch}.deb" ] &&
  [ "$(dpkg-deb -f "$deb" Package)" = nibblewick ] && [ "$arch" = "$(dpkg --print-architecture)" ] &&
  pass "named nibblewick_${version}_${arch}.deb" || fail "package name, version or architecture"
[ "$(dpkg-deb -f "$deb" Section)" = games ] && pass "section games" || fail "section"

# The files, exactly.
app=io.github.nibblewick.Nibblewick
expected=(
  ./usr/games/nibblewick
  "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/nibblewick/nibblewick-sound.so"
  ./usr/share/applications/$app.desktop
  ./usr/share/doc/nibblewick/changelog.gz
  ./usr/share/doc/nibblewick/copyright
  ./usr/share/icons/hicolor/scalable/apps/nibblewick.svg
  ./usr/share/man/man6/nibblewick.6.gz
  ./usr/share/metainfo/$app.metainfo.xml
)
for side in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${side}x${side}/apps/nibblewick.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) \
  <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort) &&
  pass "file list" || fail "file list differs (< expected, > in the package)"

scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'preinst|postinst|prerm|postrm' || true)
[ -z "$scripts" ] && pass "no maintainer scripts" || fail "maintainer scripts: $scripts"

dpkg-deb -x "$deb" "$work/root"
root=$work/root
[ -x "$root/usr/games/nibblewick" ] && pass "the game is executable" || fail "the game is not executable"
file -b "$root/usr/games/nibblewick" | grep -q "stripped" && ! file -b "$root/usr/games/nibblewick" | grep -q "not stripped" &&
  pass "the game is stripped" || fail "the game is not stripped"
# Built as Debian builds: position independent, with the stack protector,
# fortified sources, read-only relocations and immediate binding.
# (Stack clash protection and control flow integrity are not among Debian 12's
# build flags, so hardening-check's verdict on them is left aside.)
hardening=$(hardening-check "$root/usr/games/nibblewick" 2>&1 || true)
for feature in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
               "Read-only relocations" "Immediate binding"; do
  grep -q "^ $feature: yes" <<<"$hardening" && pass "hardening-check: $feature" ||
    fail "hardening-check: $(grep "^ $feature:" <<<"$hardening" || echo "$feature: not reported")"
done
for side in 16 22 24 32 48 64 128 256; do
  got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${side}x${side}/apps/nibblewick.png")
  [ "$got" = "${side}x${side}" ] || fail "icon ${side}x${side} is $got"
done
pass "icons have their sizes"
zcat "$root/usr/share/man/man6/nibblewick.6.gz" | grep -q '^\.TH NIBBLEWICK 6' &&
  [ -z "$(zcat "$root/usr/share/man/man6/nibblewick.6.gz" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null)" ] &&
  pass "man page nibblewick(6)" || fail "man page"
copyright=$root/usr/share/doc/nibblewick/copyright
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" &&
  grep -q '^License: MIT$' "$copyright" && grep -q '^License: OFL-1.1$' "$copyright" &&
  grep -q 'SIL OPEN FONT LICENSE Version 1.1' "$copyright" && pass "copyright: MIT and OFL-1.1" ||
  fail "copyright file"
grep -q '^Exec=/usr/games/nibblewick$' "$root/usr/share/applications/$app.desktop" &&
  grep -q '^Categories=.*\bGame;.*CardGame;' "$root/usr/share/applications/$app.desktop" &&
  pass "desktop entry runs /usr/games/nibblewick, in Game and CardGame" || fail "desktop entry"

# Depends: every library the program links, as dpkg-shlibdeps names them, and
# the fonts and Qt's platform plugins it loads at run time.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed -E 's/ *\([^)]*\)//g; s/, */\n/g' <<<"$depends")
missing=()
for needed in fonts-ipafont-gothic qt6-qpa-plugins libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 qt6-translations-l10n libqt6multimedia6; do
  grep -Fxq "$needed" <<<"$names" || missing+=("$needed")
done
[ ${#missing[@]} -eq 0 ] && pass "Depends: $depends" || fail "Depends lacks ${missing[*]}: $depends"

# The validators, with nothing to say.
out=$(desktop-file-validate "$root/usr/share/applications/$app.desktop" 2>&1) && [ -z "$out" ] &&
  pass "desktop-file-validate" || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" 2>&1) &&
  pass "appstreamcli validate --no-net" || fail "appstreamcli validate: $out"

# Install, run and remove.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
  else
    echo "skipped: install, run and remove need root (or sudo without a password)"
    [ "$failures" -eq 0 ] || exit 1
    exit 0
  fi
fi
apt_get() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q "$@"; }

apt_get install "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt-get install"; }
cleanup_steps=("dpkg-query -W -f='\${Status}' nibblewick 2>/dev/null | grep -q 'ok installed' && apt_get remove nibblewick >/dev/null 2>&1" "${cleanup_steps[@]}")
[ "$(dpkg-query -W -f='${Status} ${Version}' nibblewick)" = "install ok installed $version" ] &&
  pass "apt-get install ./$(basename "$deb")" || fail "not installed"
command -v nibblewick >/dev/null 2>&1 || PATH=$PATH:/usr/games
[ "$(command -v nibblewick)" = /usr/games/nibblewick ] && pass "nibblewick is on the PATH" ||
  fail "nibblewick is not found as /usr/games/nibblewick"

# The installed game opens its window under a display of its own.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup_steps=("kill $xvfb" "${cleanup_steps[@]}")
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -1 "$work/display")
DISPLAY=$display /usr/games/nibblewick >"$work/game.log" 2>&1 &
game=$!
cleanup_steps=("kill $game" "${cleanup_steps[@]}")
width=""
for _ in $(seq 100); do
  for w in $(DISPLAY=$display xdotool search --onlyvisible --name '^Nibblewick$' 2>/dev/null); do
    width=$(DISPLAY=$display xwininfo -id "$w" | awk '/^  Width:/ {print $2}')
    [ "$width" = 792 ] && break 2
  done
  sleep 0.1
done
[ "$width" = 792 ] && kill -0 "$game" 2>/dev/null && pass "the installed game opens its 792-pixel-wide window" ||
  { cat "$work/game.log"; fail "no 792-pixel-wide window (width: ${width:-none})"; }
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true

apt_get remove nibblewick >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "apt-get remove"; }
status=$(dpkg-query -W -f='${Status}' nibblewick 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = "unknown ok not-installed" ] || [ "$status" = "deinstall ok not-installed" ] ||
  fail "after removal the package is still '$status'"
left=()
for f in "${expected[@]}"; do [ -e "${f#.}" ] && left+=("${f#.}"); done
[ ${#left[@]} -eq 0 ] && pass "apt-get remove nibblewick leaves none of its files" || fail "left behind: ${left[*]}"

[ "$failures" -eq 0 ] && echo "The package passed." || { echo "$failures check(s) failed." >&2; exit 1; }
