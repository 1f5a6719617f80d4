#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# Draws every picture of the window into assets/images/ with ImageMagick, at 1x and at 2x. The pictures hold no
# text: the window draws every caption itself, in its own fonts.
# Run by hand after changing the artwork (tools/install-deps.sh assets brings imagemagick):
#   tools/make-artwork.sh            # writes assets/images/
#   tools/make-artwork.sh OUT_DIR    # writes somewhere else, e.g. to compare
# The build only uses the committed files; it never runs this.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/assets/images}

source "$root/tools/imagemagick.sh"

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ---- palette ---------------------------------------------------------------------------------------------------
panel='rgb(232,238,232)'      # background panel; the push buttons' rounded corners show it
ink='rgb(60,85,60)'           # the clock's rim and ticks (the window's captions use it too)
strip='rgb(65,65,65)'         # title strip, and behind the minimise/close buttons
strip_icon_bg='rgb(84,84,84)' # the lighter spot at the strip's left where the small icon sits
strip_line='rgb(48,48,48)'    # the strip's bottom edge
glyph='rgb(226,128,30)'       # minimise/close glyphs
glyph_hover='rgb(255,176,72)'
glyph_hover_bg='rgb(88,88,88)'
bin_ink='rgb(158,64,50)'      # waste bin on the cancel button
arrow_ink='rgb(46,125,62)'    # arrow on the execute button
power_ink='rgb(214,84,32)'    # power symbol on the program icon
face='rgb(250,252,248)'       # clock face on the program icon

# Lossless 24-bit PNG: Qt decodes it without loading an image plugin, and the window's first paint waits
# on these decodes.
lossless=(-strip -type TrueColor -define png:color-type=2 -define png:exclude-chunks=date,time)

# Every picture is drawn at 1x and again natively at 2x (FILE@2x.EXT) for high-density screens. The window draws
# all captions itself as text, so no picture holds any wording.
# scaled_name FILE SCALE: title_strip.png 2 -> title_strip@2x.png
scaled_name() {
  if [ "$2" = 1 ]; then echo "$1"; else echo "${1%.*}@${2}x.${1##*.}"; fi
}

# ---- title strip -----------------------------------------------------------------------------------------------
# Flat grey band (the title is a live label over it), a lighter spot for the small icon at the left, and the
# right end left plain for the minimise/close pictures at x=389 and x=412. Filled spans are whole pixels, so at
# SCALE each 1x pixel becomes a SCALExSCALE block.
# title_strip SCALE
title_strip() {
  local s=$1
  im -size "$((436 * s))x$((21 * s))" "xc:$strip" \
     -fill "$strip_icon_bg" -draw "rectangle 0,0 $((23 * s - 1)),$((20 * s - 1))" \
     -fill "$strip_line" -draw "rectangle 0,$((20 * s)) $((436 * s - 1)),$((21 * s - 1))" \
     "${lossless[@]}" "$out/$(scaled_name title_strip.png "$s")"
}

# ---- minimise / close ------------------------------------------------------------------------------------------
# window_button FILE BACKGROUND COLOUR KIND(minimize|close) SCALE
window_button() {
  local file=$1 bg=$2 colour=$3 kind=$4 s=$5 shape
  if [ "$kind" = minimize ]; then
    shape='stroke-linecap round line 8.5,3.5 8.5,9 stroke-linecap butt polygon 3.5,8.5 13.5,8.5 8.5,14'
  else
    shape='stroke-linecap round line 4.5,5 12.5,13 line 12.5,5 4.5,13'
  fi
  # Drawn at 4x the output size and reduced, for smooth diagonal edges; the stroke width scales with the drawing.
  local k=$((4 * s))
  im -size "$((17 * k))x$((18 * k))" "xc:$bg" -fill "$colour" -stroke "$colour" -strokewidth 2.2 \
     -draw "scale $k,$k $shape" -resize "$((17 * s))x$((18 * s))"\! "${lossless[@]}" "$out/$(scaled_name "$file" "$s")"
}

