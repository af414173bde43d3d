/*
 * Feeds short texts to namePlaces, which puts a catalogue name in place of a marker in braces, and
 * expects other braces back unchanged. A marker-like word that the map lacks throws with its name
 * in the message. placeNames lists the same pairs, one line to a marker.
 */
#include "places/places.h"

#include "map/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrow::places {
namespace {

TEST(Places, TheArtGetsTheCatalogueNamesOfItsMarkers) {
    EXPECT_EQ(namePlaces(R"(<text x="858">{BattleStage1}</text><text>{BattleStageRandom10}</text>)"),
              R"(<text x="858">Del Bluffs</text><text>North Yelm</text>)");
    EXPECT_EQ(namePlaces("{ProspectStage4}, {Stage8}, {PicStage10}"), "Homosassa, York Springs, Faribault");
}

TEST(Places, ListsEachMarkerOnceWithItsName) {
    const std::string names = placeNames();
    EXPECT_EQ(std::ranges::count(names, '\n'), map::markerCount());
    // The newline in front pins the match to the start of a line, so a longer marker with this
    // ending would not do.
    EXPECT_NE(names.find("\nBattleStage4\tFontanet\n"), std::string::npos) << names;
}

TEST(Places, LeavesEveryOtherBraceAlone) {
    for (const char* picture :
         {"", "text{fill:red}", "{", "}{", "{Stage}", "{12}", "{Stage1 }", "{{Stage", "a}"})
        EXPECT_EQ(namePlaces(picture), picture);
    EXPECT_EQ(namePlaces("{{Stage1}}"), "{Moraga}");
}

TEST(Places, AMarkerThatTheMapLacksFailsByName) {
    // The eleventh River Rush level has a name of its own but no marker, as Catch Me's levels have.
    for (const std::string marker :
         {"BattleStage21", "BattleStageRandom13", "Stage11", "BattleStage0", "Drifer1"}) {
        try {
            std::ignore = namePlaces("<text>{" + marker + "}</text>");
            // Reached only when no exception came.
            ADD_FAILURE() << marker << " was named";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "the map has no marker " + marker);
        }
    }
}

} // namespace
} // namespace kestrow::places
