#!/usr/bin/env bash
# Makes the game's sounds with sox into content/sounds/: short mono 22050 Hz Ogg Vorbis clips, each
# its own kind of sound, two jingles and a soft koto-like background loop in the in-scale
# (miyako-bushi) of Japanese folk music. Every clip starts and ends softly and is levelled to the
# same loudness (the loop quieter), never above -2 dBFS before encoding. `sox -R` seeds the noise
# and the plucked strings, so a run makes the same files again. Run again after a change here; the
# files are committed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh sounds
out=content/sounds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

RATE=22050
FORMAT=(-r "$RATE" -c 1 -e floating-point -b 32)  # pieces: float, so mixing never clips
QUALITY=4          # Vorbis quality: clean at this rate and still small
LOUD=-13           # loudest 20 ms of a clip, dBFS RMS
PEAK=-2            # highest sample after levelling, dBFS; leaves room for the encoder

calc() { awk "BEGIN { print $* }"; }
samples() { awk "BEGIN { printf \"%ds\", int(($1) * $RATE + 0.5) }"; }

# tone PIECE SECONDS SYNTH-ARGS... : one synth stage per argument, cascaded (later ones say mix,
# amod or fmod), made well under full scale so that mixes and reverb never clip.
tone() {
  local piece=$1 seconds=$2
  shift 2
  local stages=()
  for synth_args in "$@"; do
    # shellcheck disable=SC2206
    stages+=(synth "$seconds" $synth_args)
  done
  sox -R -n "${FORMAT[@]}" "$work/$piece.wav" "${stages[@]}" gain -18
}
# decay SECONDS DB : the synth arguments of an amplitude envelope that falls DB over SECONDS.
decay() { echo "exp amod $(calc "1 / $1") 0 0 0 $(calc "$2 / 2")"; }
# shape PIECE EFFECTS... : runs sox effects on a piece in place.
shape() {
  local piece=$1
  shift
  sox -R "$work/$piece.wav" "${FORMAT[@]}" "$work/$piece.tmp.wav" "$@"
  mv "$work/$piece.tmp.wav" "$work/$piece.wav"
}
# mix PIECE PART@SECONDS[*GAIN]... : the parts laid over each other, each starting at its time.
mix() {
  local piece=$1 inputs=()
  shift
  for part in "$@"; do
    local name=${part%%@*} rest=${part#*@}
    local at=${rest%%\**} gain=1
    [[ $rest == *\** ]] && gain=${rest#*\*}
    sox -R "$work/$name.wav" "${FORMAT[@]}" "$work/$piece.$name.$at.wav" pad "$(samples "$at")" 0
    inputs+=(-v "$gain" "$work/$piece.$name.$at.wav")
  done
  sox -R -m "${inputs[@]}" "${FORMAT[@]}" "$work/$piece.wav"
}
# level PIECE LOUDNESS : gain that brings the loudest 20 ms to LOUDNESS, held under PEAK.
level() {
  local piece=$1 loud=$2 stats
  stats=$(sox "$work/$piece.wav" -n stats -w 0.02 2>&1)
  local rms peak
  rms=$(awk '/^RMS Pk dB/ { print $4 }' <<<"$stats")
  peak=$(awk '/^Pk lev dB/ { print $4 }' <<<"$stats")
  calc "($loud - $rms < $PEAK - $peak) ? $loud - $rms : $PEAK - $peak"
}
# finish NAME LOUDNESS : takes any DC off the piece NAME, levels it and writes
# content/sounds/NAME.ogg.
finish() {
  local name=$1
  shape "$name" highpass 30
  sox -R "$work/$name.wav" -r "$RATE" -c 1 -C "$QUALITY" "$out/$name.ogg" gain "$(level "$@")"
}
# pluck PIECE NOTE SECONDS : a plucked string that rings out and ends in silence.
pluck() {
  tone "$1" "$3" "pluck $2 0 0 60 30 90"
  shape "$1" fade q 0.003 -0 "$(calc "$3 * 0.5")"
}
# bell PIECE FREQUENCY SECONDS : a small bell, its partials out of tune as a bell's are.
# The upper partials are softer and die sooner, so the bell rings on its own note.
bell() {
  local f=$2
  tone "$1.p1" "$3" "sine $f" "$(decay "$3" 50)"
  tone "$1.p2" "$3" "sine $(calc "$f * 2.76")" "$(decay "$3" 80)"
  tone "$1.p3" "$3" "sine $(calc "$f * 5.4")" "$(decay "$3" 120)"
  mix "$1" "$1.p1@0" "$1.p2@0*0.4" "$1.p3@0*0.15"
  shape "$1" lowpass 9000 fade q 0.002 -0 0.05
}
# knock PIECE LOW HIGH SECONDS : a hit on wood, a hollow low body under a dry attack.
knock() {
  tone "$1.body" "$4" "sine $2" "sine mix $3" "$(decay "$4" 55)"
  tone "$1.hit" 0.02 "brownnoise" "$(decay 0.02 40)"
  shape "$1.hit" bandpass 1500 1.2q
  mix "$1" "$1.body@0" "$1.hit@0*0.8"
  shape "$1" lowpass 2500 fade q 0.001 -0 0.02
}
# koto PIECE NOTE SECONDS : the koto's voice, a bright pluck with its octave ringing on top.
koto() {
  pluck "$1.string" "$2" "$3"
  tone "$1.edge" 0.25 "sine ${2%?}$((${2: -1} + 1))" "$(decay 0.25 40)"
  shape "$1.edge" fade q 0.002 -0 0.05
  mix "$1" "$1.string@0" "$1.edge@0*0.3"
  shape "$1" lowpass 3500
}

# --- Taps and touches ---

# A soft tap on a paper-covered button.
make_click() {
  tone click.tone 0.06 "sine 1500" "sine mix 2300" "$(decay 0.06 60)"
  tone click.tap 0.01 "pinknoise" "$(decay 0.01 30)"
  mix click click.tone@0 click.tap@0*0.5
  shape click lowpass 5000 fade q 0.001 -0 0.02
}

# A tap that changed nothing: one soft, low wooden tok, quieter and duller than a click.
make_nudge() {
  knock nudge 260 620 0.09
  shape nudge lowpass 1800 fade q 0.002 -0 0.04
}

# Two knocks on wood.
make_knock() {
  knock knock.one 190 520 0.14
  mix knock knock.one@0 knock.one@0.16*0.8
  shape knock pad 0 0.05
}

# Paper: a quick dry crinkle.
make_paper() {
  tone paper 0.35 "pinknoise" "sine amod 31" "sine amod 47"
  shape paper highpass 2200 lowpass 8000 fade h 0.03 -0 0.18
}

# A book page turned: a soft swish that ends in the page lying down.
make_book() {
  tone book.swish 0.3 "pinknoise"
  shape book.swish highpass 700 lowpass 4000 fade h 0.18 -0 0.1
  tone book.flap 0.08 "brownnoise" "$(decay 0.08 40)"
  shape book.flap bandpass 900 1q fade q 0.002 -0 0.04
  mix book book.swish@0 book.flap@0.24*0.9
}

# A cushion pushed or set down: a soft low thump with a little cloth.
make_cushion() {
  tone cushion.thump 0.3 "sine 160:90" "$(decay 0.3 50)"
  tone cushion.cloth 0.3 "brownnoise" "$(decay 0.3 40)"
  shape cushion.cloth lowpass 900
  tone cushion.rustle 0.15 "pinknoise"
  shape cushion.rustle highpass 1500 lowpass 5000 fade h 0.04 -0 0.1
  mix cushion cushion.thump@0.02 cushion.cloth@0*0.7 cushion.rustle@0*0.2
  shape cushion fade q 0.01 -0 0.08
}

# --- Doors and locks ---

# A sliding door on its wooden track: a rumble that swells and settles against the post.
make_slide() {
  tone slide.run 0.7 "brownnoise"
  shape slide.run lowpass 1400 highpass 180 tremolo 11 30 fade h 0.15 -0 0.25
  knock slide.stop 140 330 0.12
  mix slide slide.run@0 slide.stop@0.62*0.5
}

# An old door creaking on its hinge: a slow stick-slip squeal.
make_creak() {
  tone creak 0.9 "sine 5" "square fmod 55:38 0 0 6"
  shape creak bandpass 900 4q bandpass 1700 3q gain 12 fade h 0.12 -0 0.3
}

# A lock opens: its latch clicks, then two bright bells a fifth apart.
make_unlock() {
  knock unlock.latch 900 2700 0.05
  bell unlock.bell1 880 0.5
  bell unlock.bell2 1318.5 0.8
  mix unlock unlock.latch@0 unlock.latch@0.07*0.7 unlock.bell1@0.12*0.6 unlock.bell2@0.3*0.6
  shape unlock pad 0 0.4 reverb 30 50 60
  shape unlock fade q 0 -0 0.25
}

# The way out opens: a heavy bolt, then bells climbing to the octave.
make_final_unlock() {
  knock final.bolt 120 310 0.25
  knock final.latch 900 2700 0.05
  bell final.bell1 659.3 1.0
  bell final.bell2 880 1.0
  bell final.bell3 987.8 1.0
  bell final.bell4 1318.5 1.4
  mix final_unlock final.latch@0 final.bolt@0.06 final.bell1@0.35*0.5 final.bell2@0.55*0.5 \
    final.bell3@0.75*0.5 final.bell4@0.95*0.6
  shape final_unlock pad 0 0.3 reverb 50 50 80
  shape final_unlock fade q 0 -0 0.5
}

# --- Things used ---

# An item picked up: a quick rising figure on the koto with a bell above.
make_get() {
  koto get.n1 G5 0.4
  koto get.n2 B5 0.4
  koto get.n3 D6 0.7
  bell get.bell 2349.3 0.5
  mix get get.n1@0 get.n2@0.09 get.n3@0.18 get.bell@0.18*0.25
  shape get pad 0 0.3 reverb 20
  shape get fade q 0 -0 0.3
}

# A match struck and a flame catching: a short scratch, then a soft roar with crackles.
make_fire() {
  tone fire.strike 0.12 "whitenoise" "$(decay 0.12 30)"
  shape fire.strike highpass 2500 fade h 0.01 -0 0.06
  tone fire.roar 1.1 "brownnoise"
  shape fire.roar lowpass 1200 tremolo 3 40 tremolo 7 30 fade h 0.3 -0 0.45
  tone fire.pop 0.012 "whitenoise" "$(decay 0.012 40)"
  shape fire.pop bandpass 2500 1q
  local pops=()
  for at in 0.22 0.35 0.41 0.58 0.66 0.8 0.93; do pops+=("fire.pop@$at*0.5"); done
  mix fire fire.strike@0*0.6 fire.roar@0.06 "${pops[@]}"
}

# Water drawn from the well: a splash in the bucket and drops ringing in the shaft.
make_water() {
  tone water.splash 0.4 "pinknoise" "$(decay 0.4 40)"
  shape water.splash lowpass 2200 fade h 0.03 -0 0.2
  tone water.drop 0.09 "sine 650/1500" "$(decay 0.09 45)"
  shape water.drop fade q 0.002 -0 0.04
  mix water water.splash@0 water.drop@0.12*0.7 water.drop@0.31*0.5 water.drop@0.47*0.6 \
    water.drop@0.66*0.35
  shape water pad 0 0.4 reverb 60 50 70
  shape water fade q 0 -0 0.3
}

# Sake poured from the flask: the glugs of its narrow neck over a thin stream.
make_sake() {
  tone sake.stream 0.95 "pinknoise"
  shape sake.stream bandpass 2600 1.5q fade h 0.08 -0 0.3
  local glugs=() freq at=0
  for freq in 420 470 440 500 460 520; do
    tone "sake.glug$freq" 0.08 "sine $freq/$((freq * 2))" "$(decay 0.08 40)"
    shape "sake.glug$freq" fade q 0.004 -0 0.03
    glugs+=("sake.glug$freq@$at*0.8")
    at=$(calc "$at + 0.13")
  done
  mix sake sake.stream@0*0.25 "${glugs[@]}"
}

# A bolt or a screw turned: the tool's ratchet ticking round.
make_screw() {
  tone screw.tick 0.03 "sine 2900" "sine mix 4300" "$(decay 0.03 45)"
  shape screw.tick fade q 0.0008 -0 0.005
  tone screw.grind 0.75 "brownnoise"
  shape screw.grind bandpass 1200 2q tremolo 11 60 fade h 0.05 -0 0.2
  local ticks=()
  for at in 0 0.09 0.18 0.27 0.36 0.45 0.54 0.63; do ticks+=("screw.tick@$at"); done
  mix screw screw.grind@0*0.5 "${ticks[@]}"
}

# --- Jingles and music ---

# The start jingle: two taiko beats and a quick rising phrase in the yo scale (D E G A B).
make_start() {
  knock start.taiko 75 150 0.4
  local phrase=(D5 E5 G5 A5) parts=() at=0.5
  for n in "${phrase[@]}"; do
    koto "start.$n" "$n" 0.5
    parts+=("start.$n@$at")
    at=$(calc "$at + 0.12")
  done
  koto start.end D6 1.2
  koto start.fifth A5 1.2
  bell start.bell 1174.7 1.2
  mix start start.taiko@0 start.taiko@0.25*0.8 "${parts[@]}" start.end@1.0 start.fifth@1.0*0.6 \
    start.bell@1.0*0.3
  shape start pad 0 0.5 reverb 35
  shape start fade q 0 -0 0.5
}

# The clear jingle: a bright phrase climbing to a held chord with bells over it.
make_clear() {
  local phrase=(G5:0 A5:0.2 B5:0.4 D6:0.6 B5:0.9 D6:1.1 E6:1.3) parts=()
  for step in "${phrase[@]}"; do
    koto "clear.${step%%:*}" "${step%%:*}" 0.7
    parts+=("clear.${step%%:*}@${step#*:}")
  done
  koto clear.top D6 2.0
  koto clear.mid A5 2.0
  koto clear.low D5 2.0
  bell clear.bell1 2349.3 1.5
  bell clear.bell2 1760 1.5
  mix clear "${parts[@]}" clear.top@1.7 clear.mid@1.7*0.6 clear.low@1.7*0.6 \
    clear.bell1@1.7*0.25 clear.bell2@1.95*0.2
  shape clear pad 0 0.8 reverb 45
  shape clear fade q 0 -0 0.8
}

# Background music: a slow koto phrase in the in-scale (E F A B C), thirty-two 0.8 s beats in four
# lines of eight, the low string marking each line. Each note rings past its beat; what rings past
# the end of the phrase is laid over its start, so the loop joins without a seam and lasts exactly
# the thirty-two beats.
BEAT=0.8
LOOP_BEATS=32
# NOTE:HALF-BEAT[:GAIN] : each note starts on a half-beat of the phrase.
BGM_NOTES=(
  E3:0:0.6 E4:0 B4:2 A4:4 B4:6 C5:8 B4:9:0.8 A4:10 F4:12 E4:14:0.8
  A3:16:0.6 A4:16 B4:18 C5:20 E5:22 C5:24 B4:26 A4:28
  F3:32:0.6 F4:32 A4:34 B4:36 C5:38 B4:40 A4:41:0.8 F4:42 E4:44
  E3:48:0.6 B3:48:0.5 E4:48 F4:50 A4:52 B4:54 E4:56:0.8 E5:56:0.7
)
make_bgm() {
  local ring=2.4 length parts=()
  length=$(calc "$BEAT * $LOOP_BEATS")
  for event in "${BGM_NOTES[@]}"; do
    IFS=: read -r note half gain <<<"$event"
    [[ -f $work/bgm.$note.wav ]] || koto "bgm.$note" "$note" "$ring"
    parts+=("bgm.$note@$(calc "$half * $BEAT / 2")*${gain:-1}")
  done
  mix bgm.phrase "${parts[@]}"
  shape bgm.phrase pad 0 "$length" reverb 40 50 60
  shape bgm.phrase trim 0 "$(samples "$length + $ring")"
  sox -R "$work/bgm.phrase.wav" "${FORMAT[@]}" "$work/bgm.head.wav" trim 0 "$(samples "$length")"
  sox -R "$work/bgm.phrase.wav" "${FORMAT[@]}" "$work/bgm.tail.wav" trim "$(samples "$length")"
  mix bgm bgm.head@0 bgm.tail@0
}

# The clips in the order they are made; the music sits under the rest, the nudge under the taps.
# Names given on the command line make only those clips.
SOUNDS=(click knock paper book cushion slide creak unlock final_unlock get fire water sake screw
  start clear bgm nudge)
declare -A LOUDNESS=([bgm]=-21 [nudge]=-19)
(($#)) && SOUNDS=("$@")
for name in "${SOUNDS[@]}"; do
  "make_$name"
  finish "$name" "${LOUDNESS[$name]:-$LOUD}"
done
ls -l "$out"
