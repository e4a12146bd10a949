#!/usr/bin/env bash
# Makes the demo scene's pictures (small SVG cards with a label) and sounds (short sox tones).
# The files are committed; run this again only to change them. Needs sox.
set -euo pipefail
cd "$(dirname "$0")/../content/demo"

card() {  # name width height fill label
  cat >"pictures/$1.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="$2" height="$3" viewBox="0 0 $2 $3">
  <rect x="2" y="2" width="$(($2 - 4))" height="$(($3 - 4))" rx="12" fill="$4" stroke="#3b2a1a" stroke-width="4"/>
  <text x="50%" y="50%" font-family="sans-serif" font-size="$(($3 / 6 > 40 ? 40 : $3 / 6))" fill="#1d140c"
        text-anchor="middle" dominant-baseline="middle">$5</text>
</svg>
SVG
}

card view_a 700 700 "#e8d9b5" "Room: tatami and a bell"
card view_b 700 700 "#c9dcc0" "Garden: a lantern over a chest"
card bell 200 200 "#d9a441" "Bell"
card lantern 220 260 "#f2e6c8" "Lantern"
card chest 260 180 "#8a5a35" "Chest"
card left 160 100 "#f0eadc" "Left"
card right 160 100 "#f0eadc" "Right"
card block 300 100 "#f0eadc" "Block 2 s"

sox -n -r 22050 -c 1 sounds/click.wav synth 0.05 sine 1800 fade 0 0.05 0.04 vol 0.5
sox -n -r 22050 -c 1 sounds/bell.wav synth 0.8 pluck 880 fade 0 0.8 0.7 vol 0.6
