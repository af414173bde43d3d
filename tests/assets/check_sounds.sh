#!/bin/sh
# Checks the baked music and effects:  check_sounds.sh BUILD_ASSETS_DIR
set -eu
export LC_ALL=C
[ $# -eq 1 ] || { echo "usage: check_sounds.sh BUILD_ASSETS_DIR" >&2; exit 2; }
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
    peak=$(measure "Pk lev" "$track")
    joint=$(seam "$track")
    levels="$levels $(measure "RMS lev" "$track")"
    require "$track" "$seconds >= 45" "lasts only $seconds s"
    require "$track" "$peak < -1" "peaks at $peak dB"
    require "$track" "${joint% *} < 2" "jumps where it loops"
    require "$track" "${joint#* } > 0.001" "falls silent before it loops"
done
quietest=$(printf '%s\n' $levels | sort -n | head -n 1)
loudest=$(printf '%s\n' $levels | sort -n | tail -n 1)
require "$1/music" "($loudest) - ($quietest) <= 3" "the tracks range from $quietest to $loudest dB RMS"

for effect in "$1"/sounds/*.wav; do
    [ -e "$effect" ] || { echo "no effects in $1"; exit 1; }
    peak=$(measure "Pk lev" "$effect")
    onset=$(measure "Pk lev" "$effect" trim 0 0.025)
    require "$effect" "$peak < -1 && $peak > -30" "peaks at $peak dB"
    require "$effect" "($peak) - ($onset) < 20" "has not started after 25 ms"
done
exit $status
