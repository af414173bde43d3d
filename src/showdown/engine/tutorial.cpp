/*
 * Leads the player through the tutorial battle by the Steps table. TutorialFunc sets up a step: it
 * connects the controls asked for to NextTutorialItem, lights tiles and fills in the words. Steps
 * that ask nothing have no control to connect, and go on through afterDialogue. show is called at
 * each refresh, after the fight has set its own visibility, to hide buttons, place the panel and
 * pointer, and end the lesson if its step can no longer be done.
 */
#include "showdown/engine/tutorial.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kestrow::showdown {
namespace {

enum class Ask {
    Nothing, // The enemies act, or somebody talks.
    JesseRelease,
    JessePress,
    MoveMenu,
    NormalMove,
    Teleport,
    AttackMenu,
    LineAttack,
    StepTile,
    FiringLine,
    AnyTile,
    EndTurn,
    AnyAction,
};

// Finished stays where it is, so the cast does not go past the last lesson.
constexpr Lesson next(Lesson lesson) {
    return lesson == Lesson::Finished ? lesson : static_cast<Lesson>(static_cast<int>(lesson) + 1);
}

struct Step {
    Lesson lesson;
    std::string_view name; // Its instruction's in the table of the lesson's words.
    Ask ask = Ask::Nothing;
    Point panel = {};
    bool hidesEndTurn = false;
    std::optional<ActionKind> leadsTo = {}; // What Jesse must still be able to do.
};

constexpr bool NoEndTurn = true;
using enum Lesson;

constexpr std::array Steps{
    Step{NotBegun, "NotBegun"},
    Step{SelectJesse, "SelectJesse", Ask::JesseRelease, {0, 50}, NoEndTurn, ActionKind::NormalMove},
    Step{OpenMoveMenu, "OpenMoveMenu", Ask::MoveMenu, {0, 350}, NoEndTurn, ActionKind::NormalMove},
    Step{ChooseWalk, "ChooseWalk", Ask::NormalMove, {0, 350}, NoEndTurn, ActionKind::NormalMove},
    Step{WalkToTile, "WalkToTile", Ask::StepTile, {261, 350}, NoEndTurn},
    Step{
        SelectJesseAgain, "SelectJesseAgain", Ask::JessePress, {261, 350}, NoEndTurn, ActionKind::LineAttack},
    Step{OpenAttackMenu, "OpenAttackMenu", Ask::AttackMenu, {0, 50}, NoEndTurn, ActionKind::LineAttack},
    Step{ChooseLineAttack, "ChooseLineAttack", Ask::LineAttack, {0, 50}, NoEndTurn, ActionKind::LineAttack},
    Step{AimAtButch, "AimAtButch", Ask::FiringLine, {261, 160}, NoEndTurn},
    Step{EndFirstTurn, "EndFirstTurn", Ask::EndTurn, {261, 160}},
    Step{FirstEnemyPhase, "FirstEnemyPhase", Ask::Nothing, {}, NoEndTurn},
    Step{
        SelectJesseToFlee, "SelectJesseToFlee", Ask::JesseRelease, {0, 140}, NoEndTurn, ActionKind::Teleport},
    Step{OpenMoveMenuToFlee, "OpenMoveMenuToFlee", Ask::MoveMenu, {0, 140}, NoEndTurn, ActionKind::Teleport},
    Step{ChooseTeleport, "ChooseTeleport", Ask::Teleport, {0, 140}, NoEndTurn, ActionKind::Teleport},
    Step{TeleportAway, "TeleportAway", Ask::AnyTile, {0, 140}},
    Step{EndSecondTurn, "EndSecondTurn", Ask::EndTurn, {0, 140}},
    Step{SecondEnemyPhase, "SecondEnemyPhase"},
    Step{SelectJesseToExplore, "SelectJesseToExplore", Ask::JesseRelease, {0, 140}, NoEndTurn},
    Step{Explore, "Explore", Ask::AnyAction, {0, 50}},
    Step{Finished, "Finished"},
};

// Holds if the lessons' values run 0, 1, 2 and so on down the table to Finished. stepOf indexes by
// that value, so a row out of place would give a lesson another's step.
constexpr bool inOrder() {
    for (std::size_t step = 0; step < Steps.size(); ++step)
        if (static_cast<std::size_t>(Steps[step].lesson) != step)
            return false;
    return Steps.back().lesson == Lesson::Finished;
}
static_assert(inOrder(), "each step stands at the place of its lesson");

constexpr const Step& stepOf(Lesson lesson) {
    return Steps.at(static_cast<std::size_t>(lesson));
}

// A button, and the first and last step at which it is hidden.
struct Hiding {
    Menu menu;
    std::string_view button;
    Lesson first, last;
};

// One button can have several rows, as Dash has for ChooseWalk and ChooseTeleport. The rows do not
// undo each other, because a button is shown again only at the AnyTile step, TeleportAway, which
// no range covers.
constexpr std::array<Hiding, 14> Hidings{{
    {Menu::Action, "Move", OpenAttackMenu, SelectJesseToFlee},
    {Menu::Action, "Attack", OpenMoveMenu, OpenMoveMenu},
    {Menu::Action, "Attack", OpenMoveMenuToFlee, OpenMoveMenuToFlee},
    {Menu::Action, "Special", OpenMoveMenu, ChooseTeleport},
    {Menu::Action, "Items", OpenMoveMenu, ChooseTeleport},
    {Menu::Action, "Cancel", OpenMoveMenu, ChooseTeleport},
    {Menu::Move, "Normal", ChooseTeleport, ChooseTeleport},
    {Menu::Move, "Dash", ChooseWalk, ChooseWalk},
    {Menu::Move, "Dash", ChooseTeleport, ChooseTeleport},
    {Menu::Move, "Teleport", ChooseWalk, ChooseWalk},
    {Menu::Move, "Cancel", ChooseWalk, ChooseTeleport},
    {Menu::Attack, "Area", ChooseLineAttack, ChooseLineAttack},
    {Menu::Attack, "Target", ChooseLineAttack, ChooseLineAttack},
    {Menu::Attack, "Cancel", ChooseLineAttack, ChooseTeleport},
}};

constexpr Cell StepTile{2, 5};
constexpr Point FarCorner{261, 645};
constexpr Glow RedGlow{.color = 0xFF0000};
constexpr double PointerMargin = 3;

// With StepTile at {2, 5} this takes {2, 6} and the rows after it, but not StepTile itself.
bool inFiringLine(Cell cell) {
    return cell.column == StepTile.column && cell.row > StepTile.row;
}

// The store can sell Jesse more points and cheaper actions before he has won this battle, so the lesson's
// words name in braces what they count, and say it as this battle has it: "{ap}" is what Jesse has now, and
// "{walk}" and "{teleport}" are what a tile of a walk and a teleport cost him.
enum class Count { Points, Walk, Teleport };

constexpr std::array<std::pair<std::string_view, Count>, 3> CountNames{{
    {"ap", Count::Points},
    {"walk", Count::Walk},
    {"teleport", Count::Teleport},
}};

std::optional<Count> countNamed(std::string_view name) {
    const auto named = std::ranges::find(CountNames, name, &std::pair<std::string_view, Count>::first);
    return named == CountNames.end() ? std::nullopt : std::optional{named->second};
}

// The names in braces, in order. A brace left open names all that follows it.
std::vector<std::string_view> countsIn(std::string_view line) {
    std::vector<std::string_view> names;
    // In "Costs {walk}." the brace opens at 6 and closes at 11, so 11 - 6 - 1 = 4 characters are
    // taken. Without a closing brace find gives npos, and substr cuts the huge length down to what
    // is left. The views point into the line, which must outlive them.
    for (std::size_t open = line.find('{'); open != std::string_view::npos; open = line.find('{', open + 1))
        names.push_back(line.substr(open + 1, line.find('}', open) - open - 1));
    return names;
}

std::string points(int count) {
    return count == 0 ? "no AP" : std::to_string(count) + " AP";
}

std::string spoken(Count count, const Battle& battle) {
    const auto price = [&battle](ActionKind kind) { return points(battle.costs.of(Action{kind})); };
    switch (count) {
    // Jesse is taken to be the first in the array, as in canBeFollowed.
    case Count::Points: return points(battle.CharBattlearray.front().ChargePoints);
    case Count::Walk: return price(ActionKind::NormalMove);
    case Count::Teleport: return price(ActionKind::Teleport);
    }
    return {};
}

// Its counts must all have names, which the lesson checks as it loads its words.
std::string withCounts(std::string_view line, const Battle& battle) {
    std::string said;
    std::size_t from = 0;
    for (const std::string_view name : countsIn(line)) {
        // The name is a view into line, so the distance between the two pointers, less one, is the
        // place of its brace: 6 in "Costs {walk}.". Then from becomes 6 + 4 + 2 = 12, just past
        // the closing brace.
        const std::size_t open = name.data() - line.data() - 1;
        said.append(line.substr(from, open - from)).append(spoken(*countNamed(name), battle));
        from = open + name.size() + 2;
    }
    // With "{ap" left open, from is 4 in a line of 3, and substr would throw without the min.
    return said.append(line.substr(std::min(from, line.size())));
}

// These asks are met at the press, the others at the release. Tiles are among them because an
// aimed action is carried out when its tile is pressed.
bool answersOnPress(Ask ask) {
    return ask == Ask::JessePress || ask == Ask::StepTile || ask == Ask::FiringLine || ask == Ask::AnyTile;
}

} // namespace

