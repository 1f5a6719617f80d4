#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# Draws the program icon for the desktop (the hicolor theme) into assets/icons/ with ImageMagick:
# a clock face with the power symbol, in the colours of assets/images/app.ico.
#   tools/make-icons.sh            # writes assets/icons/io.github.kestu.Vintaro-<N>.png
#   tools/make-icons.sh OUT_DIR    # writes somewhere else, e.g. to compare
# 16 and 22 px are drawn pixel by pixel (24 px is the 22 px drawing with a one-pixel margin, as the
# theme's 24 px panel icons usually are); 32 px and up are drawn as shapes whose edges fall on pixel
# boundaries where they can, at eight times the size, and reduced with a box filter.
# The build only uses the committed files; it never runs this.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/assets/icons}
id=io.github.kestu.Vintaro

source "$root/tools/imagemagick.sh"
mkdir -p "$out"

# ---- palette (as in tools/make-artwork.sh) ----------------------------------------------------------------------
ink='60,85,60'        # rim and ticks
face='250,252,248'    # clock face
power='214,84,32'     # power symbol

# ---- small sizes: one character a pixel --------------------------------------------------------------------------
#   .  transparent          R  rim (ink)              r  rim edge, ink at half opacity
#   F  face                 f  between rim and face   P  power symbol          p  between power symbol and face
# grid_png FILE MARGIN < rows: every row as wide as there are rows; MARGIN transparent pixels go all round.
grid_png() {
  local file=$1 margin=$2
  awk -v ink="$ink" -v face="$face" -v power="$power" -v m="$margin" '
    function mix(a, b,   x, y, i, s) {
      split(a, x, ","); split(b, y, ",")
      for (i = 1; i <= 3; i++) s = s (i > 1 ? "," : "") int((x[i] + y[i]) / 2 + 0.5)
      return s
    }
    BEGIN {
      colour["R"] = ink ",255"; colour["r"] = ink ",128"; colour["F"] = face ",255"
      colour["f"] = mix(ink, face) ",255"; colour["P"] = power ",255"; colour["p"] = mix(power, face) ",255"
      colour["."] = "0,0,0,0"
    }
    { row[NR - 1] = $0 }
    END {
      n = NR
      for (y = 0; y < n; y++) {
        if (length(row[y]) != n) { printf "make-icons: row %d is %d wide, not %d\n", y, length(row[y]), n > "/dev/stderr"; exit 1 }
        for (x = 0; x < n; x++) {
          c = substr(row[y], x + 1, 1)
          if (!(c in colour)) { printf "make-icons: unknown pixel \"%s\" in row %d\n", c, y > "/dev/stderr"; exit 1 }
          px[x + m, y + m] = colour[c]
        }
      }
      size = n + 2 * m
      printf "# ImageMagick pixel enumeration: %d,%d,255,srgba\n", size, size
      for (y = 0; y < size; y++)
        for (x = 0; x < size; x++)
          printf "%d,%d: (%s)\n", x, y, ((x, y) in px) ? px[x, y] : "0,0,0,0"
    }' | im txt:- -strip PNG32:"$file"
}

# 16 px: a 2 px rim, the symbol's ring 2 px wide around the centre (8,8), its stem rows 3 to 7;
# the ring opens wider than in the large sizes so a face pixel stays between its ends and the stem.
grid_png "$out/$id-16.png" 0 <<'EOF'
.....rRRRRr.....
...rRRRRRRRRr...
..rRRfFFFFfRRr..
.rRRFFFPPFFFRRr.
.RRFFFFPPFFFFRR.
rRfFFPFPPFPFFfRr
RRFFpPFPPFPpFFRR
RRFFPPFPPFPPFFRR
RRFFPPFFFFPPFFRR
RRFFPPpFFpPPFFRR
rRfFpPPPPPPpFfRr
.RRFFpPPPPpFFRR.
.rRRFFFFFFFFRRr.
..rRRfFFFFfRRr..
...rRRRRRRRRr...
.....rRRRRr.....
EOF

