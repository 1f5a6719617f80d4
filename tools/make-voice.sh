#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# Makes your own voice for the spoken time: the 19 clips the announcement plays, recorded with the
# microphone or converted from recordings you already have, as files the program plays in place of its
# built-in voice.
#
#   tools/make-voice.sh --record [--out DIR] [NAME...]   record each clip (all 19, or the NAMEs given)
#   tools/make-voice.sh [--out DIR] SOURCE...            convert recordings: files named as the clips
#                                                        (digit_3.flac, hour_word.m4a, ...) in any format
#                                                        sox reads, or folders holding such files
#   tools/make-voice.sh --help                           this text and the word each file must say
#
# Options:
#   --out DIR    where the clips go; by default the program's voice folder,
#                ${XDG_DATA_HOME:-~/.local/share}/io.github.kestu.Vintaro/voice
#   --no-fit     keep each clip's natural length; by default a clip longer than the time before the next
#                word of the announcement starts is sped up (pitch kept) so its end is not cut off
#
# Each clip is written as the program wants it: WAV, 16-bit PCM, mono, 22050 Hz, silence trimmed at both
# ends, normalised to -1 dBFS, at most 10 seconds. Clips you leave out keep the built-in voice. The
# program picks up a new or changed clip the next time it speaks it. Needs sox (and for --record its
# PulseAudio or ALSA input; tools/install-deps.sh assets installs them).
set -euo pipefail
export LC_ALL=C.UTF-8

# name | what it says | seconds until the next word starts (the last word has the clip's whole 10 s)
clips=(
  "intro_a|提示音 (the chime before the words: a short tone, or the word said)|0.5"
  "intro_b|现在时间|2.0"
  "digit_0|零|0.5"
  "digit_1|一|0.5"
  "digit_2|二|0.5"
  "digit_3|三|0.5"
  "digit_4|四|0.5"
  "digit_5|五|0.5"
  "digit_6|六|0.5"
  "digit_7|七|0.5"
  "digit_8|八|0.5"
  "digit_9|九|0.5"
  "tens_1|十|0.8"
  "tens_2|二十|1.0"
  "tens_3|三十|1.0"
  "tens_4|四十|1.0"
  "tens_5|五十|1.0"
  "hour_word|点|0.5"
  "minute_word|分|10"
)

usage() {
  sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'
  echo "The files and what each must say (13:05 is read 提示音, 现在时间, 十 三 点 零 五 分):"
  for entry in "${clips[@]}"; do
    IFS='|' read -r name says _ <<<"$entry"
    printf '  %-16s %s\n' "$name.wav" "$says"
  done
}

die() { echo "make-voice: $*" >&2; exit 1; }

record=0
fit=1
out="${XDG_DATA_HOME:-$HOME/.local/share}/io.github.kestu.Vintaro/voice"
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --record) record=1 ;;
    --no-fit) fit=0 ;;
    --out) [ $# -ge 2 ] || die "--out needs a folder"; out="$2"; shift ;;
    --out=*) out="${1#--out=}" ;;
    -*) echo "make-voice: unknown option: $1" >&2; usage >&2; exit 2 ;;
    *) args+=("$1") ;;
  esac
  shift
done

tools=(sox soxi)
[ "$record" -eq 1 ] && tools+=(rec)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || die "$tool not found (install sox: tools/install-deps.sh assets)"
done

# The clip's entry, or nothing when NAME is not one of the 19.
entry_of() {
  local entry
  for entry in "${clips[@]}"; do
    [ "${entry%%|*}" = "$1" ] && { echo "$entry"; return 0; }
  done
  return 1
}

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Trim quieter than 1% (-40 dB): a microphone's room noise stays under it, speech does not.
trim_fx=(silence 1 0.02 1% reverse silence 1 0.02 1% reverse)
fade_fx=(fade q 0.005 reverse fade q 0.005 reverse)
out_fmt=(-t wav -e signed-integer -b 16 -c 1 -r 22050)

