#!/usr/bin/env bash
# Draws every picture of the window into assets/images/ with ImageMagick and the WenQuanYi Micro Hei font.
# Run by hand after changing the artwork (tools/install-deps.sh brings imagemagick and fonts-wqy-microhei):
#   tools/make-artwork.sh            # writes assets/images/
#   tools/make-artwork.sh OUT_DIR    # writes somewhere else, e.g. to compare
# The build only uses the committed files; it never runs this.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/assets/images}
font=${ARTWORK_FONT:-/usr/share/fonts/truetype/wqy/wqy-microhei.ttc}

source "$root/tools/imagemagick.sh"
[ -r "$font" ] || { echo "make-artwork: font $font is missing (package fonts-wqy-microhei)" >&2; exit 1; }

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ---- palette ---------------------------------------------------------------------------------------------------
panel='rgb(232,238,232)'      # background panel; every picture below the strip is drawn on it
ink='rgb(60,85,60)'           # captions
notice_ink='rgb(128,0,0)'     # the shutdown notice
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

jpeg=(-strip -type TrueColor -sampling-factor 1x1 -quality 92)
caption_pt=14

# Writes a WxH JPEG on the panel colour with TEXT left-aligned (vertically centred) at x=MARGIN.
# caption FILE W H TEXT [MARGIN] [POINTSIZE]
caption() {
  local file=$1 w=$2 h=$3 text=$4 margin=${5:-3} pt=${6:-$caption_pt}
  im -size "${w}x${h}" "xc:$panel" -font "$font" -pointsize "$pt" -fill "$ink" \
     -gravity West -annotate "+${margin}+0" "$text" "${jpeg[@]}" "$out/$file"
}

# ---- captions --------------------------------------------------------------------------------------------------
# Those beside a 13x13 checkbox keep a small left margin; the units sit right after their spin boxes.
caption timed_mode.jpg      72 29 '定时关机'
caption countdown_mode.jpg  93 33 '倒时关机'
caption hourly_chime.jpg    72 29 '正点报时'
caption half_hour_chime.jpg 65 32 '半点报时'
caption set_label.jpg       46 26 '设定' 6
caption hour_unit.jpg       31 27 '时' 4
caption minute_unit.jpg     27 26 '分' 4
caption second_unit.jpg     68 24 '秒关机!' 4

# Heading: the bold lead-in, then the hint in the caption weight.
im -size 408x36 "xc:$panel" -font "$font" -fill "$ink" -gravity West \
   -pointsize 15 -stroke "$ink" -strokewidth 0.45 -annotate +6+0 '时间设定：' \
   -stroke none -pointsize 14 -annotate +83+1 '（请在下面选项设置关机时间！）' \
   "${jpeg[@]}" "$out/settings_heading.jpg"

# Notice strip: the live seconds label covers strip x=248..313, so that span (and a little more) stays plain panel colour.
# "系统将在" ends just left of it (gravity East: 408-163 = 245), "秒后关机！" starts just right of it; both keep
# their ink out of the 8x8 JPEG blocks that touch the gap, so it has no ringing either.
im -size 408x32 "xc:$panel" -font "$font" -pointsize 14 \
   -gravity West -fill "$ink" -stroke "$ink" -strokewidth 0.35 -annotate +6+0 'Kestu Vintaro' \
   -stroke none -fill "$notice_ink" \
   -gravity East -annotate +163+0 '系统将在' \
   -gravity West -annotate +321+0 '秒后关机！' \
   "${jpeg[@]}" "$out/notice_strip.jpg"

# ---- title strip -----------------------------------------------------------------------------------------------
# Flat grey band (the title is a live label over it), a lighter spot for the small icon at the left, and the
# right end left plain for the minimise/close pictures at x=389 and x=412.
im -size 436x21 "xc:$strip" \
   -fill "$strip_icon_bg" -draw 'rectangle 0,0 22,19' \
   -fill "$strip_line" -draw 'line 0,20 435,20' \
   "${jpeg[@]}" "$out/title_strip.jpg"

# ---- minimise / close ------------------------------------------------------------------------------------------
# window_button FILE BACKGROUND COLOUR KIND(minimize|close)
window_button() {
  local file=$1 bg=$2 colour=$3 kind=$4 shape
  if [ "$kind" = minimize ]; then
    shape='stroke-linecap round line 8.5,3.5 8.5,9 stroke-linecap butt polygon 3.5,8.5 13.5,8.5 8.5,14'
  else
    shape='stroke-linecap round line 4.5,5 12.5,13 line 12.5,5 4.5,13'
  fi
  # Drawn at 4x and reduced, for smooth diagonal edges at 17x18.
  im -size 68x72 "xc:$bg" -fill "$colour" -stroke "$colour" -strokewidth 2.2 \
     -draw "scale 4,4 $shape" -resize 17x18\! "${jpeg[@]}" "$out/$file"
}
window_button minimize_normal.jpg "$strip" "$glyph" minimize
window_button minimize_hover.jpg "$glyph_hover_bg" "$glyph_hover" minimize
window_button close_normal.jpg "$strip" "$glyph" close
window_button close_hover.jpg "$glyph_hover_bg" "$glyph_hover" close

