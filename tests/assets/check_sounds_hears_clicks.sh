#!/bin/sh
# Shows that the sound check hears a click at either end of an effect:
#   check_sounds_hears_clicks.sh BUILD_ASSETS_DIR LOUDNESS_METER KINDS
# It checks the baked sounds again with hand-made copies of one effect beside them, each with one sample near
# an end raised to 5,000 of 32,768, a level that the effect itself reaches only later. The copies, and nothing
# else, must fail, each for its click.
set -eu
export LC_ALL=C
[ $# -eq 3 ] || { echo "usage: check_sounds_hears_clicks.sh BUILD_ASSETS_DIR LOUDNESS_METER KINDS" >&2; exit 2; }
assets=$(cd "$1" && pwd) meter=$2 kinds=$(cd "$3" && pwd)
model=WhipCrack
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/assets/sounds" "$scratch/kinds"
ln -s "$assets/music" "$scratch/assets/music"
ln -s "$assets"/sounds/*.wav "$scratch/assets/sounds/"
ln -s "$kinds"/* "$scratch/kinds/"

# spike NAME SAMPLE: a copy of the model with that sample raised, counted from 1 at the start, or from -1 at the
# end. It is of the model's kind.
spike() {
    length=$(soxi -s "$assets/sounds/$model.wav")
    at=$2
    [ "$at" -gt 0 ] || at=$((length + 1 + at))
    sox "$assets/sounds/$model.wav" -t dat - |
        awk -v at="$at" '/^;/ { print; next } ++n == at { $2 = 5000 / 32768 } { print }' |
        sox -t dat - -b 16 "$scratch/assets/sounds/$1.wav"
    ln -s "$kinds/$model.sox" "$scratch/kinds/$1.sox"
    echo "$scratch/assets/sounds/$1.wav: steps out of silence or into it, with a click" >>"$scratch/expected"
}
spike ClickAtTheSecondSample 2
spike ClickAtTheThirdSample 3
spike ClickAtTheThirdSampleFromTheEnd -3
spike ClickAtTheLastSample -1

if "$(dirname "$0")/check_sounds.sh" "$scratch/assets" "$meter" "$scratch/kinds" >"$scratch/said" 2>&1; then
    echo "the check passed every click"
    exit 1
fi
sort "$scratch/expected" >"$scratch/sorted"
sort "$scratch/said" | diff -u "$scratch/sorted" - || { echo "the check said other than the clicks"; exit 1; }
