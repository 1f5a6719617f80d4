#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# Generates the voice clips that the hourly announcement plays, into assets/clips/.
#
#   tools/make-clips.sh                 regenerate all clips
#   tools/make-clips.sh --picture   also draw docs/clips-frequencies.png
#
# Needs espeak-ng and sox (tools/install-deps.sh installs both). The output is
# repeatable: the same tool versions give byte-identical files.
#
# Every clip is a plain PCM WAV: format tag 1, mono, 11025 Hz, signed 16-bit,
# silence trimmed at both ends, normalised to -1 dBFS, 5 ms fades against clicks.
# (16 bits, not 8: the noise floor of 8-bit samples, about -48 dB under full scale,
# is a hiss heard in every quiet stretch of a word.)
# Each clip must end before the pause that follows it in the announcement, so
# each has a maximum length; a clip longer than 90% of it is sped up (sox tempo,
# pitch kept), and the script fails if a finished clip is still over its limit.
#
# The speech is espeak-ng's Mandarin voice fed pinyin with tone numbers
# (cmn-latn-pinyin): Debian's cmn dictionary lacks most of these characters and
# would spell them out instead of reading them.
set -euo pipefail
export LC_ALL=C

usage() { sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'; }

picture=0
for arg in "$@"; do
  case "$arg" in
    --picture) picture=1 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "make-clips: unknown argument: $arg" >&2; usage >&2; exit 2 ;;
  esac
done

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/assets/clips"
voice="cmn-latn-pinyin"
speed="${CLIP_SPEED:-175}"   # espeak-ng words per minute

for tool in espeak-ng sox soxi od; do
  command -v "$tool" >/dev/null || { echo "make-clips: $tool not found (run tools/install-deps.sh)" >&2; exit 1; }
