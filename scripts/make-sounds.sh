#!/usr/bin/env bash
# Makes the game's sounds with sox into content/sounds/: short mono 22050 Hz Ogg Vorbis clips, each
# its own kind of sound, and a soft koto-like background loop in the in-scale (miyako-bushi) of
# Japanese folk music. Run again after a change here; the files are committed.
#   click  knock  paper  slide  unlock  get  fire  water  clear  bgm
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh sounds
out=content/sounds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

RATE=(-r 22050 -c 1)
QUALITY=(-C 1)  # Vorbis quality 1: small files that still sound clean at this rate

# tone FILE SECONDS SYNTH-ARGS... : a raw piece in the work folder
tone() {
  local file=$1 seconds=$2
  shift 2
  sox -n "${RATE[@]}" "$work/$file.wav" synth "$seconds" "$@"
}
# finish NAME EFFECTS... < pieces named on the command line after --
finish() {
  local name=$1
  shift
  local effects=() pieces=()
  while [[ $1 != -- ]]; do effects+=("$1"); shift; done
  shift
  for piece in "$@"; do pieces+=("$work/$piece.wav"); done
  sox "${pieces[@]}" "${RATE[@]}" "${QUALITY[@]}" "$out/$name.ogg" "${effects[@]}"
}
# note FILE NOTE SECONDS [GAIN] : one plucked string, the koto's voice
note() { tone "$1" "$3" pluck "$2" gain "${4:--3}" fade q 0.002 "$3" "$(awk "BEGIN { print $3 * 0.6 }")"; }
rest() { tone "$1" "$2" sine 0 gain -100; }

# A soft tap on a paper-covered button.
tone click 0.05 sine 1800 sine 2600
finish click fade q 0.001 0.05 0.045 gain -8 -- click

# Two knocks on wood: a hollow low body with a short dry attack.
tone knock1 0.11 sine 190 sine 410
tone knock1n 0.11 brownnoise
sox -m "$work/knock1.wav" "$work/knock1n.wav" "$work/knockhit.wav" lowpass 1200 fade q 0.001 0.11 0.1
rest knockgap 0.09
finish knock gain -3 -- knockhit knockgap knockhit

# Paper: a quick dry rustle.
tone paper 0.35 pinknoise
finish paper highpass 1800 tremolo 23 70 fade q 0.04 0.35 0.2 gain -2 -- paper

# A sliding door on its wooden track: a low rumble that swells and settles.
tone slide 0.8 brownnoise
finish slide lowpass 700 highpass 80 tremolo 11 25 fade h 0.15 0.8 0.3 gain -2 -- slide

# The unlock chime: a click of the lock, then two bright bells a fifth apart.
tone lockclick 0.04 sine 3000
note bell1 A5 0.35
note bell2 E6 0.6
finish unlock gain -6 reverb 30 -- lockclick bell1 bell2

# An item picked up: a quick rising figure.
note get1 C6 0.09
note get2 E6 0.09
note get3 G6 0.3
finish get gain -4 -- get1 get2 get3

# Fire in a brazier: a crackling roar.
tone fire 1.2 brownnoise
tone crackle 1.2 pinknoise
sox -m "$work/fire.wav" "$work/crackle.wav" "$work/firemix.wav" tremolo 13 80
finish fire lowpass 2500 fade h 0.15 1.2 0.4 gain -6 -- firemix

# Water in the well: a few drops falling into a pool.
for i in 1 2 3; do tone "drop$i" 0.12 sine "$((900 + 250 * i))-$((300 + 60 * i))" fade q 0.002 0.12 0.1; done
rest dropgap 0.07
finish water gain -8 reverb 60 -- drop1 dropgap drop3 dropgap dropgap drop2

# The clear jingle: a bright rising phrase in the yo scale ending on a held note.
for n in D5 E5 G5 A5 B5; do note "clear$n" "$n" 0.16; done
note clearEnd D6 1.0
finish clear gain -6 reverb 40 -- clearD5 clearE5 clearG5 clearA5 clearB5 clearEnd

# Background music: a slow koto phrase in the in-scale (E F A B C), sixteen half-second beats that
# loop without a seam; a rest ends the phrase so the repeat breathes.
melody=(E4 B4 A4 F4 E4 - A4 B4 C5 B4 A4 F4 E4 - - -)
pieces=()
for i in "${!melody[@]}"; do
  if [[ ${melody[$i]} == - ]]; then rest "bgm$i" 0.5; else note "bgm$i" "${melody[$i]}" 0.5 -6; fi
  pieces+=("bgm$i")
done
finish bgm lowpass 3000 gain -4 -- "${pieces[@]}"

ls -l "$out"
