#!/bin/sh
# Checks the baked music and effects:  check_sounds.sh BUILD_ASSETS_DIR LOUDNESS_METER KINDS
# Loudness is measured as ITU-R BS.1770 does, and as the game plays a sound: one channel on both speakers at
# full level. An effect's is its loudest 400 ms.
set -eu
export LC_ALL=C
[ $# -eq 3 ] || { echo "usage: check_sounds.sh BUILD_ASSETS_DIR LOUDNESS_METER KINDS" >&2; exit 2; }
meter=$2 kinds=$3
status=0

# require NAME CONDITION COMPLAINT
require() {
    awk "BEGIN { exit !($2) }" || { echo "$1: $3"; status=1; }
}

# measure LABEL FILE [EFFECT...]: one figure of sox's stats, with silence as -999 dB.
measure() {
    label=$1 file=$2
    shift 2
    sox "$file" -n "$@" stats 2>&1 | awk -v label="$label" '$1 " " $2 == label { print ($4 == "-inf" ? -999 : $4) }'
}

# loudness "FIGURE..." FILE...: figures of the loudness meter (momentary, integrated, peak), in the order
# asked, for the files mixed. The meter works them all out in one pass.
loudness() {
    figures=$1
    shift
    if [ $# -gt 1 ]; then sox -m $(printf -- '-v 1 %s ' "$@") -t f32 -; else sox "$1" -t f32 -; fi |
        "$meter" "$(soxi -r "$1")" "$(soxi -c "$1")" | awk -v figures="$figures" '{
            n = split(figures, wanted)
            for (j = 1; j <= n; ++j)
                for (i = 1; i < NF; i += 2)
                    if ($i == wanted[j]) printf "%s%s", $(i + 1), (j < n ? " " : "\n") }'
}

# Prints the step across the seam over the largest step near it, for the worse channel, and then
# the peak of the loop's last millisecond.
seam() {
    { sox "$1" -t dat - trim -44s; sox "$1" -t dat - trim 0 44s; } | awk '
        function abs(x) { return x < 0 ? -x : x }
        /^;/ { next }
        {
            ++n
            for (c = 2; c <= 3; ++c) {
                step = abs($c - last[c])
                last[c] = $c
                if (n == 45) across[c] = step
                else if (n > 1 && step > near[c]) near[c] = step
                if (n < 45 && abs($c) > ending) ending = abs($c)
            }
        }
        END {
            for (c = 2; c <= 3; ++c) {
                ratio = across[c] / (near[c] + 0.002)
                if (ratio > worst) worst = ratio
            }
            print worst + 0, ending + 0
        }'
}

levels=
for track in "$1"/music/*.ogg; do
    [ -e "$track" ] || { echo "no music in $1"; exit 1; }
    seconds=$(soxi -D "$track")
    figures=$(loudness "peak integrated" "$track")
    peak=${figures% *}
    joint=$(seam "$track")
    levels="$levels ${figures#* }"
    require "$track" "$seconds >= 45" "lasts only $seconds s"
    require "$track" "$peak < -3" "peaks at $peak dB"
    require "$track" "${joint% *} < 2" "jumps where it loops"
    require "$track" "${joint#* } > 0.001" "falls silent before it loops"
done
quietest=$(printf '%s\n' $levels | sort -n | head -n 1)
loudest=$(printf '%s\n' $levels | sort -n | tail -n 1)
music=$(printf '%s\n' $levels | awk '{ sum += $1 } END { printf "%.1f", sum / NR }')
require "$1/music" "($loudest) - ($quietest) <= 1" "the tracks range from $quietest to $loudest LUFS"

# ends FILE: prints how far the first and last millisecond of the sound stand over a fade from and to silence,
# the straight line from nothing to the sound's own peak across that millisecond; any sample that steps out of
# silence above it is a click.
ends() {
    sox "$1" -t dat - | awk -v fade="$(($(soxi -r "$1") / 1000))" '
        function abs(x) { return x < 0 ? -x : x }
        /^;/ { next }
        {
            ++n
            channels = NF
            for (c = 2; c <= NF; ++c) {
                sample[n, c] = abs($c)
                if (sample[n, c] > peak) peak = sample[n, c]
            }
        }
        END {
            for (c = 2; c <= channels; ++c)
                for (i = 0; i < fade && i < n; ++i) {
                    over = sample[i + 1, c] - peak * i / fade
                    if (over > worst) worst = over
                    over = sample[n - i, c] - peak * i / fade
                    if (over > worst) worst = over
                }
            print worst * 32768
        }'
}

# Every effect stands within 1 LU of its kind's loudness, and none far over the music.
for effect in "$1"/sounds/*.wav; do
    [ -e "$effect" ] || { echo "no effects in $1"; exit 1; }
    symbol=$(basename "$effect" .wav)
    kind=$(cat "$kinds/$symbol".* | sed -nE 's/^(% )?kind +//p')
    band=$(awk -v kind="$kind" '$1 == kind { print $2 }' "$kinds/_kinds.txt")
    peak=$(measure "Pk lev" "$effect")
    onset=$(measure "Pk lev" "$effect" trim 0 0.025)
    level=$(loudness momentary "$effect")
    eval "level_$symbol=\$level"
    require "$effect" "$peak < -1 && $peak > -30" "peaks at $peak dB"
    require "$effect" "($peak) - ($onset) < 20" "has not started after 25 ms"
    require "$effect" "$(ends "$effect") <= 2" "steps out of silence or into it, with a click"
    if [ -z "$band" ]; then
        echo "$effect: is of no known kind (\"$kind\")"
        status=1
        continue
    fi
    require "$effect" "($level) >= $band - 1 && ($level) <= $band + 1" \
        "is a $kind at $level LUFS, out of its band of $band +- 1"
    require "$effect" "($level) - ($music) <= 2" "stands at $level LUFS, over the music at $music"
done

# spread LABEL LIMIT SYMBOL...: the loudest of these effects lies within LIMIT LU of the quietest.
spread() {
    label=$1 limit=$2
    shift 2
    for symbol; do eval "echo \$level_$symbol"; done | sort -n | awk -v label="$label" -v limit="$limit" '
        NR == 1 { low = $1 } { high = $1 }
        END { if (high - low > limit) { print label ": they range from " low " to " high " LUFS"; exit 1 } }' ||
        status=1
}
spread "the map markers" 1.5 RiverRushMarkerSFX SignsMarkerSFX GoldRushSFX ShowdownSFX
spread "a level's diamonds and its rank, heard one after the other" 1.5 DiamondPlacedSFX RankTextSFX

# Effects that always sound together stand where their kind says, as one sound.
grep '^together ' "$kinds/_kinds.txt" | {
    while read -r _ kind symbols; do
        band=$(awk -v kind="$kind" '$1 == kind { print $2 }' "$kinds/_kinds.txt")
        level=$(loudness momentary $(for symbol in $symbols; do printf '%s ' "$1/sounds/$symbol.wav"; done))
        require "$symbols" "($level) >= $band - 1 && ($level) <= $band + 1" \
            "together are a $kind at $level LUFS, out of its band of $band +- 1"
    done
    exit $status
} || status=1

# The devil's hit, his grunt with the blow, lands about as loud as his loudest taunt.
level_DevilHit=$(loudness momentary "$1/sounds/DH.wav" "$1/sounds/DG3.wav")
taunt=$(for t in DT1 DT2 DT3; do eval "echo \$level_$t"; done | sort -n | tail -n 1)
require "the devil's hit" "($taunt) - ($level_DevilHit) <= 3" "stands at $level_DevilHit LUFS, his taunts at $taunt"

# Two seconds of the drill held on rock, as River Rush plays it: the chatter every 31 frames, and a pick every
# other frame from the eleventh frame of each chatter on. The music must still be heard through it.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
awk 'BEGIN {
    counter = 50
    for (frame = 0; frame < 120; ++frame) {
        counter = counter < 50 ? counter + 1 : 50
        if (counter > 30) { print "DrillSFX", frame / 60; counter = 0 }
        if (++held > 1) { held = 0; if (counter > 10) print "SmashSFX", frame / 60 }
    }
}' | while read -r symbol start; do
    sox "$1/sounds/$symbol.wav" "$scratch/$start.wav" pad "$start"
done
sox -m $(for f in "$scratch"/*.wav; do printf -- '-v 1 %s ' "$f"; done) "$scratch/drill.wav" trim 0 2
drill=$(loudness integrated "$scratch/drill.wav")
require "the drill" "($drill) <= ($music) - 3" "stands at $drill LUFS when held, the music at $music"
exit $status