done
espeak-ng --voices=cmn | grep -qw "$voice" \
  || { echo "make-clips: espeak-ng has no voice $voice" >&2; exit 1; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

# name | pinyin (empty: synthesised chime) | what it says | maximum seconds
clips=(
  "intro_a|||0.5"
  "intro_b|xian4 zai4 shi2 jian1|现在时间|2.0"
  "digit_0|ling2|零|0.5"
  "digit_1|yi1|一|0.5"
  "digit_2|er4|二|0.5"
  "digit_3|san1|三|0.5"
  "digit_4|si4|四|0.5"
  "digit_5|wu3|五|0.5"
  "digit_6|liu4|六|0.5"
  "digit_7|qi1|七|0.5"
  "digit_8|ba1|八|0.5"
  "digit_9|jiu3|九|0.5"
  "tens_1|shi2|十|0.8"
  "tens_2|er4 shi2|二十|1.0"
  "tens_3|san1 shi2|三十|1.0"
  "tens_4|si4 shi2|四十|1.0"
  "tens_5|wu3 shi2|五十|1.0"
  "hour_word|dian3|点|0.5"
  "minute_word|fen1|分|0.5"
)

# Writes the raw sound of one clip (any rate, 16-bit) to $2.
raw_clip() {
  local pinyin="$1" dest="$2"
  if [ -z "$pinyin" ]; then
    # Two-tone chime, high then low ("ding-dong"), each tone struck and decaying.
    sox -R -n -r 22050 -c 1 -b 16 "$tmp/tone1.wav" synth 0.19 sine 784 fade h 0.004 0.19 0.15 vol 0.8
    sox -R -n -r 22050 -c 1 -b 16 "$tmp/tone2.wav" synth 0.21 sine 659 fade h 0.004 0.21 0.18 vol 0.8
    sox -R "$tmp/tone1.wav" "$tmp/tone2.wav" "$dest"
  else
    espeak-ng -v "$voice" -s "$speed" -w "$dest" "$pinyin"
  fi
}

# Trim leading and trailing silence, then fade 5 ms in and out.
trim_fx=(silence 1 0.005 0.1% reverse silence 1 0.005 0.1% fade q 0.005 reverse fade q 0.005)
out_fmt=(-t wav -e signed-integer -b 16 -c 1 -r 11025)

# Checks that $1 is a canonical plain-PCM WAV of the clip format from its header
# bytes: 44-byte header, format tag 1 (not WAVE_FORMAT_EXTENSIBLE), data to the end.
check_header() {
  local f="$1" size hdr
  size=$(stat -c %s "$f")
  # RIFF size, WAVE, fmt size, format tag, channels, rate, byte rate, block align, bits
  hdr=$(od -A n -t u4 -j 4 -N 4 "$f"; od -A n -c -j 8 -N 4 "$f"; od -A n -t u4 -j 16 -N 4 "$f"
        od -A n -t u2 -j 20 -N 4 "$f"; od -A n -t u4 -j 24 -N 8 "$f"; od -A n -t u2 -j 32 -N 4 "$f"
        od -A n -c -j 36 -N 4 "$f"; od -A n -t u4 -j 40 -N 4 "$f")
  hdr=$(tr -s ' \n' ' ' <<<"$hdr" | sed 's/^ //; s/ $//')   # one line, single spaces
  local want="$((size - 8)) W A V E 16 1 1 11025 22050 2 16 d a t a $((size - 44))"
  if [ "$hdr" != "$want" ]; then
    echo "make-clips: $f: unexpected WAV header: [$hdr], want [$want]" >&2
    return 1
  fi
  soxi "$f" | grep -q 'Sample Encoding: 16-bit Signed Integer PCM' \
    || { echo "make-clips: $f: not signed 16-bit PCM" >&2; return 1; }
}

# Largest absolute sample of $1 on sox's -1..1 scale.
peak() {
  sox "$1" -n stat 2>&1 | awk '
    /^Maximum amplitude/ { a = $3 < 0 ? -$3 : $3 }
    /^Minimum amplitude/ { b = $3 < 0 ? -$3 : $3 }
    END { print (a > b ? a : b) }'
}

failed=0
printf '%-12s %8s %6s %6s  %s\n' clip seconds limit peak says
for entry in "${clips[@]}"; do
  IFS='|' read -r name pinyin says limit <<<"$entry"
  raw="$tmp/$name.raw.wav"
  dest="$out/$name.wav"
  raw_clip "$pinyin" "$raw"

  # Length once trimmed decides whether the clip has to be sped up.
  sox -R "$raw" "$tmp/$name.trim.wav" "${trim_fx[@]}"
  trimmed=$(soxi -D "$tmp/$name.trim.wav")
  tempo_fx=()
  factor=$(awk -v d="$trimmed" -v l="$limit" 'BEGIN { t = 0.9 * l; if (d > t) printf "%.3f", d / t + 0.005 }')
  [ -n "$factor" ] && tempo_fx=(tempo -s "$factor")

  # gain first: espeak-ng speaks close to full scale and resampling would clip.
  # 16-bit samples never leave an odd byte count, so the file is exactly header + data.
  sox -R "$raw" "${out_fmt[@]}" "$dest" "${trim_fx[@]}" gain -n -6 ${tempo_fx[@]+"${tempo_fx[@]}"} rate -v 11025 norm -1

  dur=$(soxi -D "$dest")
  pk=$(peak "$dest")
  printf '%-12s %8.3f %6.1f %6.3f  %s%s\n' "$name" "$dur" "$limit" "$pk" "${says:-chime}" \
    "${factor:+ (sped up, tempo $factor)}"
  check_header "$dest" || failed=1
  if awk -v d="$dur" -v l="$limit" 'BEGIN { exit !(d > l) }'; then
    echo "make-clips: $name.wav is ${dur}s, longer than its limit of ${limit}s" >&2; failed=1
  fi
  if awk -v d="$dur" 'BEGIN { exit !(d < 0.1) }'; then
    echo "make-clips: $name.wav is only ${dur}s: nothing was spoken?" >&2; failed=1
  fi
  if awk -v p="$pk" 'BEGIN { exit !(p >= 0.98 || p < 0.5) }'; then
    echo "make-clips: $name.wav peaks at $pk (clipped or far too quiet)" >&2; failed=1
  fi
done

if [ "$failed" -ne 0 ]; then
  echo "make-clips: FAILED, see above" >&2
  exit 1
fi

if [ "$picture" -eq 1 ]; then
  # All clips in announcement order with 0.25 s gaps, one picture.
  sox -R -D -n "${out_fmt[@]}" "$tmp/gap.wav" trim 0 0.25
  parts=()
  for entry in "${clips[@]}"; do
    parts+=("$out/${entry%%|*}.wav" "$tmp/gap.wav")
  done
  mkdir -p "$root/docs"
  sox -R "${parts[@]}" -n spectrogram -x 1600 -y 257 -z 80 \
    -t "assets/clips in order: intro_a intro_b digit_0-9 tens_1-5 hour_word minute_word" \
    -o "$root/docs/clips-frequencies.png"
  echo "wrote docs/clips-frequencies.png"
fi
echo "wrote ${#clips[@]} clips to assets/clips/"
