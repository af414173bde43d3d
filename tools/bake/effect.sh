#!/bin/sh
# Bakes one effect:  effect.sh assets/sounds/Symbol.{abc,sox} OUT.wav
# assets/sounds/README.md describes both kinds of source.
set -euf
[ $# -eq 2 ] || { echo "usage: effect.sh SOURCE.abc|SOURCE.sox OUT.wav" >&2; exit 2; }
source=$1
out=$2
. "$(dirname "$0")/audio.sh"

# add_layer SHAPE STARTS DB SECONDS WAVE... [| EFFECT...]: mixes one layer into $scratch/mix.sox.
add_layer() {
    [ $# -ge 5 ] || fail "a layer needs a shape, a start, a level, a length and a wave: $*"
    shape=$1 starts=$2 decibels=$3 seconds=$4
    shift 4
    chain="$* "
    wave=${chain%%|*}
    effects=${chain#"$wave"}
    # A voice is a sawtooth whose pitch wanders a little, as a throat's does. Layers of one voice wander alike.
    case $wave in
    voice\ *) wave="brownnoise lowpass 14 norm -27 synth $seconds sawtooth fmod ${wave#voice }" ;;
    esac
    case $shape in
    # A logarithmic fade falls by 100 dB; three fifths of one fall by 60.
    hit) envelope="fade l 0 $(calc "$seconds / 0.6") $(calc "$seconds / 0.6 - 0.001") fade h 0.0005 $seconds 0.002" ;;
    swell) envelope="fade q $(calc "$seconds * 0.25") fade h 0 $seconds $(calc "$seconds * 0.74")" ;;
    hold) envelope="fade h 0.008 $seconds $(calc "$seconds * 0.3")" ;;
    esac
    # The wave is turned far down so that resonant filters have room.
    process -r $rate -c 1 -n "$scratch/wave.sox" synth "$seconds" $wave gain -50 ${effects#|} pad 0 "$seconds"
    process "$scratch/wave.sox" "$scratch/layer.sox" $envelope norm -24 gain "$decibels"
    for start in $(echo "$starts" | tr , ' '); do
        process "$scratch/layer.sox" "$scratch/placed.sox" pad "$start"
        process -m -v 1 "$scratch/mix.sox" -v 1 "$scratch/placed.sox" "$scratch/sum.sox"
        mv "$scratch/sum.sox" "$scratch/mix.sox"
    done
}

mix_recipe() {
    process -r $rate -c 1 -n "$scratch/mix.sox" trim 0 0.01
    while read -r word rest || [ -n "$word" ]; do
        case $word in
        '' | '#'* | kind | finish) ;;
        hit | swell | hold) add_layer "$word" $rest ;;
        *) fail "unknown word \"$word\"" ;;
        esac
    done <"$source"
}

# The rest of the line that starts with this word, which in a score stands in a comment.
setting() {
    sed -nE "s/^(% )?$1 +//p" "$source"
}

case $source in
*.abc) play_score && mv "$scratch/score.sox" "$scratch/mix.sox" ;;
*.sox) mix_recipe ;;
*) fail "is neither .abc nor .sox" ;;
esac

# Each kind of effect has its loudness, and the peak is a ceiling over it.
kind=$(setting kind)
[ -n "$kind" ] || fail "has no \"kind\" line"
loudness=$(awk -v kind="$kind" '$1 == kind { print $2 }' "$(dirname "$source")/_kinds.txt")
[ -n "$loudness" ] || fail "is of the unknown kind \"$kind\""
ceiling=-1.5 # dB true peak
process "$scratch/mix.sox" "$scratch/padded.sox" norm -18 pad 0 1.5 # room for reverb
process "$scratch/padded.sox" "$scratch/finished.sox" $(setting finish) highpass 30
[ "$(level Pk "$scratch/finished.sox")" != -inf ] || fail "is silent"

# Silence goes from both ends, so that the effect starts at once and frees its voice early. Then the ends fade
# from and to silence, before anything is measured, so that the level is set with the fades in it, as a short hit
# has much of its sound in its first milliseconds. The fade in takes 2 ms, so that the first millisecond stays
# under a straight fade to the peak, as the sound check holds it; the limiter and the gain below only scale it.
process "$scratch/finished.sox" "$scratch/trimmed.sox" norm -1 silence 1 1s -50d reverse silence 1 1s -52d \
    fade h 0.015 reverse fade h 0.002
# Where the peak stands in the way, a limiter takes up to 6 dB off the sharpest moments, in up to two goes. It
# looks 1 ms ahead, which sox's compand does without shifting the sound, so nothing is cut from its start.
for go in 1 2 3; do
    toloudness=$(calc "$loudness - ($(measure momentary "$scratch/trimmed.sox"))")
    topeak=$(calc "$ceiling - ($(measure peak "$scratch/trimmed.sox"))")
    over=$(calc "$toloudness - $topeak > 6 ? 6 : $toloudness - $topeak")
    [ "$go" != 3 ] && [ "$(calc "$over > 0.2")" = 1.000000 ] || break
    knee=$(calc "$ceiling - $over")
    process "$scratch/trimmed.sox" "$scratch/limited.sox" gain -n -1 \
        compand 0.0003,0.05 "-90,-90,$knee,$knee,0,$knee" 0 -90 0.001
    mv "$scratch/limited.sox" "$scratch/trimmed.sox"
done
gain=$(calc "$toloudness < $topeak ? $toloudness : $topeak")
process "$scratch/trimmed.sox" -b 16 "$scratch/effect.wav" gain "$gain"
mv "$scratch/effect.wav" "$out"
