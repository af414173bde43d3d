/*
 * Holds the story scenes as data, with cues keyed to values of the scene's counter, and joins a
 * script with its dialogue table into one ordered list. A scene number goes through scriptOf() to
 * its script, whose cast and steps a performance plays while taps and moving cues raise the
 * counter. Once the counter is two past `fadeStep`, the performance marks the scene as played and
 * then calls `handOver`, which leaves requests in the context for what comes next. beatsOf() lays
 * the table's rows over the steps and throws when a row stands where it may not.
 */
#include "story/cutscenes/script.h"

#include "state/context.h"

#include <algorithm>
#include <map>

namespace kestrow::story {
namespace {

using enum Facing;

// A scene that stands before a level opens it as the map would. The level's type stays as the map chose it.
void openFirstBattle(Context& context) {
    // Performance::close() has marked the scene as played before it calls a hand-over, so nothing
    // here may count on `context.scene` still showing it as playing. The stage number and the
    // request belong together, and no level is opened here.
    context.selection.BattleStageSelectValue = 1;
    context.requests.GoToBattleGameStage = true;
}

void openSecondBattle(Context& context) {
    context.selection.BattleStageSelectValue = 2;
    context.requests.GoToBattleGameStage = true;
    context.TutorialCount = 0;

    // The two apprentices join.
    context.state.CharacterUnlockedArray[1] = context.state.CharacterUnlockedArray[2] = 1;
    // Set each time the scene ends, even if both were unlocked long before.
    context.requests.CharacterRecentlyUnlocked = true;
    // With a count of 0 or 1 the award is raised and the save flushed. With 2 or more, as when the
    // scene is played again, neither happens.
    if (context.state.counter(Award::CharactersUnlocked) < 2) {
        context.state.raise(Award::CharactersUnlocked, 2);
        context.savedata1.flush();
    }
}

void openGoldRush(Context& context) {
    context.selection.ProspectorStageSelectValue = 4;
    context.requests.GoToProspectGameStage = true;
}

// Hands over from BoardedSign, whose last step shares both its counter value, 86, and its delay,
// 125, with the close. Performance::everyFrame() performs steps before it calls close(), so that
// last turn still happens, in the very frame in which the cover starts to fade in.
void openSigns(Context& context) {
    context.selection.PicStageSelectValue = 5;
    context.requests.GoToPicGameStage = true;
}

// No curtain follows the closing scene to take it away.
void returnToMap(Context& context) {
    // The index is the scene's number and has to agree with the 6 in ThirdRule, the script that
    // uses this hand-over.
    context.requests.RemoveCutscene[6] = true;
}

// clang-format off

// Albert is put in a barrel, and Jesse comes up the path.
const Script BarrelOnTheBluff{
    .number = 1,
    .symbol = "CutsceneCliff1",
    .cast = {{"Devil", Right}, {"Butch", Right}, {"NPC2", Left}, {"Jesse", Right}},
    .steps = {
        {4, {Hop{"Devil", 2}}},
        {7, {Turn{"NPC2", Right}}},
        {9, {Turn{"NPC2", Left}}},
        {10, {Hop{"Devil", 2}}},
        {12, {Walk{"NPC2", 20, 0, 1}, Turn{"NPC2", Right}}},
        {14, {Hop{"NPC2", 3}, Turn{"NPC2", Left}}},
        {16, {Turn{"NPC2", Right}}},
        {17, {Turn{"NPC2", Left}}},
        {18, {Walk{"Devil", 20, 0, 0.1}, Walk{"NPC2", 20, 0, 0.1}}},
        {21, {Hop{"Devil", 5}, Turn{"Devil", Left}}},
        {24, {Turn{"Devil", Right}}},
        {25, {Turn{"Devil", Left}}},
        {26, {Hop{"Devil", 1}, Turn{"Devil", Right}, Walk{"NPC2", 10, 0, 0.5}}},
        {28, {Walk{"NPC2", -20, 0, 1}, Turn{"Devil", Left}}},
        {30, {Turn{"Devil", Right}}},
        {31, {Walk{"Devil", -40, 0, 2}, Turn{"Devil", Left}}},
        {33, {Hop{"NPC2", 1}}},
        {38, {Turn{"Devil", Right}}},
        {39, {Walk{"NPC2", -10, 0, 0.25}}},
        {41, {Turn{"Devil", Left}}},
        {42, {Hop{"NPC2", 7}}},
        {44, {Hop{"Devil", 1}}},
        {46, {Turn{"Devil", Right}}},
        {47, {Walk{"NPC2", -20, 0, 1}}},
        {49, {Turn{"Devil", Left}}},
        {50, {Hop{"NPC2", 3}, Walk{"Butch", 120, -80, 1}}},
        {52, {Walk{"NPC2", 250, 0, 2.5}, Turn{"NPC2", Left}, Walk{"Butch", 250, 0, 2.5}}},
        {54, {Hop{"NPC2", 7}}},
        {56, {Walk{"Devil", 50, 0, 3.5}, Turn{"Devil", Right}, Walk{"Butch", -175, 0, 3.5},
              Turn{"Butch", Left}}},
        {58, {Hop{"Butch", 2}}},
        {60, {Walk{"Jesse", 220, 0, 1.5}}},
        {62, {Hop{"Devil", 2}}},
        {64, {Turn{"Devil", Left}, Walk{"Devil", -20, 0, 1}}},
        {66, {Hop{"NPC2", 3}, Walk{"Jesse", -20, 0, 0.75}, Turn{"Devil", Left}}},
        {68, {Hop{"Devil", 6}, Turn{"Devil", Right}}},
        {70, {Walk{"Jesse", 20, 0, 0.25}}},
        {72, {Turn{"Devil", Left}}},
        {74, {Hop{"Jesse", 1}, Turn{"Devil", Left}}},
        {76, {Walk{"Devil", -120, 0, 8.5}, Walk{"Butch", -120, 0, 8.5}}},
    },
    .fadeStep = 77,
    .fadeDelay = 65,
    .handOver = openFirstBattle,
};

// Austin and Powell find a trade.
const Script TwoApprentices{
    .number = 2,
    .symbol = "CutsceneRoad1",
    .cast = {{"Austin", Up}, {"Powell", Left}, {"Jesse", Right}},
    .steps = {
        {6, {Walk{"Powell", -240, 0, 1}}},
        {8, {Hop{"Powell", 2}}},
        {10, {Turn{"Austin", Down}}},
        {11, {Walk{"Powell", -50, 0, 2}}},
        {13, {Turn{"Austin", Left}}},
        {15, {Hop{"Powell", 1}}},
        {19, {Turn{"Austin", Right}}},
        {20, {Turn{"Powell", Down}}},
        {22, {Turn{"Powell", Left}}},
        {23, {Hop{"Austin", 1}}},
        {25, {Turn{"Powell", Down}}},
        {26, {Hop{"Austin", 3}}},
        {28, {Hop{"Powell", 5}, Turn{"Powell", Left}}},
        {31, {Walk{"Austin", -80, 0, 2}, Turn{"Austin", Left}}},
        {33, {Turn{"Austin", Right}}},
        {34, {Hide{"Name.Text"}, Hop{"Austin", 6}, Hop{"Powell", 6}}},
        {36, {Show{"Name.Text"}, Turn{"Austin", Left}}},
        {37, {Turn{"Austin", Right}}},
        {38, {Turn{"Powell", Down}}},
        {39, {Turn{"Powell", Left}}},
        {40, {Hop{"Austin", 1}}},
        {42, {Turn{"Austin", Down}}},
        {43, {Turn{"Powell", Down}}},
        {44, {Hop{"Austin", 2}, Walk{"Jesse", 425, 0, 4}, Turn{"Austin", Right}}},
        {46, {Turn{"Austin", Down}}},
        {47, {Turn{"Powell", Left}}},
        {49, {Hop{"Powell", 2}, Turn{"Powell", Down}}},
        {51, {Turn{"Austin", Right}, Turn{"Powell", Left}}},
        {52, {Turn{"Austin", Down}, Turn{"Powell", Down}, Turn{"Jesse", Up}}},
        {54, {Hop{"Austin", 1}}},
        {57, {Walk{"Austin", 0, 90, 1}}},
        {59, {Hop{"Powell", 1}, Turn{"Powell", Left}}},
        {61, {Turn{"Austin", Right}}},
        {62, {Turn{"Powell", Right}}},
        {63, {Turn{"Powell", Down}}},
        {64, {Turn{"Powell", Right}}},
        {65, {Turn{"Powell", Left}}},
        {66, {Turn{"Powell", Down}}},
        {67, {Walk{"Powell", 0, 100, 2}, Turn{"Austin", Right}}},
        {69, {Hop{"Austin", 5}, Turn{"Austin", Right}}},
        {71, {Turn{"Powell", Right}, Turn{"Austin", Right}, Turn{"Jesse", Right}}},
        {72, {Walk{"Jesse", 450, 0, 5}, Walk{"Austin", 450, 0, 5}, Walk{"Powell", 450, 0, 7}}},
    },
    .fadeStep = 73,
    .fadeDelay = 65,
    .handOver = openSecondBattle,
};

// The Captain fines Jeb and Jed for a damp hat.
const Script DryClaim{
    .number = 3,
    .symbol = "CutsceneRoad2",
    .cast = {{"Jesse", Right}, {"Powell", Right}, {"Austin", Right}, {"HeadGuard", Left}, {"Jeb", Right},
             {"Jed", Left}},
    .steps = {
        {3, {Hop{"Jed", 2}, Turn{"Jed", Right}}},
        {5, {Hop{"Jeb", 1}}},
        {7, {Hop{"Jed", 4}, Turn{"Jed", Left}}},
        {10, {Hop{"Jed", 2}}},
        {12, {Turn{"Jeb", Down}}},
        {13, {Turn{"Jed", Down}}},
        {14, {Turn{"Jeb", Left}}},
        {15, {Walk{"HeadGuard", -185, 0, 3}, Turn{"HeadGuard", Left}, Turn{"Jed", Right},
              Turn{"Jeb", Right}}},
        {21, {Hop{"Jed", 2}}},
        {25, {Walk{"Jeb", -20, 0, 0.5}}},
        {28, {Turn{"Jed", Down}}},
        {29, {Walk{"HeadGuard", -25, 0, 1.5}}},
        {31, {Turn{"HeadGuard", Right}}},
        {32, {Hop{"Jed", 2}, Turn{"HeadGuard", Left}, Turn{"Jed", Right}}},
        {34, {Turn{"Jeb", Down}}},
        {37, {Walk{"HeadGuard", 300, 0, 3}, Turn{"HeadGuard", Right}}},
        {39, {Turn{"Jeb", Right}}},
        {40, {Turn{"Jeb", Down}}},
        {41, {Turn{"Jed", Left}}},
        {42, {Hop{"Jeb", 3}, Turn{"Jeb", Right}}},
        {44, {Turn{"Jed", Right}}},
        {45, {Hop{"Jeb", 3}, Turn{"Jeb", Right}}},
        {47, {Turn{"Jeb", Right}}},
        {48, {Turn{"Jeb", Left}}},
        {49, {Walk{"Jesse", -20, 0, 1.25}, Turn{"Jed", Left}}},
        {51, {Hop{"Jed", 2}}},
        {53, {Turn{"Jeb", Down}}},
        {54, {Turn{"Jed", Down}}},
        {56, {Turn{"Jed", Left}}},
        {57, {Hop{"Jeb", 1}, Turn{"Jeb", Right}}},
        {60, {Hop{"Jed", 2}}},
        {62, {Turn{"Jed", Down}}},
        {63, {Hop{"Jeb", 2}}},
        {65, {Turn{"Jed", Left}}},
        {66, {Turn{"Jed", Down}}},
        {67, {Turn{"Jed", Down}, Turn{"Jeb", Down}}},
        {69, {Hop{"Jeb", 3}, Turn{"Jeb", Left}, Turn{"Jed", Left}}},
        {71, {Walk{"Jesse", 350, 0, 3}, Walk{"Austin", 350, 0, 3}, Walk{"Powell", 350, 0, 3}}},
        {73, {Turn{"Jed", Down}, Turn{"Jeb", Down}, Turn{"Jesse", Up}, Turn{"Austin", Up},
              Turn{"Powell", Up}}},
        {75, {Hop{"Jeb", 2}}},
        {77, {Hop{"Jesse", 2}}},
        {79, {Turn{"Jeb", Right}, Turn{"Jed", Left}}},
        {80, {Turn{"Jed", Down}, Turn{"Jeb", Down}}},
        {83, {Hop{"Jesse", 1}}},
        {85, {Turn{"Jeb", Left}}},
        {86, {Turn{"Jeb", Down}}},
        {88, {Walk{"Jesse", 300, 0, 5.5}, Walk{"Austin", 300, 0, 8}, Walk{"Powell", 300, 0, 9},
              Walk{"Jeb", 300, 0, 7}, Walk{"Jed", 300, 0, 7}, Turn{"Austin", Right},
              Turn{"Powell", Right}, Turn{"Jeb", Right}, Turn{"Jed", Right}, Turn{"Jesse", Right}}},
    },
    .fadeStep = 89,
    .fadeDelay = 65,
    .handOver = openGoldRush,
};

// Hattie wants her refund, and Powell talks to a stranger. The last three steps need no tap.
const Script BoardedSign{
    .number = 4,
    .symbol = "CutsceneTown2",
    .cast = {{"Jesse", Right}, {"Powell", Right}, {"Austin", Left}, {"Guard", Up}, {"Tobias", Up},
             {"Jeb", Down}, {"Jed", Down}, {"Malcolm", Right}, {"NPC2", Left}, {"NPC1", Left},
             {"Jebediah", Up}},
    .steps = {
        {3, {Walk{"Malcolm", -20, 0, 0.45}, Hop{"NPC1", 3}}},
        {5, {Walk{"Malcolm", 20, 0, 0.5}}},
        {8, {Hop{"NPC1", 3}}},
        {10, {Walk{"NPC1", -20, 0, 0.15}}},
        {12, {Turn{"NPC1", Right}, Walk{"NPC1", 100, 0, 2}, Hide{"Dialogue"}, Hide{"Name"}}},
        {14, {Turn{"Malcolm", Down}, Show{"Dialogue"}, Show{"Name"}}},
        {15, {Turn{"Malcolm", Right}}},
        {16, {Turn{"Malcolm", Left}}},
        {17, {Turn{"Malcolm", Down}, Walk{"NPC2", -125, 0, 4}, Hop{"NPC1", 3}}},
        {19, {Turn{"Malcolm", Right}}},
        {20, {Hop{"NPC2", 3}}},
        {23, {Hop{"NPC2", 2}}},
        {25, {Turn{"NPC2", Down}}},
        {26, {Turn{"NPC2", Left}}},
        {27, {Turn{"Malcolm", Down}}},
        {28, {Hop{"NPC2", 5}}},
        {30, {Turn{"Malcolm", Left}}},
        {31, {Turn{"NPC2", Down}, Hop{"NPC2", 3}}},
        {33, {Turn{"Malcolm", Right}}},
        {34, {Turn{"NPC2", Left}}},
        {35, {Hop{"Malcolm", 2}}},
        {37, {Turn{"NPC2", Down}}},
        {39, {Turn{"NPC2", Left}, Hop{"NPC2", 3}}},
        {41, {Turn{"NPC2", Right}, Walk{"NPC2", 150, 0, 2}}},
        {43, {Turn{"Malcolm", Down}, Turn{"Jesse", Right}, Walk{"Jesse", 250, 0, 4}}},
        {45, {Turn{"Austin", Down}, Turn{"Powell", Down}, Turn{"Jeb", Up}, Turn{"Jed", Up},
              Turn{"Jebediah", Down}}},
        {46, {Turn{"Malcolm", Left}}},
        {47, {Hop{"Jesse", 1}}},
        {49, {Hop{"Malcolm", 3}}},
        {56, {Hop{"Malcolm", 3}}},
        {58, {Turn{"Austin", Right}, Turn{"Powell", Right}, Turn{"Jeb", Right}, Turn{"Jed", Right},
              Turn{"Malcolm", Right}, Walk{"Jesse", 400, 0, 5}, Walk{"Malcolm", 400, 0, 5},
              Walk{"Jeb", 500, 0, 5}, Walk{"Jed", 400, 0, 4}, Walk{"Austin", 75, 0, 2}}},
        {60, {Turn{"Austin", Left}}},
        {63, {Turn{"Austin", Right}, Walk{"Austin", 250, 0, 4}, Hop{"Powell", 2}}},
        {65, {Turn{"Powell", Down}, Walk{"Powell", 0, 50, 2}}},
        {67, {Walk{"Jebediah", 0, 75, 2.5}}},
        {69, {Turn{"Powell", Left}}},
        {70, {Turn{"Jebediah", Right}}},
        {71, {Turn{"Powell", Down}}},
        {73, {Turn{"Powell", Left}, Turn{"Jesse", Left}, Walk{"Jesse", -250, 0, 4}}},
        {75, {Turn{"Jebediah", Right}, Turn{"Powell", Right}, MoveOn{}}},
        {82, {Hop{"Powell", 2}}},
        {84, {Turn{"Jesse", Right}, Walk{"Jesse", 250, 0, 6}, Walk{"Powell", 400, 0, 6}}},
        {85, {Walk{"Jebediah", 100, 0, 2}}, 65},
        {86, {Turn{"Jebediah", Down}}, 125},
    },
    .fadeStep = 86,
    .fadeDelay = 125,
    .handOver = openSigns,
};

// Jesse goes back to see how they are getting on.
const Script ThirdRule{
    .number = 6,
    .symbol = "CutsceneCliff2",
    .cast = {{"Jesse", Up}, {"NPC1", Left}},
    .steps = {
        {4, {Turn{"Jesse", Down}}},
        {7, {Turn{"Jesse", Left}}},
        {8, {Turn{"Jesse", Down}}},
        {9, {Turn{"Jesse", Right}}},
        {11, {Turn{"Jesse", Down}}},
        {12, {Turn{"Jesse", Up}}},
        {14, {Turn{"Jesse", Down}}},
        {15, {Turn{"Jesse", Left}}},
        {17, {Turn{"Jesse", Right}}},
        {18, {Turn{"NPC1", Left}, Walk{"NPC1", -300, 0, 3}}},
        {20, {Turn{"Jesse", Right}}},
        {21, {Hop{"NPC1", 3}}},
        {24, {Hop{"NPC1", 2}}},
        {26, {Turn{"Jesse", Left}}},
        {28, {Turn{"Jesse", Right}}},
        {29, {Turn{"Jesse", Down}}},
        {30, {Hop{"NPC1", 3}}},
        {36, {Turn{"Jesse", Right}}},
        {39, {Walk{"Jesse", -20, 0, 0.45}}},
        {41, {Hop{"NPC1", 1}}},
        {43, {Turn{"Jesse", Left}}},
        {45, {Turn{"Jesse", Down}}},
        {46, {Turn{"Jesse", Right}}},
        {47, {Turn{"Jesse", Down}}},
        {48, {Hop{"NPC1", 3}}},
        {50, {Turn{"Jesse", Right}}},
        {51, {Turn{"NPC1", Down}}},
        {54, {Turn{"Jesse", Down}}},
        {55, {Turn{"NPC1", Left}, Hop{"NPC1", 1}}},
        {57, {Turn{"Jesse", Right}}},
    },
    .fadeStep = 58,
    .fadeDelay = 65,
    .handOver = returnToMap,
};

// clang-format on

} // namespace

// Tells whether a step raises the counter by itself, for which one moving cue among the others is
// enough. Step 12 of BarrelOnTheBluff walks and turns, so the counter goes on to 13 unaided, while
// step 7 only turns and waits for a tap. An empty list gives false. The kinds named here must be
// those that Performance::perform() moves on for, or beatsOf() would misjudge where a scene rests.
bool movesOn(const std::vector<Cue>& cues) {
    return std::ranges::any_of(cues, [](const Cue& cue) {
        return std::holds_alternative<Walk>(cue) || std::holds_alternative<Hop>(cue) ||
               std::holds_alternative<MoveOn>(cue);
    });
}

namespace {

// The value of the counter in a table's first column.
int stepOf(const std::string& when, const std::string& name, std::size_t row) {
    // The check for an empty cell is needed because all_of() is true for one, and std::stoi()
    // would then throw an error that names no row. The digits are checked because std::stoi()
    // would read "12a" as 12 and accept a sign.
    if (when.empty() || when.size() > 3 ||
        !std::ranges::all_of(when, [](char digit) { return digit >= '0' && digit <= '9'; }))
        throw rowFault(name, row, "\"" + when + "\" is no step");
    // Three digits at most keep the result within 0 to 999, so the conversion cannot overflow.
    // Leading zeros pass: "007" gives 7.
    return std::stoi(when);
}

} // namespace

// Works in two passes: the script's steps fill a map keyed by counter value, then the rows after
// the first are laid on the beats of their steps. The first fault found throws, with `name` and
// the row in the message, and no list is returned. A table without rows gives back the steps
// alone.
std::vector<Beat> beatsOf(const Script& script, const DialogueTable& table, const std::string& name) {
    std::map<int, Beat> beats;
    // Each step needs an `at` of its own, since a later step with the same value would replace the
    // earlier one, cues and all. The cues are copied, so the shared script stays as it was.
    for (const Step& step : script.steps)
        beats[step.at] = {step.at, std::nullopt, step.cues, step.delay};

    // Row 0 stays through the step after the opening, until the first tap.
    int last = FirstRowStep;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const std::string& when = table[row].when;
        const int at = stepOf(when, name, row);
        // Row 0 gets no beat, because Performance::open() shows it at counter 1 and moves on to 2
        // with the text still up. All that is checked is that the table agrees.
        if (row == 0) {
            if (at != OpeningStep)
                throw rowFault(name, row, "the first row comes at step " + std::to_string(OpeningStep));
            continue;
        }
        // Steps must rise strictly from row to row, so no row can overwrite another's beat. `last`
        // starts at 2, which lets row 1 come at 3 at the earliest; after a row at 9, a second 9 is
        // refused as an 8 would be.
        if (at <= last)
            throw rowFault(name, row, "step " + when + " does not come after step " + std::to_string(last));
        // From this value on the cover fades in over the dialogue. In TwoApprentices, which closes
        // from 73, a row at 72 is the last that passes.
        if (at >= script.fadeStep)
            throw rowFault(name, row,
                           "step " + when + " is in the close, from step " + std::to_string(script.fadeStep));
        last = at;
        // Where the script has a step, try_emplace() keeps that beat with its cues and delay, and
        // the row joins it. Elsewhere it adds a beat that has nothing but the row.
        Beat& beat = beats.try_emplace(at, Beat{at, std::nullopt}).first->second;
        beat.row = row;
        // A step that moves on raises the counter in the frame it is performed, so a row at the
        // next value would replace the text just as the figures set off, without a tap. In
        // BarrelOnTheBluff step 4 hops, so a row at 5 is refused, while 4 and 6 pass. A delay
        // lifts the ban: in BoardedSign step 84 walks, yet a row at 85 passes because that step
        // waits 65 frames. The look back works because the script's steps are all in the map
        // before the first row is read.
        if (const auto before = beats.find(at - 1);
            before != beats.end() && movesOn(before->second.cues) && beat.delay == 0)
            throw rowFault(name, row,
                           "step " + when + " is where the scene rests after step " + std::to_string(at - 1));
    }

    // The map yields its beats by rising counter value, whatever order the script lists its steps
    // in. They can be moved out because the map ends with this function.
    std::vector<Beat> played;
    played.reserve(beats.size());
    for (auto& [at, beat] : beats)
        played.push_back(std::move(beat));
    return played;
}

// The scripts last as long as the program, so the pointer may be kept, and Performance does keep a
// reference. No script has the number 5, so scriptOf(5) gives null, which CutsceneClass takes as
// no scene playing. A new script must join this list to be found.
const Script* scriptOf(int scene) {
    for (const Script* script : {&BarrelOnTheBluff, &TwoApprentices, &DryClaim, &BoardedSign, &ThirdRule})
        if (script->number == scene)
            return script;
    return nullptr;
}

} // namespace kestrow::story
