#!/usr/bin/env bash
# Takes docs/screenshot.png: the main window as the program draws it, on a private Xvfb screen with no
# window manager. The program runs with --dry-run. Needs the build (build/vintaro) and the packages from
# tools/install-deps.sh (xvfb, xdotool, imagemagick).
#   tools/screenshot.sh [output.png]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=${VINTARO_BINARY:-$root/build/vintaro}
output=${1:-$root/docs/screenshot.png}

[ -x "$binary" ] || { echo "screenshot: $binary not built (cmake --build --preset default)" >&2; exit 1; }
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool missing (tools/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid= app_pid=
cleanup() {
  set +e
  for pid in $app_pid $xvfb_pid; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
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

XDG_RUNTIME_DIR=$work "$binary" --dry-run >"$work/vintaro.log" 2>&1 &
app_pid=$!
window=$(timeout 15 xdotool search --sync --onlyvisible --class vintaro | head -n 1) ||
  { echo "screenshot: the window did not appear" >&2; cat "$work/vintaro.log" >&2; exit 1; }

xdotool mousemove 0 0  # no hover face on any button
sleep 1.5              # the clock has shown the time and everything is painted
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root "$work/root.png"
mkdir -p "$(dirname "$output")"
convert "$work/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip "$output"
echo "screenshot: $output (${WIDTH}x${HEIGHT})"
