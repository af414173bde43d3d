/*
 * Holds the cutscene scripts against a plan written out in words. Plans says, scene by scene, what
 * each step of the counter does; performed turns a script and its dialogue table into sentences of
 * the same form, with Describe wording the single cues and joined putting them in a fixed order.
 * One test compares the two in both directions, the other gives beatsOf tables whose steps break a
 * rule and expects an error naming the row. A change to a script or to a table's steps needs the
 * same change in Plans.
 */
#include "common/dialogue_table.h"
#include "story/cutscenes/script.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace kestrow::story {
namespace {

// What each value of a scene's counter does, as the story's plan has it: the row it shows, the way figures
// turn, walk (by dx, dy, in seconds) and hop, and when the cover comes down. Values with none of these are
// where the scene rests for a tap. Step 0 is how the figures face as the scene opens.
struct Plan {
    // Leads to the script through scriptOf and to the table by name: 4 loads "scene4".
    int scene;
    // A line starts with its step and a colon, and the whole has to match the sentence from
    // performed to the letter. What it shows comes first, then the cues in byte order, then a
    // delay: "85: shows row 55; Jebediah walks (100, 0) in 2 s; after 65 frames". A gap in the
    // numbers is a rest: in scene 1 the hops at step 4 are followed by a rest at 5, so row 3 comes
    // at 6, while step 3, which moves nobody, is followed directly by 4.
    std::vector<std::string_view> steps;
};

// clang-format off
const std::vector<Plan> Plans{
    {1,
     {
         "0: Butch faces Right; Devil faces Right; Jesse faces Right; NPC2 faces Left",
         "1: shows row 0",
         "3: shows row 1",
         "4: shows row 2; Devil hops 2",
         "6: shows row 3",
         "7: shows row 4; NPC2 faces Right",
         "8: shows row 5",
         "9: shows row 6; NPC2 faces Left",
         "10: shows row 7; Devil hops 2",
         "12: shows row 8; NPC2 faces Right; NPC2 walks (20, 0) in 1 s",
         "14: shows row 9; NPC2 faces Left; NPC2 hops 3",
         "16: shows row 10; NPC2 faces Right",
         "17: shows row 11; NPC2 faces Left",
         "18: shows row 12; Devil walks (20, 0) in 0.1 s; NPC2 walks (20, 0) in 0.1 s",
         "20: shows row 13",
         "21: shows row 14; Devil faces Left; Devil hops 5",
         "23: shows row 15",
         "24: shows row 16; Devil faces Right",
         "25: shows row 17; Devil faces Left",
         "26: shows row 18; Devil faces Right; Devil hops 1; NPC2 walks (10, 0) in 0.5 s",
         "28: shows row 19; Devil faces Left; NPC2 walks (-20, 0) in 1 s",
         "30: shows row 20; Devil faces Right",
         "31: shows row 21; Devil faces Left; Devil walks (-40, 0) in 2 s",
         "33: shows row 22; NPC2 hops 1",
         "35: shows row 23",
         "36: shows row 24",
         "37: shows row 25",
         "38: shows row 26; Devil faces Right",
         "39: shows row 27; NPC2 walks (-10, 0) in 0.25 s",
         "41: shows row 28; Devil faces Left",
         "42: shows row 29; NPC2 hops 7",
         "44: shows row 30; Devil hops 1",
         "46: shows row 31; Devil faces Right",
         "47: shows row 32; NPC2 walks (-20, 0) in 1 s",
         "49: shows row 33; Devil faces Left",
         "50: shows row 34; Butch walks (120, -80) in 1 s; NPC2 hops 3",
         "52: shows row 35; Butch walks (250, 0) in 2.5 s; NPC2 faces Left; NPC2 walks (250, 0) in 2.5 s",
         "54: shows row 36; NPC2 hops 7",
         "56: shows row 37; Butch faces Left; Butch walks (-175, 0) in 3.5 s; Devil faces Right; Devil walks (50, 0) in 3.5 s",
         "58: shows row 38; Butch hops 2",
         "60: shows row 39; Jesse walks (220, 0) in 1.5 s",
         "62: shows row 40; Devil hops 2",
         "64: shows row 41; Devil faces Left; Devil walks (-20, 0) in 1 s",
         "66: shows row 42; Devil faces Left; Jesse walks (-20, 0) in 0.75 s; NPC2 hops 3",
         "68: shows row 43; Devil faces Right; Devil hops 6",
         "70: shows row 44; Jesse walks (20, 0) in 0.25 s",
         "72: shows row 45; Devil faces Left",
         "73: shows row 46",
         "74: shows row 47; Devil faces Left; Jesse hops 1",
         "76: shows row 48; Butch walks (-120, 0) in 8.5 s; Devil walks (-120, 0) in 8.5 s",
         "77: fade after 65 frames",
     }},
    {2,
     {
         "0: Austin faces Up; Jesse faces Right; Powell faces Left",
         "1: shows row 0",
         "3: shows row 1",
         "4: shows row 2",
         "5: shows row 3",
         "6: shows row 4; Powell walks (-240, 0) in 1 s",
         "8: shows row 5; Powell hops 2",
         "10: shows row 6; Austin faces Down",
         "11: shows row 7; Powell walks (-50, 0) in 2 s",
         "13: shows row 8; Austin faces Left",
         "14: shows row 9",
         "15: shows row 10; Powell hops 1",
         "17: shows row 11",
         "18: shows row 12",
         "19: shows row 13; Austin faces Right",
         "20: shows row 14; Powell faces Down",
         "21: shows row 15",
         "22: shows row 16; Powell faces Left",
         "23: shows row 17; Austin hops 1",
         "25: shows row 18; Powell faces Down",
         "26: shows row 19; Austin hops 3",
         "28: shows row 20; Powell faces Left; Powell hops 5",
         "30: shows row 21",
         "31: shows row 22; Austin faces Left; Austin walks (-80, 0) in 2 s",
         "33: shows row 23; Austin faces Right",
         "34: shows row 24; Austin hops 6; Powell hops 6; hides Name.Text",
         "36: shows row 25; Austin faces Left; shows Name.Text",
         "37: shows row 26; Austin faces Right",
         "38: shows row 27; Powell faces Down",
         "39: shows row 28; Powell faces Left",
         "40: shows row 29; Austin hops 1",
         "42: shows row 30; Austin faces Down",
         "43: shows row 31; Powell faces Down",
         "44: shows row 32; Austin faces Right; Austin hops 2; Jesse walks (425, 0) in 4 s",
         "46: shows row 33; Austin faces Down",
         "47: shows row 34; Powell faces Left",
         "48: shows row 35",
         "49: shows row 36; Powell faces Down; Powell hops 2",
         "51: shows row 37; Austin faces Right; Powell faces Left",
         "52: shows row 38; Austin faces Down; Jesse faces Up; Powell faces Down",
         "53: shows row 39",
         "54: shows row 40; Austin hops 1",
         "56: shows row 41",
         "57: shows row 42; Austin walks (0, 90) in 1 s",
         "59: shows row 43; Powell faces Left; Powell hops 1",
         "61: shows row 44; Austin faces Right",
         "62: shows row 45; Powell faces Right",
         "63: shows row 46; Powell faces Down",
         "64: shows row 47; Powell faces Right",
         "65: shows row 48; Powell faces Left",
         "66: shows row 49; Powell faces Down",
         "67: shows row 50; Austin faces Right; Powell walks (0, 100) in 2 s",
         "69: shows row 51; Austin faces Right; Austin hops 5",
         "71: shows row 52; Austin faces Right; Jesse faces Right; Powell faces Right",
         "72: shows no row; Austin walks (450, 0) in 5 s; Jesse walks (450, 0) in 5 s; Powell walks (450, 0) in 7 s",
         "73: fade after 65 frames",
     }},
    {3,
     {
         "0: Austin faces Right; HeadGuard faces Left; Jeb faces Right; Jed faces Left; Jesse faces Right; Powell faces Right",
         "1: shows row 0",
         "3: shows row 1; Jed faces Right; Jed hops 2",
         "5: shows row 2; Jeb hops 1",
         "7: shows row 3; Jed faces Left; Jed hops 4",
         "9: shows row 4",
         "10: shows row 5; Jed hops 2",
         "12: shows row 6; Jeb faces Down",
         "13: shows row 7; Jed faces Down",
         "14: shows row 8; Jeb faces Left",
         "15: shows row 9; HeadGuard faces Left; HeadGuard walks (-185, 0) in 3 s; Jeb faces Right; Jed faces Right",
         "17: shows row 10",
         "18: shows row 11",
         "19: shows row 12",
         "20: shows row 13",
         "21: shows row 14; Jed hops 2",
         "23: shows row 15",
         "24: shows row 16",
         "25: shows row 17; Jeb walks (-20, 0) in 0.5 s",
         "27: shows row 18",
         "28: shows row 19; Jed faces Down",
         "29: shows row 20; HeadGuard walks (-25, 0) in 1.5 s",
         "31: shows row 21; HeadGuard faces Right",
         "32: shows row 22; HeadGuard faces Left; Jed faces Right; Jed hops 2",
         "34: shows row 23; Jeb faces Down",
         "35: shows row 24",
         "36: shows row 25",
         "37: shows no row; HeadGuard faces Right; HeadGuard walks (300, 0) in 3 s",
         "39: shows row 26; Jeb faces Right",
         "40: shows row 27; Jeb faces Down",
         "41: shows row 28; Jed faces Left",
         "42: shows row 29; Jeb faces Right; Jeb hops 3",
         "44: shows row 30; Jed faces Right",
         "45: shows row 31; Jeb faces Right; Jeb hops 3",
         "47: shows row 32; Jeb faces Right",
         "48: shows row 33; Jeb faces Left",
         "49: shows row 34; Jed faces Left; Jesse walks (-20, 0) in 1.25 s",
         "51: shows row 35; Jed hops 2",
         "53: shows row 36; Jeb faces Down",
         "54: shows row 37; Jed faces Down",
         "55: shows row 38",
         "56: shows row 39; Jed faces Left",
         "57: shows row 40; Jeb faces Right; Jeb hops 1",
         "59: shows row 41",
         "60: shows row 42; Jed hops 2",
         "62: shows row 43; Jed faces Down",
         "63: shows row 44; Jeb hops 2",
         "65: shows row 45; Jed faces Left",
         "66: shows row 46; Jed faces Down",
         "67: shows row 47; Jeb faces Down; Jed faces Down",
         "68: shows row 48",
         "69: shows row 49; Jeb faces Left; Jeb hops 3; Jed faces Left",
         "71: shows row 50; Austin walks (350, 0) in 3 s; Jesse walks (350, 0) in 3 s; Powell walks (350, 0) in 3 s",
         "73: shows row 51; Austin faces Up; Jeb faces Down; Jed faces Down; Jesse faces Up; Powell faces Up",
         "74: shows row 52",
         "75: shows row 53; Jeb hops 2",
         "77: shows row 54; Jesse hops 2",
         "79: shows row 55; Jeb faces Right; Jed faces Left",
         "80: shows row 56; Jeb faces Down; Jed faces Down",
         "81: shows row 57",
         "82: shows row 58",
         "83: shows row 59; Jesse hops 1",
         "85: shows row 60; Jeb faces Left",
         "86: shows row 61; Jeb faces Down",
         "87: shows row 62",
         "88: shows no row; Austin faces Right; Austin walks (300, 0) in 8 s; Jeb faces Right; Jeb walks (300, 0) in 7 s; Jed faces Right; Jed walks (300, 0) in 7 s; Jesse faces Right; Jesse walks (300, 0) in 5.5 s; Powell faces Right; Powell walks (300, 0) in 9 s",
         "89: fade after 65 frames",
     }},
    {4,
     {
         "0: Austin faces Left; Guard faces Up; Jeb faces Down; Jebediah faces Up; Jed faces Down; Jesse faces Right; Malcolm faces Right; NPC1 faces Left; NPC2 faces Left; Powell faces Right; Tobias faces Up",
         "1: shows row 0",
         "3: shows row 1; Malcolm walks (-20, 0) in 0.45 s; NPC1 hops 3",
         "5: shows row 2; Malcolm walks (20, 0) in 0.5 s",
         "7: shows row 3",
         "8: shows row 4; NPC1 hops 3",
         "10: shows row 5; NPC1 walks (-20, 0) in 0.15 s",
         "12: shows no row; NPC1 faces Right; NPC1 walks (100, 0) in 2 s; hides Dialogue; hides Name",
         "14: shows row 6; Malcolm faces Down; shows Dialogue; shows Name",
         "15: shows row 7; Malcolm faces Right",
         "16: shows row 8; Malcolm faces Left",
         "17: shows row 9; Malcolm faces Down; NPC1 hops 3; NPC2 walks (-125, 0) in 4 s",
         "19: shows row 10; Malcolm faces Right",
         "20: shows row 11; NPC2 hops 3",
         "22: shows row 12",
         "23: shows row 13; NPC2 hops 2",
         "25: shows row 14; NPC2 faces Down",
         "26: shows row 15; NPC2 faces Left",
         "27: shows row 16; Malcolm faces Down",
         "28: shows row 17; NPC2 hops 5",
         "30: shows row 18; Malcolm faces Left",
         "31: shows row 19; NPC2 faces Down; NPC2 hops 3",
         "33: shows row 20; Malcolm faces Right",
         "34: shows row 21; NPC2 faces Left",
         "35: shows row 22; Malcolm hops 2",
         "37: shows row 23; NPC2 faces Down",
         "38: shows row 24",
         "39: shows row 25; NPC2 faces Left; NPC2 hops 3",
         "41: shows no row; NPC2 faces Right; NPC2 walks (150, 0) in 2 s",
         "43: shows row 26; Jesse faces Right; Jesse walks (250, 0) in 4 s; Malcolm faces Down",
         "45: shows row 27; Austin faces Down; Jeb faces Up; Jebediah faces Down; Jed faces Up; Powell faces Down",
         "46: shows row 28; Malcolm faces Left",
         "47: shows row 29; Jesse hops 1",
         "49: shows row 30; Malcolm hops 3",
         "51: shows row 31",
         "52: shows row 32",
         "53: shows row 33",
         "54: shows row 34",
         "55: shows row 35",
         "56: shows row 36; Malcolm hops 3",
         "58: shows no row; Austin faces Right; Austin walks (75, 0) in 2 s; Jeb faces Right; Jeb walks (500, 0) in 5 s; Jed faces Right; Jed walks (400, 0) in 4 s; Jesse walks (400, 0) in 5 s; Malcolm faces Right; Malcolm walks (400, 0) in 5 s; Powell faces Right",
         "60: shows row 37; Austin faces Left",
         "61: shows row 38",
         "62: shows row 39",
         "63: shows row 40; Austin faces Right; Austin walks (250, 0) in 4 s; Powell hops 2",
         "65: shows row 41; Powell faces Down; Powell walks (0, 50) in 2 s",
         "67: shows row 42; Jebediah walks (0, 75) in 2.5 s",
         "69: shows row 43; Powell faces Left",
         "70: shows row 44; Jebediah faces Right",
         "71: shows row 45; Powell faces Down",
         "72: shows row 46",
         "73: shows row 47; Jesse faces Left; Jesse walks (-250, 0) in 4 s; Powell faces Left",
         "75: shows row 48; Jebediah faces Right; Powell faces Right; moves on",
         "77: shows row 49",
         "78: shows row 50",
         "79: shows row 51",
         "80: shows row 52",
         "81: shows row 53",
         "82: shows row 54; Powell hops 2",
         "84: shows no row; Jesse faces Right; Jesse walks (250, 0) in 6 s; Powell walks (400, 0) in 6 s",
         "85: shows row 55; Jebediah walks (100, 0) in 2 s; after 65 frames",
         "86: fade after 125 frames; Jebediah faces Down",
     }},
    {6,
     {
         "0: Jesse faces Up; NPC1 faces Left",
         "1: shows row 0",
         "3: shows row 1",
         "4: shows row 2; Jesse faces Down",
         "5: shows row 3",
         "6: shows row 4",
         "7: shows row 5; Jesse faces Left",
         "8: shows row 6; Jesse faces Down",
         "9: shows row 7; Jesse faces Right",
         "10: shows row 8",
         "11: shows row 9; Jesse faces Down",
         "12: shows row 10; Jesse faces Up",
         "13: shows row 11",
         "14: shows row 12; Jesse faces Down",
         "15: shows row 13; Jesse faces Left",
         "16: shows row 14",
         "17: shows row 15; Jesse faces Right",
         "18: shows row 16; NPC1 faces Left; NPC1 walks (-300, 0) in 3 s",
         "20: shows row 17; Jesse faces Right",
         "21: shows row 18; NPC1 hops 3",
         "23: shows row 19",
         "24: shows row 20; NPC1 hops 2",
         "26: shows row 21; Jesse faces Left",
         "27: shows row 22",
         "28: shows row 23; Jesse faces Right",
         "29: shows row 24; Jesse faces Down",
         "30: shows row 25; NPC1 hops 3",
         "32: shows row 26",
         "33: shows row 27",
         "34: shows row 28",
         "35: shows row 29",
         "36: shows row 30; Jesse faces Right",
         "37: shows row 31",
         "38: shows row 32",
         "39: shows row 33; Jesse walks (-20, 0) in 0.45 s",
         "41: shows row 34; NPC1 hops 1",
         "43: shows row 35; Jesse faces Left",
         "44: shows row 36",
         "45: shows row 37; Jesse faces Down",
         "46: shows row 38; Jesse faces Right",
         "47: shows row 39; Jesse faces Down",
         "48: shows row 40; NPC1 hops 3",
         "50: shows row 41; Jesse faces Right",
         "51: shows row 42; NPC1 faces Down",
         "52: shows row 43",
         "53: shows row 44",
         "54: shows row 45; Jesse faces Down",
         "55: shows row 46; NPC1 faces Left; NPC1 hops 1",
         "57: shows row 47; Jesse faces Right",
         "58: fade after 65 frames",
     }},
};
// clang-format on

std::string facingName(Facing facing) {
    switch (facing) {
    case Facing::Right: return "Right";
    case Facing::Down: return "Down";
    case Facing::Left: return "Left";
    case Facing::Up: return "Up";
    }
    // Reached by a value that is none of the four. No plan line contains "?", so such a turn fails
    // the comparison. Since the switch has no default, a compiler can also warn when a facing is
    // added and left out above.
    return "?";
}

// The visitor for std::visit, which needs an overload for each alternative that Cue can hold: a
// new kind of cue does not compile until it has a sentence here. A change of wording has to be
// made in Plans too.
struct Describe {
    // Serves the opening cast as well, which is a list of turns: Jesse with Facing::Right reads
    // "Jesse faces Right" in both places.
    std::string operator()(const Turn& turn) const {
        return std::string(turn.figure) + " faces " + facingName(turn.facing);
    }
    std::string operator()(const Walk& walk) const {
        // A stream drops trailing zeros, so 1 second reads "1" and 0.45 reads "0.45", where
        // std::to_string would give "1.000000" for a floating-point 1. It keeps six significant
        // digits, so values that differ only beyond those read the same.
        std::ostringstream words;
        words << walk.figure << " walks (" << walk.dx << ", " << walk.dy << ") in " << walk.seconds << " s";
        return words.str();
    }
    std::string operator()(const Hop& hop) const {
        return std::string(hop.figure) + " hops " + std::to_string(hop.times);
    }
    std::string operator()(const Hide& hide) const { return "hides " + std::string(hide.path); }
    std::string operator()(const Show& show) const { return "shows " + std::string(show.path); }
    std::string operator()(MoveOn) const { return "moves on"; }
};

// Takes the cues by value because it sorts them. The head "4: shows row 2" with the cue "Devil
// hops 2" and a delay of 0 gives "4: shows row 2; Devil hops 2"; with no cues and no delay the
// head comes back unchanged.
std::string joined(std::string head, std::vector<std::string> cues, int delay) {
    // Makes the text independent of the order of cues in the script, which is therefore not
    // compared. Sorting goes by bytes: capitals come before small letters, so "Powell hops 6"
    // precedes "hides Name.Text", and a space comes before letters, so "Jeb faces Down" precedes
    // "Jebediah faces Up". New plan lines have to follow the same order.
    std::ranges::sort(cues);
    for (const std::string& cue : cues)
        head += "; " + cue;
    // A delay of 0 leaves no words, so a beat that waits where the plan has no "after" fails, and
    // so does the reverse.
    if (delay > 0)
        head += "; after " + std::to_string(delay) + " frames";
    return head;
}

// The same, as the scene's script and its table have it.
std::map<int, std::string> performed(const Script& script, const DialogueTable& table,
                                     const std::string& name) {
    std::vector<std::string> cast;
    for (const Turn& turn : script.cast)
        cast.push_back(Describe{}(turn));
    // Sorted here as well, because the first entry becomes part of the head, which joined does not
    // sort. Otherwise the figure that the script lists first would lead the line whatever its
    // name.
    std::ranges::sort(cast);
    // Two entries are made by hand. Step 0 is the opening cast; its first figure is split off from
    // the others because no "; " goes before it. Row 0 takes its step from the table. The cast
    // must hold at least one figure, since front() on an empty vector is undefined, while an empty
    // table makes at(0) throw.
    std::map<int, std::string> steps{{0, joined("0: " + cast.front(), {cast.begin() + 1, cast.end()}, 0)},
                                     {std::stoi(table.at(0).when), table.at(0).when + ": shows row 0"}};
    std::string fade =
        std::to_string(script.fadeStep) + ": fade after " + std::to_string(script.fadeDelay) + " frames";
    // Entered ahead of the beats, so that the close has its line whether or not a beat falls on
    // its step.
    steps[script.fadeStep] = fade;

    // beatsOf throws when the table's steps break a rule, so a faulty table ends the test here
    // with the reason instead of a list of differences. Beats are stored by step; if two had the
    // same one, the later would replace the earlier.
    for (const Beat& beat : beatsOf(script, table, name)) {
        std::vector<std::string> cues;
        for (const Cue& cue : beat.cues)
            cues.push_back(std::visit(Describe{}, cue));
        // At the step of the close the cues are added to the fade line, as in "86: fade after 125
        // frames; Jebediah faces Down" in scene 4. Elsewhere a beat with a row names it by its
        // index in the table, counted from 0, and a beat without one reads "shows no row", as at
        // step 72 of scene 2, where the three walk off.
        if (beat.at == script.fadeStep)
            steps[beat.at] = joined(fade, cues, 0);
        else if (beat.row)
            steps[beat.at] = joined(std::to_string(beat.at) + ": shows row " + std::to_string(*beat.row),
                                    cues, beat.delay);
        else
            steps[beat.at] = joined(std::to_string(beat.at) + ": shows no row", cues, beat.delay);
    }
    return steps;
}

TEST(SceneScripts, EachStepShowsItsRowAndMovesTheFiguresAsPlanned) {
    for (const auto& [scene, steps] : Plans) {
        // The result is used without a check, so scriptOf must have a script for each scene in
        // Plans.
        const Script& script = *scriptOf(scene);
        const DialogueTable table = loadDialogueTable(testAssets(), "scene" + std::to_string(scene));
        std::map<int, std::string> expected;
        // std::stoi stops at the colon, so "12: shows row 8; ..." is stored under 12. It takes a
        // std::string, hence the copy of the view. Step numbers have to be unique within a scene,
        // as a second line with the same number would replace the first.
        for (const std::string_view step : steps)
            expected[std::stoi(std::string(step))] = step;
        // Not const, because the loop below uses [] on it, which adds an empty string for a step
        // that the script lacks. The failure then shows the planned words against "".
        std::map<int, std::string> actual = performed(script, table, "scene" + std::to_string(scene));
        for (const auto& [at, words] : expected)
            EXPECT_EQ(actual[at], words) << "scene " << scene << ", step " << at;
        // The other direction: finds steps that the script performs and the plan does not mention.
        // The entries added by [] above cannot trip it, as their steps come from expected.
        for (const auto& [at, words] : actual)
            EXPECT_TRUE(expected.contains(at))
                << "scene " << scene << ", step " << at << " is not in the plan: " << words;
    }
}

TEST(SceneScripts, ATableWithItsStepsOutOfPlaceFailsByRow) {
    // One hop at step 4, which makes 5 the rest after it, and a close from step 10 are enough to
    // break each of the rules below.
    const Script script{.number = 9,
                        .symbol = "CutsceneCliff1",
                        .cast = {{"Jesse", Facing::Right}},
                        .steps = {{4, {Hop{"Jesse", 1}}}},
                        .fadeStep = 10,
                        .fadeDelay = 65,
                        .handOver = nullptr};
    // Each entry holds the steps of a table, one for each row from 0, and the complaint expected.
    // The first row must come at step 1 and has its rest at 2, so a row at 2 "does not come after
    // step 2" and 3 is the earliest for row 1. Repeating 3, or going back from 6 to 3, is refused
    // in the same way. A word and a negative number get the same answer, that they are no step.
    const std::vector<std::pair<std::vector<std::string>, std::string>> tables{
        {{"2"}, "row 0: the first row comes at step 1"},
        {{"1", "2"}, "row 1: step 2 does not come after step 2"},
        {{"1", "3", "3"}, "row 2: step 3 does not come after step 3"},
        {{"1", "6", "3"}, "row 2: step 3 does not come after step 6"},
        {{"1", "10"}, "row 1: step 10 is in the close, from step 10"},
        {{"1", "5"}, "row 1: step 5 is where the scene rests after step 4"},
        {{"1", "three"}, "row 1: \"three\" is no step"},
        {{"1", "-3"}, "row 1: \"-3\" is no step"},
    };
    for (const auto& [steps, fault] : tables) {
        DialogueTable table;
        // The speaker and the line are the same in all rows, so the step is the one thing that can
        // cause the fault.
        for (const std::string& step : steps)
            table.push_back({"Jesse", "Well done.", step});
        try {
            std::ignore = beatsOf(script, table, "scene9");
            // Reached only if beatsOf returned. ADD_FAILURE records the failure without leaving
            // the loop, so the remaining tables are still tried.
            ADD_FAILURE() << "no fault found in " << testing::PrintToString(steps);
        } catch (const std::runtime_error& error) {
            // The name passed to beatsOf leads the message. The right side is a std::string, so
            // the texts are compared and not the addresses of two C strings. An exception of a
            // type not derived from std::runtime_error is not caught here and ends the test.
            EXPECT_EQ(error.what(), "scene9, " + fault);
        }
    }
}

} // namespace
} // namespace kestrow::story
