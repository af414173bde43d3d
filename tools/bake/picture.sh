#!/bin/sh
# Bakes one SVG at twice the stage's size:  picture.sh assets/art/FOLDER/NAME.svg OUT.png
# A picture that names places needs build/kestrow-places, or the tool that KESTROW_PLACES names.
# Beside the PNG goes OUT.views, a line "id x y width height" for each <view> of the sheet.
set -eu
source=$1
out=$2
folder=$(dirname "$source")

# librsvg includes only what lies beside a file, so the picture is drawn in a scratch folder that
# holds the shared kit and the libraries (_*.svg) of its own folder.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for library in "$folder"/../_*.svg "$folder"/_*.svg; do
    [ ! -e "$library" ] || cp "$library" "$scratch"
done
# The map names its places by their markers, "{BattleStage4}", and the catalogue's names are written in.
if grep -qE '[{][A-Za-z]+[0-9]+[}]' "$source"; then
    places=${KESTROW_PLACES:-$(dirname "$0")/../../build/kestrow-places}
    [ -x "$places" ] || { echo "$source: names places, and there is no $places to write them in" >&2; exit 1; }
    "$places" "$source" >"$scratch/picture.svg"
else
    cp "$source" "$scratch/picture.svg"
fi

# librsvg draws nothing, and does not say so, for a reference to a missing id or to one that a view has too.
views=$(sed 's/<view /\n&/g' "$source" | sed -nE 's/^<view id="([^"]+)" +viewBox="([^"]+)".*/\1 \2/p')
ids=$(cat "$scratch"/*.svg | grep -oE '\bid="[^"]+"' | cut -d'"' -f2)
for id in $(grep -oE '(href="|url\()#[^")]+' "$source" | cut -d'#' -f2 | sort -u); do
    echo "$ids" | grep -qxF "$id" || { echo "$source: nothing has the id \"$id\"" >&2; exit 1; }
    ! echo "$views" | grep -q "^$id " || { echo "$source: a view has the id \"$id\" of a shape" >&2; exit 1; }
done

mkdir -p "$(dirname "$out")"
echo "$views" >"${out%.png}.views"
rsvg-convert --zoom 2 --output "$out" "$scratch/picture.svg"
