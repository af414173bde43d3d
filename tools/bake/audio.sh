# What music.sh and effect.sh share. Sourced, with $source and $out set.
export LC_ALL=C
soundfont=${KESTROW_SOUNDFONT:-/usr/share/sounds/sf3/MuseScore_General_Lite.sf3}
rate=44100

fail() {
    echo "$source: $*" >&2
    exit 1
}

rm -f "$out"
[ -r "$source" ] || fail "cannot be read"
mkdir -p "$(dirname "$out")"
# The scratch folder lies beside OUT, so that a finished file arrives in one rename.
scratch=$(mktemp -d "$out.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
trap 'exit 1' HUP INT TERM

calc() {
    awk "BEGIN { printf \"%.6f\", ($1) }"
}

# Runs sox repeatably. Its warnings are about clipping or a misread effect, so they fail the bake.
process() {
    sox -R -D -V2 "$@" 2>"$scratch/sox.log" </dev/null && [ ! -s "$scratch/sox.log" ] ||
        fail "$(head -n 1 "$scratch/sox.log")"
}

# level Pk|RMS FILE: in dB below full scale.
level() {
    sox "$2" -n stats 2>&1 | awk -v kind="$1" '$1 == kind && $2 == "lev" { print $4 }'
}

# measure momentary|shortterm|integrated|range|peak FILE: a figure of the loudness meter, built beside the game.
meter=${KESTROW_METER:-$(dirname "$0")/../../build/kestrow-loudness}
measure() {
    [ -x "$meter" ] || fail "the loudness meter $meter is missing (it is built with the game)"
    sox "$2" -t f32 - | "$meter" "$(soxi -r "$2")" "$(soxi -c "$2")" | awk -v field="$1" '{
        for (i = 1; i < NF; i += 2) if ($i == field) print $(i + 1) }'
}

# Plays the score into $scratch/score.mid and $scratch/score.sox, with ample headroom.
play_score() {
    # fluidsynth would quietly take another sound font.
    [ -r "$soundfont" ] || fail "the sound font $soundfont is missing (package musescore-general-soundfont-small)"

    # abc2midi reports success whatever it thought of the score.
    abc2midi "$source" -o "$scratch/score.mid" >"$scratch/abc.log" 2>&1 || fail "abc2midi: $(tail -n 1 "$scratch/abc.log")"
    complaint=$(grep -vE '^([0-9.]+ .* abc2midi *|writing MIDI file .*|)$' "$scratch/abc.log" | head -n 1)
    [ -z "$complaint" ] || fail "abc2midi: $complaint"
    [ -s "$scratch/score.mid" ] || fail "holds no tune"

    # The empty command file keeps the developer's own fluidsynth settings out.
    fluidsynth -n -i -q -f /dev/null -r $rate -g 0.25 -C 0 -o synth.dynamic-sample-loading=1 \
        -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 -o synth.reverb.level=0.7 \
        -T raw -O float -F "$scratch/score.f32" "$soundfont" "$scratch/score.mid" >"$scratch/synth.log" 2>&1 </dev/null ||
        fail "fluidsynth: $(tail -n 1 "$scratch/synth.log")"
    process -r $rate -c 2 "$scratch/score.f32" "$scratch/score.sox" highpass 35
}
