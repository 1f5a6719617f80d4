#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# Installs from Debian's packages what the chosen work needs and the machine lacks.
# Quiet when everything is already there; uses sudo when not run as root.
#   tools/install-deps.sh run      # build and run the program (./run.sh)
#   tools/install-deps.sh test     # that, and build and run every test (./test.sh)
#   tools/install-deps.sh assets   # regenerate the clips, pictures, icons and screenshots (tools/make-*.sh)
#   tools/install-deps.sh          # all of the above
set -euo pipefail

run=(
  # build the program
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6dbus6 libqt6svg6 libpulse-dev libfontconfig-dev
  libxcb-screensaver0-dev  # the X server's idle time (XScreenSaver extension), for a run that waits for the user away
  qt6-tools-dev qt6-l10n-tools  # Qt Linguist: the translations are compiled at build time
  # run it: a CJK font for the window, sound through the desktop's server, the Wayland platform plugin
  fonts-wqy-microhei libpulse0 qt6-wayland
)
test=(
  "${run[@]}"
  # unit tests
  libgtest-dev libgmock-dev
  # end-to-end tests: X server, input, window manager and tray host, sound server, logind mock, faked clock
  xvfb xdotool x11-utils openbox trayer
  pulseaudio pulseaudio-utils
  # the voice folder's e2e test makes its clip with tools/make-voice.sh
  sox
  dbus python3-dbusmock
  faketime libfaketime
  # accessibility e2e test: the AT-SPI bus launcher and registry, and the Python client that reads the tree
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # theme e2e test: Qt's GTK 3 platform theme (with GTK 3 and its dark Adwaita); it and the benchmark
  # (tools/bench.py) read the X server with python3-xlib
  qt6-gtk-platformtheme python3-xlib
  # install tests: desktop entry, AppStream and manual page checkers; the .deb's library dependencies
  # and Debian's package checker
  desktop-file-utils appstream groff-base dpkg-dev file lintian
  # desktops nobody here wrote: Xfce's panel as a StatusNotifierItem host (with its settings daemon),
  # weston as a Wayland compositor without a tray
  xfce4-panel xfconf weston
)
assets=(
  # clips, pictures, icons, screenshot
  espeak-ng sox imagemagick fonts-wqy-microhei xvfb xdotool dbus
  # tools/make-voice.sh: recording from the desktop's sound server, reading MP3 recordings
  libsox-fmt-pulse libsox-fmt-mp3
  # the dark screenshot: Qt's GTK 3 platform theme (it brings GTK 3, whose Adwaita theme has the dark variant)
  qt6-gtk-platformtheme
)

case ${1:-all} in
  run) packages=("${run[@]}") ;;
  test) packages=("${test[@]}") ;;
  assets) packages=("${assets[@]}") ;;
  all) packages=("${test[@]}" "${assets[@]}") ;;
  *) echo "usage: $0 [run|test|assets|all]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
readarray -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