# ---- push buttons ----------------------------------------------------------------------------------------------
# push_button FILE W H TOP BOTTOM BORDER GLYPH_DRAW GLYPH_W TEXT_W SCALE
# A rounded face with a soft vertical gradient and the glyph. Glyph and caption are centred together as one group;
# the window draws the caption (13 px, ink colour) at x = gx + GLYPH_W + 5, so TEXT_W is the width kept for it:
# the ink width of 选择撤销 and 执行操作 at 13 px in WenQuanYi Micro Hei, which puts the caption at x=27 (cancel)
# and x=24 (execute), its baseline 4.5 px below the face's middle.
# W, H and the drawing coordinates are 1x; at SCALE the strokes and glyph go through one affine transform that maps
# a 1x pixel centre u to SCALE*u + (SCALE-1)/2, the centre of the same spot at SCALE.
push_button() {
  local file=$1 w=$2 h=$3 top=$4 bottom=$5 border=$6 glyph_draw=$7 glyph_w=$8 text_w=$9 s=${10}
  local gap=5
  local gx=$(( (w - glyph_w - gap - text_w) / 2 ))
  local gy=$(( h / 2 ))
  local W=$((w * s)) H=$((h * s)) offset
  offset=$(awk -v s="$s" 'BEGIN { print (s - 1) / 2 }')
  local affine="affine $s,0,0,$s,$offset,$offset"
  im -size "${W}x${H}" "xc:$panel" \
     \( -size "${W}x${H}" "gradient:$top-$bottom" \) \
     \( -size "${W}x${H}" xc:black -fill white -draw "roundrectangle 0,0 $((W-1)),$((H-1)) $((4*s)),$((4*s))" \) \
     -composite \
     -fill none -stroke "$border" -strokewidth 1 \
     -draw "$affine roundrectangle 0.5,0.5 $((w-1)).5,$((h-1)).5 4,4" \
     -draw "$affine translate $gx,$gy $glyph_draw" \
     "${lossless[@]}" "$out/$(scaled_name "$file" "$s")"
}
# Glyphs are drawn around (0, vertical centre); each begins with its own fill/stroke.
bin_glyph() {  # waste bin, 12 px wide
  echo "fill none stroke $1 stroke-width 1.2 \
        line 0.5,-5.5 11.5,-5.5 rectangle 4,-7.5 8,-5.5 \
        polygon 1.8,-4 10.2,-4 9.3,6.5 2.7,6.5 \
        line 4.3,-2 4.6,4.5 line 7.7,-2 7.4,4.5"
}
arrow_glyph() {  # right-pointing triangle, 10 px wide
  echo "fill $1 stroke $1 stroke-width 0.6 stroke-linejoin round polygon 1,-6 10,0 1,6"
}

for s in 1 2; do
  title_strip "$s"
  window_button minimize_normal.png "$strip" "$glyph" minimize "$s"
  window_button minimize_hover.png "$glyph_hover_bg" "$glyph_hover" minimize "$s"
  window_button close_normal.png "$strip" "$glyph" close "$s"
  window_button close_hover.png "$glyph_hover_bg" "$glyph_hover" close "$s"
  push_button cancel_normal.png 88 28 'rgb(252,253,251)' 'rgb(214,224,214)' 'rgb(136,156,136)' \
    "$(bin_glyph "$bin_ink")" 12 51 "$s"
  push_button cancel_hover.png 88 28 'rgb(255,255,255)' 'rgb(226,240,224)' 'rgb(86,130,90)' \
    "$(bin_glyph "$bin_ink")" 12 51 "$s"
  push_button execute_normal.png 85 30 'rgb(252,253,251)' 'rgb(214,224,214)' 'rgb(136,156,136)' \
    "$(arrow_glyph "$arrow_ink")" 10 52 "$s"
  push_button execute_hover.png 85 30 'rgb(255,255,255)' 'rgb(226,240,224)' 'rgb(86,130,90)' \
    "$(arrow_glyph "$arrow_ink")" 10 52 "$s"
done

# ---- program icon: a clock face with the power symbol ----------------------------------------------------------
# clock_icon SIZE FILE: drawn on a 512 canvas and reduced. Small sizes get fewer ticks and heavier strokes.
clock_icon() {
  local size=$1 file=$2 rim power ticks detail
  if [ "$size" -le 16 ]; then rim=52; power=60; detail=0
  elif [ "$size" -le 32 ]; then rim=40; power=46; detail=4
  else rim=28; power=34; detail=12
  fi
  ticks=$(awk -v n="$detail" 'BEGIN {
    for (i = 0; i < n; i++) {
      a = i * 2 * 3.14159265358979 / n
      if (n == 12 && i % 3 != 0) { r0 = 186; w = 10 } else { r0 = 170; w = 16 }
      if (i == 0) continue   # the power symbol takes twelve o clock
      printf "stroke-width %d line %.2f,%.2f %.2f,%.2f ", w, 256 + r0 * sin(a), 256 - r0 * cos(a), 256 + 206 * sin(a), 256 - 206 * cos(a)
    }
  }')
  im -size 512x512 xc:none \
     -fill "$face" -stroke "$ink" -strokewidth "$rim" -draw "circle 256,256 256,$((20 + rim / 2))" \
     -fill none -stroke "$ink" -draw "stroke-linecap round $ticks" \
     -stroke "$power_ink" -strokewidth "$power" \
     -draw "stroke-linecap round ellipse 256,270 108,108 302,598 line 256,118 256,252" \
     -filter Lanczos -resize "${size}x${size}" PNG32:"$file"
}
icons=()
for s in 128 72 64 48 32 16; do
  clock_icon "$s" "$work/icon-$s.png"
  icons+=("$work/icon-$s.png")
