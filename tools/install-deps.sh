#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building, running and testing the game needs on Debian 12:
# the Debian packages that are missing, and the Caprasimo font from npm.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ make pkg-config
  clang-format clang libclang-rt-14-dev
  qt6-base-dev qt6-svg-dev libgl-dev
  nlohmann-json3-dev libgtest-dev googletest libbenchmark-dev
  fonts-ipafont-gothic
  xvfb xauth x11-utils xdotool imagemagick
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  librsvg2-bin dpkg-dev file man-db desktop-file-utils appstream
  qt6-multimedia-dev devscripts
  sox pulseaudio pulseaudio-utils
  python3-pyatspi at-spi2-core dbus dbus-x11
)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# Caprasimo (SIL Open Font License) stands in for Cooper Black; it is embedded
# into the game at build time.
font_dir=.deps/caprasimo
if [ ! -f "$font_dir/caprasimo-latin-400-normal.woff" ]; then
  mkdir -p "$font_dir"
  tmp=$(mktemp -d)
  (cd "$tmp" && npm pack --silent @fontsource/caprasimo@5.3.0 >/dev/null)
  tar -xzf "$tmp"/fontsource-caprasimo-5.3.0.tgz -C "$tmp"
  cp "$tmp"/package/files/caprasimo-latin-400-normal.woff "$tmp"/package/LICENSE "$font_dir"/
  rm -rf "$tmp"
fi