# 22 px: a 2 px rim with ticks at three, six and nine o'clock, the ring of radius 5 around (11,11)
# covering whole columns 5-6 and 15-16 and rows 15-16, the stem rows 4 to 10.
grid_22() {
  cat <<'EOF'
.......rrRRRRrr.......
.....rRRRRRRRRRRr.....
....RRRRfFFFFfRRRR....
...RRRfFFFFFFFFfRRR...
..RRRFFFFFPPFFFFFRRR..
.rRRFFFFFFPPFFFFFFRRr.
.RRfFFFPpFPPFpPFFFfRR.
rRRFFFPPPFPPFPPPFFFRRr
rRfFFpPPFFPPFFPPpFFfRr
RRFFFPPpFFPPFFpPPFFFRR
RRRFFPPFFFPPFFFPPFFRRR
RRRFFPPFFFFFFFFPPFFRRR
RRFFFPPpFFFFFFpPPFFFRR
rRfFFpPPFFFFFFPPpFFfRr
rRRFFFPPPpFFpPPPFFFRRr
.RRfFFFPPPPPPPPFFFfRR.
.rRRFFFFpPPPPpFFFFRRr.
..RRRFFFFFFFFFFFFRRR..
...RRRfFFFFFFFFfRRR...
....RRRRfFRRFfRRRR....
.....rRRRRRRRRRRr.....
.......rrRRRRrr.......
EOF
}
grid_22 | grid_png "$out/$id-22.png" 0
grid_22 | grid_png "$out/$id-24.png" 1

# ---- larger sizes: shapes ----------------------------------------------------------------------------------------
# shape_png SIZE MARGIN RIM SYMBOL_WIDTH SYMBOL_RADIUS GAP STEM_TOP TICKS FILE, lengths in output pixels:
# the rim's outer edge MARGIN from the border; the symbol's ring centred on the icon's centre, open GAP
# degrees at the top, the stem from STEM_TOP down to a little above the centre; TICKS evenly spaced ticks
# (none at twelve, where the stem points), every third one long when there are twelve.
# The ring is a polyline: ImageMagick closes a stroked ellipse arc with a chord.
shape_png() {
  local size=$1 margin=$2 rim=$3 width=$4 radius=$5 gap=$6 stem_top=$7 ticks=$8 file=$9
  local k=8
  local draw
  draw=$(awk -v n="$size" -v m="$margin" -v rim="$rim" -v w="$width" -v r="$radius" -v gap="$gap" \
             -v top="$stem_top" -v t="$ticks" -v k="$k" -v ink="$ink" -v face="$face" -v power="$power" 'BEGIN {
    c = n / 2 * k; R = (n / 2 - m) * k; pi = 3.14159265358979
    # The face with the rim on it: stroke centred on the radius half a rim inside the outer edge.
    printf "fill rgb(%s) stroke rgb(%s) stroke-width %g circle %g,%g %g,%g ", face, ink, rim * k, c, c, c, c - R + rim * k / 2
    # Ticks: from the rim inward by one rim width (short ones half that).
    for (i = 1; i < t; i++) {
      a = i * 2 * pi / t
      long = (t != 12 || i % 3 == 0)
      inner = R - rim * k * (long ? 2 : 1.5); outer = R - rim * k / 2
      printf "stroke-linecap butt stroke-width %g line %g,%g %g,%g ", rim * k * (long ? 0.6 : 0.4), \
        c + inner * sin(a), c - inner * cos(a), c + outer * sin(a), c - outer * cos(a)
    }
    # The symbol: the open ring and the stem, with round ends.
    printf "fill none stroke rgb(%s) stroke-width %g stroke-linecap round stroke-linejoin round polyline", power, w * k
    for (d = gap / 2; d <= 360 - gap / 2 + 0.001; d += 2) {
      a = d * pi / 180
      printf " %.2f,%.2f", c + r * k * sin(a), c - r * k * cos(a)
    }
    printf " line %g,%g %g,%g", c, top * k + w * k / 2, c, c - w * k / 2
  }')
  im -size "$((size * k))x$((size * k))" xc:none -draw "$draw" -filter Box -resize "${size}x${size}" -strip PNG32:"$file"
}
# size margin rim symbol-width symbol-radius gap stem-top ticks
shape_png 32 1 2 2 7 76 6 4 "$out/$id-32.png"
shape_png 48 1 3 4 10 70 7.5 12 "$out/$id-48.png"
shape_png 64 1 4 4 14 68 10 12 "$out/$id-64.png"
shape_png 128 2.5 7 8 27.5 64 19 12 "$out/$id-128.png"
shape_png 256 5 14 18 55 64 38 12 "$out/$id-256.png"

# ---- check what was written --------------------------------------------------------------------------------------
fail=0
for s in 16 22 24 32 48 64 128 256; do
  got=$(imid -format '%wx%h %[channels]' "$out/$id-$s.png")
  case $got in
    "${s}x${s} srgba"*) ;;
    *) echo "make-icons: $id-$s.png is $got, want ${s}x${s} with alpha" >&2; fail=1 ;;
  esac
done
[ "$fail" = 0 ] || exit 1
echo "make-icons: wrote 8 icons to $out"