done
im "${icons[@]}" "$out/app.ico"
# The frames the program shows, copied out of the icon as raw pixels (read without an image reader).
python3 "$root/tools/ico-frames.py" "$out/app.ico" "$out"

# Small strip icon: the 16 px clock centred on a 21x16 transparent canvas, written as a 32-bit BMP with alpha, and
# the 32 px clock on a 42x32 canvas as a PNG with alpha for 2x. Transparent pixels carry the strip's icon-spot
# colour, so the BMP also looks right where alpha is ignored. The PNG leaves out its time stamps, so a rerun
# writes the same bytes.
im -size 21x16 xc:none "$work/icon-16.png" -gravity center -composite \
   -background "$strip_icon_bg" -alpha background \
   -define bmp:format=bmp4 "$out/strip_icon.bmp"
im -size 42x32 xc:none "$work/icon-32.png" -gravity center -composite \
   -background "$strip_icon_bg" -alpha background \
   -define png:exclude-chunks=date,time PNG32:"$out/strip_icon@2x.png"

# ---- check what was written ------------------------------------------------------------------------------------
expect=(
  title_strip.png:436x21:PNG title_strip@2x.png:872x42:PNG
  minimize_normal.png:17x18:PNG minimize_normal@2x.png:34x36:PNG
  minimize_hover.png:17x18:PNG minimize_hover@2x.png:34x36:PNG
  close_normal.png:17x18:PNG close_normal@2x.png:34x36:PNG
  close_hover.png:17x18:PNG close_hover@2x.png:34x36:PNG
  cancel_normal.png:88x28:PNG cancel_normal@2x.png:176x56:PNG
  cancel_hover.png:88x28:PNG cancel_hover@2x.png:176x56:PNG
  execute_normal.png:85x30:PNG execute_normal@2x.png:170x60:PNG
  execute_hover.png:85x30:PNG execute_hover@2x.png:170x60:PNG
  strip_icon.bmp:21x16:BMP strip_icon@2x.png:42x32:PNG
)
fail=0
for e in "${expect[@]}"; do
  IFS=: read -r f want_size want_format <<<"$e"
  got=$(imid -format '%wx%h %m' "$out/$f")
  [ "$got" = "$want_size $want_format" ] || { echo "make-artwork: $f is $got, want $want_size $want_format" >&2; fail=1; }
done
# A picture left over from an older set would still be embedded by the build's glob.
for f in "$out"/*.jpg "$out"/*.bmp "$out"/*.png; do
  [ -e "$f" ] || continue
  case " ${expect[*]} " in *" $(basename "$f"):"*) ;; *) echo "make-artwork: $f is not drawn any more; remove it" >&2; fail=1 ;; esac
done
u8() { od -An -tu1 -j"$2" -N1 "$1" | tr -d ' '; }
u16() { od -An -tu2 --endian=little -j"$2" -N2 "$1" | tr -d ' '; }
[ "$(u8 "$out/strip_icon.bmp" 28)" = 32 ] || { echo "make-artwork: strip_icon.bmp is not 32 bits per pixel" >&2; fail=1; }
# PNG header: bit depth at byte 24, colour type at byte 25 (6 = RGBA).
[ "$(u8 "$out/strip_icon@2x.png" 24) $(u8 "$out/strip_icon@2x.png" 25)" = "8 6" ] ||
  { echo "make-artwork: strip_icon@2x.png is not 8-bit RGBA" >&2; fail=1; }
ico=$out/app.ico
[ "$(u16 "$ico" 4)" = 6 ] || { echo "make-artwork: app.ico does not hold six images" >&2; fail=1; }
sizes=""
for i in 0 1 2 3 4 5; do
  entry=$((6 + 16 * i))
  sizes+="$(u8 "$ico" "$entry") "
  [ "$(u16 "$ico" $((entry + 6)))" = 32 ] || { echo "make-artwork: app.ico image $i is not 32-bit" >&2; fail=1; }
done
[ "$sizes" = "128 72 64 48 32 16 " ] || { echo "make-artwork: app.ico sizes are $sizes" >&2; fail=1; }
[ "$fail" = 0 ] || exit 1
echo "make-artwork: wrote $((${#expect[@]} + 1)) pictures to $out"