// The speaker column holds a step's name here. Rows are checked for a known step and known counts,
// then the steps that ask something for having a row. The first failure throws, out of Tutorial's
// constructor too.
void checkLessonWords(const DialogueTable& instructions) {
    for (const DialogueRow& row : instructions) {
        if (std::ranges::find(Steps, row.speaker, &Step::name) == Steps.end())
            throw std::runtime_error("showdown_tutorial.tsv names no step " + row.speaker);
        for (const std::string_view name : countsIn(row.line))
            if (!countNamed(name))
                throw std::runtime_error("showdown_tutorial.tsv counts nothing called {" + std::string(name) +
                                         "} in the words for " + row.speaker);
    }
    for (const Step& step : Steps)
        if (step.ask != Ask::Nothing &&
            std::ranges::find(instructions, step.name, &DialogueRow::speaker) == instructions.end())
            throw std::runtime_error("showdown_tutorial.tsv has no words for " + std::string(step.name));
}

Tutorial::Tutorial(Context& context, Node& layer, const Battle& battle, Controls controls)
    : context(context),
      battle(battle),
      controls(controls),
      instructions(loadDialogueTable(context.assets, "showdown_tutorial")),
      pointer(layer, context.assets.make("TutorialPointer")),
      panel(layer, context.assets.make("BattleGameTutorialMenu", "battlegametutorialmenu")) {
    checkLessonWords(instructions);
}

