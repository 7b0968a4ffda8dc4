#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Synthesises the game's sound effects with sox into assets/sounds/, as short
# 16-bit mono WAV files at 22050 Hz. Nothing here is recorded: every effect is
# made of tones and noise, so the files are ours, under the game's licence.
# The WAV files are kept in the repository; run this again after changing it.
#   tools/make-sounds.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-assets/sounds}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fmt=(-r 22050 -c 1 -b 16)
# A plucked note: NAME SECONDS FREQUENCY [GAIN]
note() { sox -R -n "${fmt[@]}" "$work/$1.wav" synth "$2" pluck "$3" fade q 0.004 "$2" 0.06 gain "${4:--6}"; }
# A soft sine chime with a quick fall: NAME SECONDS FREQUENCY [GAIN]
chime() { sox -R -n "${fmt[@]}" "$work/$1.wav" synth "$2" sine "$3" fade q 0.005 "$2" "$2" gain "${4:--8}"; }
join() { local name=$1; shift; sox -R "${@/#/$work/}" "$out/$name.wav"; }

# A card dealt or turned: a short brush of paper.
sox -R -n "${fmt[@]}" "$out/card.wav" synth 0.06 pinknoise highpass 1800 lowpass 7000 \
  fade q 0.003 0.06 0.05 gain 4
# Cards taken from the Field: two rising chimes.
chime take1 0.07 660.00
chime take2 0.12 987.77
join take take1.wav take2.wav
# Cards snatched from a player: a quick falling swoop.
sox -R -n "${fmt[@]}" "$out/snatch.wav" synth 0.16 sine 1400-380 fade q 0.005 0.16 0.08 gain -7
# Sweets eaten: three bites of low, rough noise.
sox -R -n "${fmt[@]}" "$work/bite.wav" synth 0.07 brownnoise lowpass 900 fade q 0.005 0.07 0.05 gain -5
sox -R -n "${fmt[@]}" "$work/gap.wav" trim 0 0.04
join eat bite.wav gap.wav bite.wav gap.wav bite.wav
# "Treat Me!" called: a bright rising arpeggio.
note call1 0.08 523.25
note call2 0.08 659.25
note call3 0.22 783.99
join call call1.wav call2.wav call3.wav
# The player's turn: a gentle two-note ding.
chime turn1 0.10 880.00 -10
chime turn2 0.22 1174.66 -10
join your-turn turn1.wav turn2.wav
# A game won: a major arpeggio up to the octave.
note win1 0.10 523.25
note win2 0.10 659.25
note win3 0.10 783.99
note win4 0.45 1046.50
join win win1.wav win2.wav win3.wav win4.wav
# A game lost: a slow minor fall.
note loss1 0.18 392.00
note loss2 0.18 311.13
note loss3 0.50 261.63
join loss loss1.wav loss2.wav loss3.wav

