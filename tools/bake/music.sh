#!/bin/sh
# Bakes one score into a seamless loop:  music.sh assets/music/Symbol.abc OUT.ogg
# A score has one tempo, and all its voices end together on a beat.
set -eu
[ $# -eq 2 ] || { echo "usage: music.sh SCORE.abc OUT.ogg" >&2; exit 2; }
source=$1
out=$2
. "$(dirname "$0")/audio.sh"

loudness=-17 # LUFS
ceiling=-6   # dB, give or take the sharpest attacks; what lies above is left to the effects

play_score

# The written length in samples. abc2midi ends each track a few ticks after its last bar.
length=$(mftext "$scratch/score.mid" | awk -F'[= ]+' -v rate=$rate '
    /^Header/ { division = $NF }
    /^Track start/ { sounds = 0 }
    /Tempo, / { if (tempo && tempo != $NF) fault = "the tempo changes"; tempo = $NF }
    /Note on/ { sounds = 1 }
    /end of track/ && sounds {
        end = int($2 / division + 0.5)
        if (beats && beats != end) fault = "one voice lasts " beats " beats and another " end
        beats = end
    }
    END {
        if (!beats) fault = "no note sounds"
        if (fault) { print fault; exit 1 }
        printf "%.0f", beats * tempo / 1e6 * rate
    }') || fail "$length"

# What rings on after the last bar is laid over the first, as it would be if the band played on.
process "$scratch/score.sox" "$scratch/body.sox" trim 0 "${length}s"
process "$scratch/score.sox" "$scratch/tail.sox" trim "${length}s"
process -m -v 1 "$scratch/body.sox" -v 1 "$scratch/tail.sox" "$scratch/loop.sox" trim 0 "${length}s"

# The limiter has a memory, so it gets a run-up of the loop's last second and runs on into its first.
# It works 12 dB down, where nothing can clip before it is caught.
gain=$(calc "$loudness - 12 - ($(measure integrated "$scratch/loop.sox"))")
knee=$((ceiling - 12 - 2))
process "$scratch/loop.sox" -C 5 "$scratch/loop.ogg" repeat 2 trim "$((length - rate))s" "$((length + 2 * rate))s" \
    gain "$gain" compand 0.0005,0.08 "-90,-90,$knee,$knee,0,$((knee + 1))" 0 -90 0.003 gain 12 trim "${rate}s" "${length}s"
mv "$scratch/loop.ogg" "$out"
