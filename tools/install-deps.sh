#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# Installs from Debian's packages what the chosen work needs and the machine lacks.
# Quiet when everything is already there; uses sudo when not run as root.
#   tools/install-deps.sh run      # build and run the program (./run.sh)
#   tools/install-deps.sh test     # that, and build and run every test (./test.sh)
#   tools/install-deps.sh assets   # regenerate the clips, pictures, icons and screenshots (tools/make-*.sh)
#   tools/install-deps.sh          # all of the above
#
# The tests' PipeWire: pipewire-pulse and wireplumber are not installed as packages. Installed, they
# enable their systemd user units for every user of the machine, and at the next login the desktop's
# sound server would be PipeWire's instead of PulseAudio, which the other tests (and maybe the user)
# run. Their packages hold nothing but the two programs' files and those units, so their files are
# unpacked, unconfigured, into $VINTARO_TEST_PIPEWIRE (below), where tests/e2e/harness.py runs them
# with the PipeWire daemon and modules of the pipewire-bin and libpipewire-0.3-modules packages (which
# enable nothing), each test on its own bus and runtime folder.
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
  # the same under PipeWire: its daemon, modules and session manager's library; pipewire-pulse and
  # wireplumber themselves are unpacked apart (see the top)
  pipewire-bin libpipewire-0.3-modules libwireplumber-0.4-0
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
  # the launchers that read the autostart entry: GLib's (GNOME's; through python3-gi) and dex
  python3-gi gir1.2-glib-2.0 dex
)
assets=(
  # clips, pictures, icons, screenshot
  espeak-ng sox imagemagick fonts-wqy-microhei xvfb xdotool dbus
  # tools/make-voice.sh: recording from the desktop's sound server, reading MP3 recordings
  libsox-fmt-pulse libsox-fmt-mp3
  # the dark screenshot: Qt's GTK 3 platform theme (it brings GTK 3, whose Adwaita theme has the dark variant)
  qt6-gtk-platformtheme
  # tools/draft-traditional.sh: the first draft of a new text's Traditional Chinese translations
  opencc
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

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
updated=0
if [ ${#missing[@]} -gt 0 ]; then
  readarray -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  updated=1
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# pipewire-pulse and wireplumber for the tests, unpacked at the version that matches the installed
# PipeWire: the folder's VERSIONS file names what it holds, and a folder for other versions is made anew.
unpacked=(pipewire-pulse wireplumber)
pipewire_dir="${VINTARO_TEST_PIPEWIRE:-/opt/vintaro-tests/pipewire}"
if [ "${1:-all}" = test ] || [ "${1:-all}" = all ]; then
  want=""
  for p in "${unpacked[@]}"; do
    version=$(apt-cache policy "$p" | awk '/Candidate:/ { print $2 }')
    [ -n "$version" ] && [ "$version" != "(none)" ] || { [ $updated -eq 1 ] || { "${sudo[@]}" apt-get update -qq; updated=1; }
      version=$(apt-cache policy "$p" | awk '/Candidate:/ { print $2 }'); }
    want+="$p=$version"$'\n'
  done
  if [ "$(cat "$pipewire_dir/VERSIONS" 2>/dev/null)"$'\n' != "$want" ]; then
    echo "unpacking for the tests into $pipewire_dir: ${unpacked[*]}"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # As root apt warns that its sandbox user cannot write to the private folder; it downloads all the same.
    (cd "$work" && apt-get download -qq $(printf '%s' "$want" | tr '\n' ' ') 2>&1) \
      | { grep -v '^W: Download is performed unsandboxed' >&2 || true; }
    [ "$(find "$work" -maxdepth 1 -name '*.deb' | wc -l)" -eq ${#unpacked[@]} ] \
      || { echo "install-deps: could not download ${unpacked[*]}" >&2; exit 1; }
    mkdir "$work/root"
    for deb in "$work"/*.deb; do dpkg-deb -x "$deb" "$work/root"; done
    rm -rf "$work/root/usr/lib/systemd"  # never started by systemd from there either
    printf '%s' "$want" >"$work/root/VERSIONS"
    "${sudo[@]}" rm -rf "$pipewire_dir"
    "${sudo[@]}" mkdir -p "$(dirname "$pipewire_dir")"
    "${sudo[@]}" cp -a "$work/root" "$pipewire_dir"
  fi
fi
