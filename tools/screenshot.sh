#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# Takes the screenshots in docs/: the main window as the program draws it, on a private Xvfb screen with
# no window manager and a private session bus, once for each look:
#   screenshot.png       Chinese, the default
#   screenshot-en.png    English (LANGUAGE=en)
#   screenshot-zh_TW.png Traditional Chinese, Taiwan's words (LANG=zh_TW.UTF-8)
#   screenshot-dark.png  the GTK dark theme (Qt's gtk3 platform theme with GTK_THEME=Adwaita:dark)
#   screenshot-2x.png    scaled twice (QT_SCALE_FACTOR=2)
#   screenshot-actions.png  Chinese, restart chosen, with the drop-down of actions open
#   screenshot-settings.png the settings dialog (设置), opened with Ctrl+, over the window
# The program runs with --dry-run. Needs the build (build/vintaro) and the packages from
# tools/install-deps.sh assets.
#   tools/screenshot.sh [OUT_DIR]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=${VINTARO_BINARY:-$root/build/vintaro}
out_dir=${1:-$root/docs}

[ -x "$binary" ] || { echo "screenshot: $binary not built (cmake --build --preset default)" >&2; exit 1; }
for tool in Xvfb xdotool import convert dbus-daemon; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool missing (tools/install-deps.sh assets)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid= bus_pid= app_pid=
cleanup() {
  set +e
  for pid in $app_pid $bus_pid $xvfb_pid; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and reports its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
number=$(cat "$work/display")
[ -n "$number" ] || { echo "screenshot: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"

# A session bus of its own: the program runs once per session bus, and one already running on the
# desktop's would take the start over instead of showing a window here.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
bus_pid=$!
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.1; done
[ -s "$work/bus" ] || { echo "screenshot: dbus-daemon did not start" >&2; cat "$work/bus.log" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export XDG_RUNTIME_DIR=$work
# The program starts from its defaults and keeps nothing in the user's own folders.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_STATE_HOME=$work/state
# GTK (under the gtk3 platform theme) would otherwise start the accessibility bus on that session bus.
export NO_AT_BRIDGE=1
unset LC_ALL LC_MESSAGES QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR GTK_THEME

# shoot FILE [VAR=VALUE...]: starts the program with those variables and saves its window as OUT_DIR/FILE.
# With OPEN_CHOICE=1 the program chooses restart and the drop-down of actions is opened over the window;
# with SETTINGS=1 the settings dialog is opened, and it is saved instead of the window.
shoot() {
  local file=$1 output=$out_dir/$1
  shift
  local args=(--dry-run)
  [ "${OPEN_CHOICE:-}" = 1 ] && args+=(--action reboot)
  env "$@" "$binary" "${args[@]}" >"$work/$file.log" 2>&1 &
  app_pid=$!
  window=$(timeout 15 xdotool search --sync --onlyvisible --class vintaro | head -n 1) ||
    { echo "screenshot: the window did not appear" >&2; cat "$work/$file.log" >&2; exit 1; }
  xdotool mousemove 0 0  # no hover face on any button
  sleep 1.5              # the clock has shown the time and everything is painted
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if [ "${OPEN_CHOICE:-}" = 1 ]; then
    xdotool mousemove $((X + 350)) $((Y + 148)) click 1 mousemove 0 0
    sleep 0.8
    # The list may reach past the window's edge: the picture takes in both.
    local left=$X top=$Y right=$((X + WIDTH)) bottom=$((Y + HEIGHT)) shown
    for shown in $(xdotool search --onlyvisible --class vintaro); do
      eval "$(xdotool getwindowgeometry --shell "$shown")"
      left=$((X < left ? X : left)) top=$((Y < top ? Y : top))
      right=$((X + WIDTH > right ? X + WIDTH : right)) bottom=$((Y + HEIGHT > bottom ? Y + HEIGHT : bottom))
    done
    X=$left Y=$top WIDTH=$((right - left)) HEIGHT=$((bottom - top))
  fi
  if [ "${SETTINGS:-}" = 1 ]; then
    xdotool windowfocus --sync "$window" key ctrl+comma
    main=$window window=
    for _ in $(seq 50); do
      window=$(xdotool search --onlyvisible --class vintaro | grep -vx "$main" | head -n 1) && break
      sleep 0.1
    done
    [ -n "$window" ] || { echo "screenshot: the settings dialog did not appear" >&2; cat "$work/$file.log" >&2; exit 1; }
    xdotool mousemove 0 0
    sleep 0.8
    eval "$(xdotool getwindowgeometry --shell "$window")"
  fi
  import -window root "$work/root.png"
  mkdir -p "$out_dir"
  convert "$work/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip "$output"
  echo "screenshot: $output (${WIDTH}x${HEIGHT})"
  kill "$app_pid"
  wait "$app_pid" || true
  app_pid=
}

chinese=(LANG=zh_CN.UTF-8 LANGUAGE=zh_CN)
shoot screenshot.png "${chinese[@]}"
shoot screenshot-en.png LANG=en_US.UTF-8 LANGUAGE=en
shoot screenshot-zh_TW.png LANG=zh_TW.UTF-8 LANGUAGE=zh_TW
shoot screenshot-dark.png "${chinese[@]}" QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark QT_DEBUG_PLUGINS=1
# Without the theme plugin Qt quietly keeps its own light palette.
grep -q 'libqgtk3.so" loaded library' "$work/screenshot-dark.png.log" ||
  { echo "screenshot: Qt did not load its gtk3 theme (qt6-gtk-platformtheme, tools/install-deps.sh assets)" >&2; exit 1; }
shoot screenshot-2x.png "${chinese[@]}" QT_SCALE_FACTOR=2
OPEN_CHOICE=1 shoot screenshot-actions.png "${chinese[@]}"
# The voice folder under a home of its own, where the dialog shows it as ~/.local/share/...
SETTINGS=1 shoot screenshot-settings.png "${chinese[@]}" HOME="$work/home" XDG_DATA_HOME=
