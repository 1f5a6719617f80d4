#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the program and its tests need and the machine lacks.
# Quiet when everything is already there; uses sudo when not run as root.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6dbus6 libqt6svg6 libpulse-dev
  libgtest-dev libgmock-dev
  # run: a CJK font for the window, sound through the desktop's server
  fonts-wqy-microhei libpulse0
  # end-to-end tests: X server, input, window manager and tray host, sound server, logind mock, faked clock
  xvfb xdotool x11-utils openbox trayer
  pulseaudio pulseaudio-utils
  dbus python3-dbusmock
  faketime libfaketime
  # benchmark (tools/bench.py): watches the X server's events
  python3-xlib
  # asset tools
  espeak-ng sox imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
