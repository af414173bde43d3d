#include "story/cutscenes/script.h"

#include "state/context.h"

namespace kestrow::story {
namespace {

using enum Facing;
constexpr std::nullopt_t NoRow = std::nullopt;

// A scene that stands before a level opens it as the map would. The level's type stays as the map chose it.
void openFirstBattle(Context& context) {
    context.selection.BattleStageSelectValue = 1;
    context.requests.GoToBattleGameStage = true;
}

void openSecondBattle(Context& context) {
    context.selection.BattleStageSelectValue = 2;
    context.requests.GoToBattleGameStage = true;
    context.TutorialCount = 0;

    // The two apprentices join.
    context.state.CharacterUnlockedArray[1] = context.state.CharacterUnlockedArray[2] = 1;
    context.requests.CharacterRecentlyUnlocked = true;
    if (double& unlocked = context.state.counter(Award::CharactersUnlocked); unlocked < 2) {
        unlocked += 2;
        context.savedata1.flush();
    }
}

void openGoldRush(Context& context) {
    context.selection.ProspectorStageSelectValue = 4;
    context.requests.GoToProspectGameStage = true;
}

void openSigns(Context& context) {
    context.selection.PicStageSelectValue = 5;
    context.requests.GoToPicGameStage = true;
}

// No curtain follows the closing scene to take it away.
void returnToMap(Context& context) {
    context.requests.RemoveCutscene[6] = true;
}

// clang-format off

// Albert is put in a barrel, and Jesse comes up the path.
const Script BarrelOnTheBluff{
    .number = 1,
    .symbol = "CutsceneCliff1",
    .cast = {{"Devil", Right}, {"Butch", Right}, {"NPC2", Left}, {"Jesse", Right}},
    .steps = {
        {3, 1},
        {4, 2, {Hop{"Devil", 2}}},
        {6, 3},
        {7, 4, {Turn{"NPC2", Right}}},
        {8, 5},
        {9, 6, {Turn{"NPC2", Left}}},
        {10, 7, {Hop{"Devil", 2}}},
        {12, 8, {Walk{"NPC2", 20, 0, 1}, Turn{"NPC2", Right}}},
        {14, 9, {Hop{"NPC2", 3}, Turn{"NPC2", Left}}},
        {16, 10, {Turn{"NPC2", Right}}},
        {17, 11, {Turn{"NPC2", Left}}},
        {18, 12, {Walk{"Devil", 20, 0, 0.1}, Walk{"NPC2", 20, 0, 0.1}}},
        {20, 13},
        {21, 14, {Hop{"Devil", 5}, Turn{"Devil", Left}}},
        {23, 15},
        {24, 16, {Turn{"Devil", Right}}},
        {25, 17, {Turn{"Devil", Left}}},
        {26, 18, {Hop{"Devil", 1}, Turn{"Devil", Right}, Walk{"NPC2", 10, 0, 0.5}}},
        {28, 19, {Walk{"NPC2", -20, 0, 1}, Turn{"Devil", Left}}},
        {30, 20, {Turn{"Devil", Right}}},
        {31, 21, {Walk{"Devil", -40, 0, 2}, Turn{"Devil", Left}}},
        {33, 22, {Hop{"NPC2", 1}}},
        {35, 23},
        {36, 24},
        {37, 25},
        {38, 26, {Turn{"Devil", Right}}},
        {39, 27, {Walk{"NPC2", -10, 0, 0.25}}},
        {41, 28, {Turn{"Devil", Left}}},
        {42, 29, {Hop{"NPC2", 7}}},
        {44, 30, {Hop{"Devil", 1}}},
        {46, 31, {Turn{"Devil", Right}}},
        {47, 32, {Walk{"NPC2", -20, 0, 1}}},
        {49, 33, {Turn{"Devil", Left}}},
        {50, 34, {Hop{"NPC2", 3}, Walk{"Butch", 120, -80, 1}}},
        {52, 35, {Walk{"NPC2", 250, 0, 2.5}, Turn{"NPC2", Left}, Walk{"Butch", 250, 0, 2.5}}},
        {54, 36, {Hop{"NPC2", 7}}},
        {56, 37, {Walk{"Devil", 50, 0, 3.5}, Turn{"Devil", Right}, Walk{"Butch", -175, 0, 3.5},
                  Turn{"Butch", Left}}},
        {58, 38, {Hop{"Butch", 2}}},
        {60, 39, {Walk{"Jesse", 220, 0, 1.5}}},
        {62, 40, {Hop{"Devil", 2}}},
        {64, 41, {Turn{"Devil", Left}, Walk{"Devil", -20, 0, 1}}},
        {66, 42, {Hop{"NPC2", 3}, Walk{"Jesse", -20, 0, 0.75}, Turn{"Devil", Left}}},
        {68, 43, {Hop{"Devil", 6}, Turn{"Devil", Right}}},
        {70, 44, {Walk{"Jesse", 20, 0, 0.25}}},
        {72, 45, {Turn{"Devil", Left}}},
        {73, 46},
        {74, 47, {Hop{"Jesse", 1}, Turn{"Devil", Left}}},
        {76, 48, {Walk{"Devil", -120, 0, 8.5}, Walk{"Butch", -120, 0, 8.5}}},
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
        {3, 1},
        {4, 2},
        {5, 3},
        {6, 4, {Walk{"Powell", -240, 0, 1}}},
        {8, 5, {Hop{"Powell", 2}}},
        {10, 6, {Turn{"Austin", Down}}},
        {11, 7, {Walk{"Powell", -50, 0, 2}}},
        {13, 8, {Turn{"Austin", Left}}},
        {14, 9},
        {15, 10, {Hop{"Powell", 1}}},
        {17, 11},
        {18, 12},
        {19, 13, {Turn{"Austin", Right}}},
        {20, 14, {Turn{"Powell", Down}}},
        {21, 15},
        {22, 16, {Turn{"Powell", Left}}},
        {23, 17, {Hop{"Austin", 1}}},
        {25, 18, {Turn{"Powell", Down}}},
        {26, 19, {Hop{"Austin", 3}}},
        {28, 20, {Hop{"Powell", 5}, Turn{"Powell", Left}}},
        {30, 21},
        {31, 22, {Walk{"Austin", -80, 0, 2}, Turn{"Austin", Left}}},
        {33, 23, {Turn{"Austin", Right}}},
        {34, 24, {Hide{"Name.Text"}, Hop{"Austin", 6}, Hop{"Powell", 6}}},
        {36, 25, {Show{"Name.Text"}, Turn{"Austin", Left}}},
        {37, 26, {Turn{"Austin", Right}}},
        {38, 27, {Turn{"Powell", Down}}},
        {39, 28, {Turn{"Powell", Left}}},
        {40, 29, {Hop{"Austin", 1}}},
        {42, 30, {Turn{"Austin", Down}}},
        {43, 31, {Turn{"Powell", Down}}},
        {44, 32, {Hop{"Austin", 2}, Walk{"Jesse", 425, 0, 4}, Turn{"Austin", Right}}},
        {46, 33, {Turn{"Austin", Down}}},
        {47, 34, {Turn{"Powell", Left}}},
        {48, 35},
        {49, 36, {Hop{"Powell", 2}, Turn{"Powell", Down}}},
        {51, 37, {Turn{"Austin", Right}, Turn{"Powell", Left}}},
        {52, 38, {Turn{"Austin", Down}, Turn{"Powell", Down}, Turn{"Jesse", Up}}},
        {53, 39},
        {54, 40, {Hop{"Austin", 1}}},
        {56, 41},
        {57, 42, {Walk{"Austin", 0, 90, 1}}},
        {59, 43, {Hop{"Powell", 1}, Turn{"Powell", Left}}},
        {61, 44, {Turn{"Austin", Right}}},
        {62, 45, {Turn{"Powell", Right}}},
        {63, 46, {Turn{"Powell", Down}}},
        {64, 47, {Turn{"Powell", Right}}},
        {65, 48, {Turn{"Powell", Left}}},
        {66, 49, {Turn{"Powell", Down}}},
        {67, 50, {Walk{"Powell", 0, 100, 2}, Turn{"Austin", Right}}},
        {69, 51, {Hop{"Austin", 5}, Turn{"Austin", Right}}},
        {71, 52, {Turn{"Powell", Right}, Turn{"Austin", Right}, Turn{"Jesse", Right}}},
        {72, NoRow, {Walk{"Jesse", 450, 0, 5}, Walk{"Austin", 450, 0, 5}, Walk{"Powell", 450, 0, 7}}},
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
        {3, 1, {Hop{"Jed", 2}, Turn{"Jed", Right}}},
        {5, 2, {Hop{"Jeb", 1}}},
        {7, 3, {Hop{"Jed", 4}, Turn{"Jed", Left}}},
        {9, 4},
        {10, 5, {Hop{"Jed", 2}}},
        {12, 6, {Turn{"Jeb", Down}}},
        {13, 7, {Turn{"Jed", Down}}},
        {14, 8, {Turn{"Jeb", Left}}},
        {15, 9, {Walk{"HeadGuard", -185, 0, 3}, Turn{"HeadGuard", Left}, Turn{"Jed", Right},
                 Turn{"Jeb", Right}}},
        {17, 10},
        {18, 11},
        {19, 12},
        {20, 13},
        {21, 14, {Hop{"Jed", 2}}},
        {23, 15},
        {24, 16},
        {25, 17, {Walk{"Jeb", -20, 0, 0.5}}},
        {27, 18},
        {28, 19, {Turn{"Jed", Down}}},
        {29, 20, {Walk{"HeadGuard", -25, 0, 1.5}}},
        {31, 21, {Turn{"HeadGuard", Right}}},
        {32, 22, {Hop{"Jed", 2}, Turn{"HeadGuard", Left}, Turn{"Jed", Right}}},
        {34, 23, {Turn{"Jeb", Down}}},
        {35, 24},
        {36, 25},
        {37, NoRow, {Walk{"HeadGuard", 300, 0, 3}, Turn{"HeadGuard", Right}}},
        {39, 26, {Turn{"Jeb", Right}}},
        {40, 27, {Turn{"Jeb", Down}}},
        {41, 28, {Turn{"Jed", Left}}},
        {42, 29, {Hop{"Jeb", 3}, Turn{"Jeb", Right}}},
        {44, 30, {Turn{"Jed", Right}}},
        {45, 31, {Hop{"Jeb", 3}, Turn{"Jeb", Right}}},
        {47, 32, {Turn{"Jeb", Right}}},
        {48, 33, {Turn{"Jeb", Left}}},
        {49, 34, {Walk{"Jesse", -20, 0, 1.25}, Turn{"Jed", Left}}},
        {51, 35, {Hop{"Jed", 2}}},
        {53, 36, {Turn{"Jeb", Down}}},
        {54, 37, {Turn{"Jed", Down}}},
        {55, 38},
        {56, 39, {Turn{"Jed", Left}}},
        {57, 40, {Hop{"Jeb", 1}, Turn{"Jeb", Right}}},
        {59, 41},
        {60, 42, {Hop{"Jed", 2}}},
        {62, 43, {Turn{"Jed", Down}}},
        {63, 44, {Hop{"Jeb", 2}}},
        {65, 45, {Turn{"Jed", Left}}},
        {66, 46, {Turn{"Jed", Down}}},
        {67, 47, {Turn{"Jed", Down}, Turn{"Jeb", Down}}},
        {68, 48},
        {69, 49, {Hop{"Jeb", 3}, Turn{"Jeb", Left}, Turn{"Jed", Left}}},
        {71, 50, {Walk{"Jesse", 350, 0, 3}, Walk{"Austin", 350, 0, 3}, Walk{"Powell", 350, 0, 3}}},
        {73, 51, {Turn{"Jed", Down}, Turn{"Jeb", Down}, Turn{"Jesse", Up}, Turn{"Austin", Up},
                  Turn{"Powell", Up}}},
        {74, 52},
        {75, 53, {Hop{"Jeb", 2}}},
        {77, 54, {Hop{"Jesse", 2}}},
        {79, 55, {Turn{"Jeb", Right}, Turn{"Jed", Left}}},
        {80, 56, {Turn{"Jed", Down}, Turn{"Jeb", Down}}},
        {81, 57},
        {82, 58},
        {83, 59, {Hop{"Jesse", 1}}},
        {85, 60, {Turn{"Jeb", Left}}},
        {86, 61, {Turn{"Jeb", Down}}},
        {87, 62},
        {88, NoRow, {Walk{"Jesse", 300, 0, 5.5}, Walk{"Austin", 300, 0, 8}, Walk{"Powell", 300, 0, 9},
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
        {3, 1, {Walk{"Malcolm", -20, 0, 0.45}, Hop{"NPC1", 3}}},
        {5, 2, {Walk{"Malcolm", 20, 0, 0.5}}},
        {7, 3},
        {8, 4, {Hop{"NPC1", 3}}},
        {10, 5, {Walk{"NPC1", -20, 0, 0.15}}},
        {12, NoRow, {Turn{"NPC1", Right}, Walk{"NPC1", 100, 0, 2}, Hide{"Dialogue"}, Hide{"Name"}}},
        {14, 6, {Turn{"Malcolm", Down}, Show{"Dialogue"}, Show{"Name"}}},
        {15, 7, {Turn{"Malcolm", Right}}},
        {16, 8, {Turn{"Malcolm", Left}}},
        {17, 9, {Turn{"Malcolm", Down}, Walk{"NPC2", -125, 0, 4}, Hop{"NPC1", 3}}},
        {19, 10, {Turn{"Malcolm", Right}}},
        {20, 11, {Hop{"NPC2", 3}}},
        {22, 12},
        {23, 13, {Hop{"NPC2", 2}}},
        {25, 14, {Turn{"NPC2", Down}}},
        {26, 15, {Turn{"NPC2", Left}}},
        {27, 16, {Turn{"Malcolm", Down}}},
        {28, 17, {Hop{"NPC2", 5}}},
        {30, 18, {Turn{"Malcolm", Left}}},
        {31, 19, {Turn{"NPC2", Down}, Hop{"NPC2", 3}}},
        {33, 20, {Turn{"Malcolm", Right}}},
        {34, 21, {Turn{"NPC2", Left}}},
        {35, 22, {Hop{"Malcolm", 2}}},
        {37, 23, {Turn{"NPC2", Down}}},
        {38, 24},
        {39, 25, {Turn{"NPC2", Left}, Hop{"NPC2", 3}}},
        {41, NoRow, {Turn{"NPC2", Right}, Walk{"NPC2", 150, 0, 2}}},
        {43, 26, {Turn{"Malcolm", Down}, Turn{"Jesse", Right}, Walk{"Jesse", 250, 0, 4}}},
        {45, 27, {Turn{"Austin", Down}, Turn{"Powell", Down}, Turn{"Jeb", Up}, Turn{"Jed", Up},
                  Turn{"Jebediah", Down}}},
        {46, 28, {Turn{"Malcolm", Left}}},
        {47, 29, {Hop{"Jesse", 1}}},
        {49, 30, {Hop{"Malcolm", 3}}},
        {51, 31},
        {52, 32},
        {53, 33},
        {54, 34},
        {55, 35},
        {56, 36, {Hop{"Malcolm", 3}}},
        {58, NoRow, {Turn{"Austin", Right}, Turn{"Powell", Right}, Turn{"Jeb", Right}, Turn{"Jed", Right},
                     Turn{"Malcolm", Right}, Walk{"Jesse", 400, 0, 5}, Walk{"Malcolm", 400, 0, 5},
                     Walk{"Jeb", 500, 0, 5}, Walk{"Jed", 400, 0, 4}, Walk{"Austin", 75, 0, 2}}},
        {60, 37, {Turn{"Austin", Left}}},
        {61, 38},
        {62, 39},
        {63, 40, {Turn{"Austin", Right}, Walk{"Austin", 250, 0, 4}, Hop{"Powell", 2}}},
        {65, 41, {Turn{"Powell", Down}, Walk{"Powell", 0, 50, 2}}},
        {67, 42, {Walk{"Jebediah", 0, 75, 2.5}}},
        {69, 43, {Turn{"Powell", Left}}},
        {70, 44, {Turn{"Jebediah", Right}}},
        {71, 45, {Turn{"Powell", Down}}},
        {72, 46},
        {73, 47, {Turn{"Powell", Left}, Turn{"Jesse", Left}, Walk{"Jesse", -250, 0, 4}}},
        {75, 48, {Turn{"Jebediah", Right}, Turn{"Powell", Right}, MoveOn{}}},
        {77, 49},
        {78, 50},
        {79, 51},
        {80, 52},
        {81, 53},
        {82, 54, {Hop{"Powell", 2}}},
        {84, NoRow, {Turn{"Jesse", Right}, Walk{"Jesse", 250, 0, 6}, Walk{"Powell", 400, 0, 6}}},
        {85, 55, {Walk{"Jebediah", 100, 0, 2}}, 65},
        {86, NoRow, {Turn{"Jebediah", Down}}, 125},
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
        {3, 1},
        {4, 2, {Turn{"Jesse", Down}}},
        {5, 3},
        {6, 4},
        {7, 5, {Turn{"Jesse", Left}}},
        {8, 6, {Turn{"Jesse", Down}}},
        {9, 7, {Turn{"Jesse", Right}}},
        {10, 8},
        {11, 9, {Turn{"Jesse", Down}}},
        {12, 10, {Turn{"Jesse", Up}}},
        {13, 11},
        {14, 12, {Turn{"Jesse", Down}}},
        {15, 13, {Turn{"Jesse", Left}}},
        {16, 14},
        {17, 15, {Turn{"Jesse", Right}}},
        {18, 16, {Turn{"NPC1", Left}, Walk{"NPC1", -300, 0, 3}}},
        {20, 17, {Turn{"Jesse", Right}}},
        {21, 18, {Hop{"NPC1", 3}}},
        {23, 19},
        {24, 20, {Hop{"NPC1", 2}}},
        {26, 21, {Turn{"Jesse", Left}}},
        {27, 22},
        {28, 23, {Turn{"Jesse", Right}}},
        {29, 24, {Turn{"Jesse", Down}}},
        {30, 25, {Hop{"NPC1", 3}}},
        {32, 26},
        {33, 27},
        {34, 28},
        {35, 29},
        {36, 30, {Turn{"Jesse", Right}}},
        {37, 31},
        {38, 32},
        {39, 33, {Walk{"Jesse", -20, 0, 0.45}}},
        {41, 34, {Hop{"NPC1", 1}}},
        {43, 35, {Turn{"Jesse", Left}}},
        {44, 36},
        {45, 37, {Turn{"Jesse", Down}}},
        {46, 38, {Turn{"Jesse", Right}}},
        {47, 39, {Turn{"Jesse", Down}}},
        {48, 40, {Hop{"NPC1", 3}}},
        {50, 41, {Turn{"Jesse", Right}}},
        {51, 42, {Turn{"NPC1", Down}}},
        {52, 43},
        {53, 44},
        {54, 45, {Turn{"Jesse", Down}}},
        {55, 46, {Turn{"NPC1", Left}, Hop{"NPC1", 1}}},
        {57, 47, {Turn{"Jesse", Right}}},
    },
    .fadeStep = 58,
    .fadeDelay = 65,
    .handOver = returnToMap,
};

// clang-format on

} // namespace

const Script* scriptOf(int scene) {
    for (const Script* script : {&BarrelOnTheBluff, &TwoApprentices, &DryClaim, &BoardedSign, &ThirdRule})
        if (script->number == scene)
            return script;
    return nullptr;
}

} // namespace kestrow::story