failed=0
# Converts the recording SRC into the clip NAME in $out, and prints a line about it.
convert() {
  local src="$1" name="$2" entry says slot trimmed factor dest
  entry="$(entry_of "$name")"
  IFS='|' read -r _ says slot <<<"$entry"
  if ! sox -V1 "$src" -c 1 -b 16 "$tmp/$name.trim.wav" "${trim_fx[@]}"; then
    echo "make-voice: $src: sox cannot read it" >&2; failed=1; return
  fi
  trimmed="$(soxi -D "$tmp/$name.trim.wav")"
  if awk -v d="$trimmed" 'BEGIN { exit !(d < 0.05) }'; then
    echo "make-voice: $src: nothing louder than silence in it; $name.wav not written" >&2; failed=1; return
  fi
  local tempo_fx=()
  factor=""
  if [ "$fit" -eq 1 ]; then
    factor="$(awk -v d="$trimmed" -v s="$slot" 'BEGIN { t = 0.9 * s; if (d > t) printf "%.3f", d / t + 0.005 }')"
    [ -n "$factor" ] && tempo_fx=(tempo -s "$factor")
  fi
  # gain first: resampling a recording close to full scale would clip
  sox -V1 "$tmp/$name.trim.wav" "${out_fmt[@]}" "$tmp/$name.wav" \
    gain -n -6 ${tempo_fx[@]+"${tempo_fx[@]}"} rate -v 22050 norm -1 "${fade_fx[@]}" trim 0 10
  # Written beside the clip and renamed over it, so the program never reads half a file.
  mkdir -p "$out"
  dest="$out/$name.wav"
  cp "$tmp/$name.wav" "$out/.$name.wav.part"
  mv -f "$out/.$name.wav.part" "$dest"
  local length note=""
  length="$(soxi -D "$dest")"
  [ -n "$factor" ] && note=" (sped up $factor times to fit)"
  if [ "$fit" -eq 0 ] && awk -v d="$length" -v s="$slot" 'BEGIN { exit !(d > s) }'; then
    note=" (longer than the ${slot} s before the next word: its end is cut off)"
  fi
  printf '%-16s %6.2f s  %s%s\n' "$name.wav" "$length" "${says%% (*}" "$note"
}

if [ "$record" -eq 1 ]; then
  names=("${args[@]+"${args[@]}"}")
  if [ ${#names[@]} -eq 0 ]; then
    for entry in "${clips[@]}"; do names+=("${entry%%|*}"); done
  fi
  for name in "${names[@]}"; do
    name="${name%.wav}"
    entry_of "$name" >/dev/null || die "no clip is named $name (see --help)"
  done
  echo "Recording ${#names[@]} clips into $out. For each: press Enter, say it, then stay quiet for a second."
  for name in "${names[@]}"; do
    name="${name%.wav}"
    IFS='|' read -r _ says _ <<<"$(entry_of "$name")"
    read -r -p "$name.wav: say ${says} [Enter] " _ </dev/tty
    # Starts at the first sound, stops after a second of quiet (or 12 seconds).
    rec -q -V1 -c 1 "$tmp/$name.rec.wav" silence 1 0.05 1% 1 1.0 1% trim 0 12
    convert "$tmp/$name.rec.wav" "$name"
  done
else
  [ ${#args[@]} -gt 0 ] || { usage >&2; exit 2; }
  found=0
  for source in "${args[@]}"; do
    if [ -d "$source" ]; then
      for file in "$source"/*; do
        [ -f "$file" ] || continue
        base="$(basename "$file")"
        name="${base%.*}"
        entry_of "$name" >/dev/null || continue
        convert "$file" "$name"; found=$((found + 1))
      done
    elif [ -f "$source" ]; then
      base="$(basename "$source")"
      name="${base%.*}"
      entry_of "$name" >/dev/null || die "$source: name it after its clip, e.g. digit_3.flac (see --help)"
      convert "$source" "$name"; found=$((found + 1))
    else
      die "$source: no such file or folder"
    fi
  done
  [ "$found" -gt 0 ] || die "no recordings named after a clip in: ${args[*]} (see --help)"
fi

[ "$failed" -eq 0 ] || exit 1
echo "The clips are in $out; the program speaks them from the next announcement on."