void Tutorial::afterDialogue() {
    // An event that comes after the lesson has ended must not set a step up again.
    if (TutorialCount == Lesson::Finished)
        return;
    context.console.debug("Tutorialize");
    TutorialFunc(next(TutorialCount));
}

void Tutorial::NextTutorialItem() {
    context.console.debug("Next Tutorial Item Son!");
    TutorialFunc(next(TutorialCount));
}

void Tutorial::finish() {
    TutorialFunc(Lesson::Finished);
}

// Takes down the step that stands, and sets up that one.
void Tutorial::TutorialFunc(Lesson step) {
    // setGlow finds its controls through TutorialCount, so the old glow has to go before the count
    // changes; later it would be left on the old tiles.
    setGlow(std::nullopt);
    expected.clear();

    TutorialCount = step;
    const bool onPress = answersOnPress(stepOf(TutorialCount).ask);
    for (Node* control : expectedControls())
        expected += (onPress ? control->pressed : control->released).connect([this] { NextTutorialItem(); });
    setGlow(RedGlow);

    // A step that asks nothing may have no row, and gets an empty text. Counts are filled in once
    // here, so they keep their values until the next step.
    const auto row = std::ranges::find(instructions, stepOf(TutorialCount).name, &DialogueRow::speaker);
    panel["TutorialText"].setText(row == instructions.end() ? "" : withCounts(row->line, battle));
}

void Tutorial::setGlow(std::optional<Glow> glow) const {
    const Ask ask = stepOf(TutorialCount).ask;
    for (Node* control : expectedControls()) {
        if (ask == Ask::StepTile || ask == Ask::FiringLine)
            control->glow = glow;
        else if (ask == Ask::AnyTile)
            (*control)["Inner"].glow = glow; // So that it shows on the marked tiles alone.
    }
}

