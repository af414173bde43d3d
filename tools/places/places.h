#pragma once

#include <string>
#include <string_view>

namespace kestrow::places {

// Writes the names of the map's places into its art as the art bakes. The art names a place by the marker of
// its level, "{BattleStage4}", and the catalogue holds the name, so that a level renamed there is renamed on
// the map as well.

// The picture with each "{Marker}" in place of the name of that marker's level, escaped for XML. Throws, by
// the marker, on one that the map does not have; leaves any other brace alone.
std::string namePlaces(std::string_view picture);

// Every marker and the name of its level, a line each: "BattleStage4\tFontanet".
std::string placeNames();

} // namespace kestrow::places