# ---- push buttons ----------------------------------------------------------------------------------------------
# push_button FILE W H TOP BOTTOM BORDER GLYPH_DRAW GLYPH_W TEXT
# A rounded face with a soft vertical gradient, the glyph and the text centred together as one group.
push_button() {
  local file=$1 w=$2 h=$3 top=$4 bottom=$5 border=$6 glyph_draw=$7 glyph_w=$8 text=$9
  local pt=13 gap=5
  local text_w
  text_w=$(im -font "$font" -pointsize "$pt" "label:$text" -trim -format '%w' info:)
  local gx=$(( (w - glyph_w - gap - text_w) / 2 ))
  local tx=$(( gx + glyph_w + gap ))
  local gy=$(( h / 2 ))
  im -size "${w}x${h}" "xc:$panel" \
     \( -size "${w}x${h}" "gradient:$top-$bottom" \) \
     \( -size "${w}x${h}" xc:black -fill white -draw "roundrectangle 0,0 $((w-1)),$((h-1)) 4,4" \) \
     -composite \
     -fill none -stroke "$border" -strokewidth 1 \
     -draw "roundrectangle 0.5,0.5 $((w-1)).5,$((h-1)).5 4,4" \
     -draw "translate $gx,$gy $glyph_draw" \
     -stroke none -font "$font" -pointsize "$pt" -fill "$ink" -stroke "$ink" -strokewidth 0.3 \
     -gravity West -annotate "+${tx}+0" "$text" \
     "${jpeg[@]}" "$out/$file"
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
push_button cancel_normal.jpg 88 28 'rgb(252,253,251)' 'rgb(214,224,214)' 'rgb(136,156,136)' \
  "$(bin_glyph "$bin_ink")" 12 '选择撤销'
push_button cancel_hover.jpg 88 28 'rgb(255,255,255)' 'rgb(226,240,224)' 'rgb(86,130,90)' \
  "$(bin_glyph "$bin_ink")" 12 '选择撤销'
push_button execute_normal.jpg 85 30 'rgb(252,253,251)' 'rgb(214,224,214)' 'rgb(136,156,136)' \
  "$(arrow_glyph "$arrow_ink")" 10 '执行操作'
push_button execute_hover.jpg 85 30 'rgb(255,255,255)' 'rgb(226,240,224)' 'rgb(86,130,90)' \
  "$(arrow_glyph "$arrow_ink")" 10 '执行操作'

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

# Small strip icon: the 16 px clock centred on a 21x16 transparent canvas, written as a 32-bit BMP with alpha.
# Transparent pixels carry the strip's icon-spot colour, so it also looks right where alpha is ignored.
im -size 21x16 xc:none "$work/icon-16.png" -gravity center -composite \
   -background "$strip_icon_bg" -alpha background \
   -define bmp:format=bmp4 "$out/strip_icon.bmp"

# ---- check what was written ------------------------------------------------------------------------------------
expect=(
  title_strip.jpg:436x21 timed_mode.jpg:72x29 countdown_mode.jpg:93x33 settings_heading.jpg:408x36
  set_label.jpg:46x26 hour_unit.jpg:31x27 minute_unit.jpg:27x26 second_unit.jpg:68x24
  hourly_chime.jpg:72x29 half_hour_chime.jpg:65x32 notice_strip.jpg:408x32
  cancel_normal.jpg:88x28 cancel_hover.jpg:88x28 execute_normal.jpg:85x30 execute_hover.jpg:85x30
  minimize_normal.jpg:17x18 minimize_hover.jpg:17x18 close_normal.jpg:17x18 close_hover.jpg:17x18
  strip_icon.bmp:21x16
)
fail=0
for e in "${expect[@]}"; do
  f=${e%%:*} want=${e#*:}
  got=$(imid -format '%wx%h' "$out/$f")
  [ "$got" = "$want" ] || { echo "make-artwork: $f is $got, want $want" >&2; fail=1; }
done
u8() { od -An -tu1 -j"$2" -N1 "$1" | tr -d ' '; }
u16() { od -An -tu2 --endian=little -j"$2" -N2 "$1" | tr -d ' '; }
[ "$(u8 "$out/strip_icon.bmp" 28)" = 32 ] || { echo "make-artwork: strip_icon.bmp is not 32 bits per pixel" >&2; fail=1; }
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