// Empty for steps that ask nothing. Where there are several controls, using one of them is enough.
std::vector<Node*> Tutorial::expectedControls() const {
    const auto button = [this](Menu menu, std::string_view name) { return &controls.menus[menu][name]; };
    const auto tiles = [this](auto&& test) {
        std::vector<Node*> nodes;
        for (const Cell cell : cellsWhere(test))
            nodes.push_back(&controls.board.tile(cell));
        return nodes;
    };
    switch (stepOf(TutorialCount).ask) {
    case Ask::Nothing: break;
    case Ask::JesseRelease:
    case Ask::JessePress: return {&controls.jesse};
    case Ask::MoveMenu: return {button(Menu::Action, "Move")};
    case Ask::NormalMove: return {button(Menu::Move, "Normal")};
    case Ask::Teleport: return {button(Menu::Move, "Teleport")};
    case Ask::AttackMenu: return {button(Menu::Action, "Attack")};
    case Ask::LineAttack: return {button(Menu::Attack, "Normal")};
    case Ask::StepTile: return {&controls.board.tile(StepTile)};
    case Ask::FiringLine: return tiles(inFiringLine);
    case Ask::AnyTile: return tiles(onBoard);
    case Ask::EndTurn: return {&controls.endturn};
    case Ask::AnyAction:
        return {button(Menu::Action, "Move"), button(Menu::Action, "Attack"), button(Menu::Action, "Special"),
                button(Menu::Action, "Items"), button(Menu::Action, "Cancel")};
    }
    return {};
}

// At the StepTile step a move aimed at {3, 5} is locked and one at {2, 5} is not. At the
// FiringLine step the same goes for attacks outside the line. Other kinds of action pass.
bool Tutorial::locks(const Action& action, Cell cell) const {
    const Ask ask = stepOf(TutorialCount).ask;
    return (ask == Ask::StepTile && action.isMove() && cell != StepTile) ||
           (ask == Ask::FiringLine && action.isAttack() && !inFiringLine(cell));
}

// A player who cancels and strays can spend the points that a later step needs. With End Turn hidden, the
// battle could then never go on.
bool Tutorial::canBeFollowed() const {
    const Step& step = stepOf(TutorialCount);
    if (step.ask == Ask::StepTile)
        return battle.isFree(StepTile);
    if (!step.leadsTo)
        return true;
    const Unit& jesse = battle.CharBattlearray.front();
    const Action action{*step.leadsTo};
    return battle.costs.allows(jesse, action);
}

void Tutorial::show() {
    // Finished needs nothing and hides no button, so after this the calls below only put the panel
    // and pointer out of sight.
    if (!canBeFollowed())
        finish();
    overrideButtons();
    placePanel();
}

// Works on top of what the menus and the fight have set. A button outside its range is left alone,
// except at the AnyTile step, which shows each listed one; PlayerPhase::choose still turns down
// actions that the unit may not do.
void Tutorial::overrideButtons() const {
    const Step& step = stepOf(TutorialCount);
    for (const Hiding& hiding : Hidings) {
        Node& button = controls.menus[hiding.menu][hiding.button];
        if (TutorialCount >= hiding.first && TutorialCount <= hiding.last)
            button.visible = false;
        else if (step.ask == Ask::AnyTile)
            button.visible = true;
    }
    // EndFirstTurn shows End Turn even while a unit is selected or dialogue runs, when the fight
    // hides it.
    if (step.hidesEndTurn)
        controls.endturn.visible = false;
    else if (TutorialCount == Lesson::EndFirstTurn)
        controls.endturn.visible = true;
}

void Tutorial::placePanel() const {
    const Step& step = stepOf(TutorialCount);
    // Stays empty, which hides the pointer, when any tile or action will do, or when the control
    // asked for is not on show, such as a button of a detached menu.
    Rect asked;
    if (step.ask != Ask::AnyTile && step.ask != Ask::AnyAction)
        for (const Node* control : expectedControls())
            if (control->visible && control->parent()->attached())
                asked = asked.united(control->stageBounds());
    pointer->visible = !asked.empty();
    pointer->area = asked.grown(PointerMargin);

    panel->visible = step.ask != Ask::Nothing;
    // The usual place is set first, so that the overlap is measured there and the panel can come
    // back from the far corner.
    panel->moveTo(step.panel);
    // AnyAction leaves the asked area empty, so the action menu's own place is tested instead.
    const bool menuInTheWay =
        step.ask == Ask::AnyAction && controls.menus[Menu::Action].x <= StageArea.centre().x;
    if (menuInTheWay || panel->stageBounds().overlaps(asked))
        panel->moveTo(FarCorner);
}

} // namespace kestrow::showdown
