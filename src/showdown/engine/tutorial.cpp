#include "showdown/engine/tutorial.h"

#include <algorithm>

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

struct Step {
    Ask ask = Ask::Nothing;
    Point panel = {};
    bool hidesEndTurn = false;
    std::optional<ActionKind> leadsTo = {}; // What Jesse must still be able to do.
};

constexpr bool NoEndTurn = true;

// clang-format off
constexpr std::array<Step, 20> Steps{{
    {},
    {Ask::JesseRelease, {0, 50},    NoEndTurn, ActionKind::NormalMove}, // 1
    {Ask::MoveMenu,     {0, 350},   NoEndTurn, ActionKind::NormalMove},
    {Ask::NormalMove,   {0, 350},   NoEndTurn, ActionKind::NormalMove},
    {Ask::StepTile,     {261, 350}, NoEndTurn},
    {Ask::JessePress,   {261, 350}, NoEndTurn, ActionKind::LineAttack}, // 5
    {Ask::AttackMenu,   {0, 50},    NoEndTurn, ActionKind::LineAttack},
    {Ask::LineAttack,   {0, 50},    NoEndTurn, ActionKind::LineAttack},
    {Ask::FiringLine,   {261, 160}, NoEndTurn},
    {Ask::EndTurn,      {261, 160}},
    {Ask::Nothing,      {},         NoEndTurn},                         // 10
    {Ask::JesseRelease, {0, 140},   NoEndTurn, ActionKind::Teleport},
    {Ask::MoveMenu,     {0, 140},   NoEndTurn, ActionKind::Teleport},
    {Ask::Teleport,     {0, 140},   NoEndTurn, ActionKind::Teleport},
    {Ask::AnyTile,      {0, 140}},
    {Ask::EndTurn,      {0, 140}},                                      // 15
    {},
    {Ask::JesseRelease, {0, 140},   NoEndTurn},
    {Ask::AnyAction,    {0, 50}},
    {},
}};
// clang-format on

constexpr int Finished = Steps.size() - 1;
constexpr int FirstEndTurn = 9;

// A button, and the first and last step at which it is hidden.
struct Hiding {
    Menu menu;
    std::string_view button;
    int first, last;
};

constexpr std::array<Hiding, 14> Hidings{{
    {Menu::Action, "Move", 6, 11},
    {Menu::Action, "Attack", 2, 2},
    {Menu::Action, "Attack", 12, 12},
    {Menu::Action, "Special", 2, 13},
    {Menu::Action, "Items", 2, 13},
    {Menu::Action, "Cancel", 2, 13},
    {Menu::Move, "Normal", 13, 13},
    {Menu::Move, "Dash", 3, 3},
    {Menu::Move, "Dash", 13, 13},
    {Menu::Move, "Teleport", 3, 3},
    {Menu::Move, "Cancel", 3, 13},
    {Menu::Attack, "Area", 7, 7},
    {Menu::Attack, "Target", 7, 7},
    {Menu::Attack, "Cancel", 7, 13},
}};

constexpr Cell StepTile{2, 5};
constexpr Point FarCorner{261, 645};
constexpr Glow RedGlow{.color = 0xFF0000};
constexpr double PointerMargin = 3;

bool inFiringLine(Cell cell) {
    return cell.column == StepTile.column && cell.row > StepTile.row;
}

bool answersOnPress(Ask ask) {
    return ask == Ask::JessePress || ask == Ask::StepTile || ask == Ask::FiringLine || ask == Ask::AnyTile;
}

} // namespace

Tutorial::Tutorial(Context& context, Node& layer, const Battle& battle, Controls controls)
    : context(context),
      battle(battle),
      controls(controls),
      instructions(loadDialogueTable(context.assets, "showdown_tutorial")),
      pointer(layer, context.assets.make("TutorialPointer")),
      panel(layer, context.assets.make("BattleGameTutorialMenu", "battlegametutorialmenu")) {}

void Tutorial::afterDialogue() {
    if (TutorialCount == Finished)
        return;
    context.console.debug("Tutorialize");
    TutorialFunc(TutorialCount + 1);
}

void Tutorial::NextTutorialItem() {
    context.console.debug("Next Tutorial Item Son!");
    TutorialFunc(TutorialCount + 1);
}

void Tutorial::finish() {
    TutorialFunc(Finished);
}

// Takes down the step that stands, and sets up that one.
void Tutorial::TutorialFunc(int step) {
    setGlow(std::nullopt);
    expected.clear();

    TutorialCount = step;
    const bool onPress = answersOnPress(Steps.at(TutorialCount).ask);
    for (Node* control : expectedControls())
        expected += (onPress ? control->pressed : control->released).connect([this] { NextTutorialItem(); });
    setGlow(RedGlow);

    const auto row = std::ranges::find(instructions, std::to_string(TutorialCount), &DialogueRow::speaker);
    panel["TutorialText"].setText(row == instructions.end() ? "" : row->line);
}

void Tutorial::setGlow(std::optional<Glow> glow) const {
    const Ask ask = Steps.at(TutorialCount).ask;
    for (Node* control : expectedControls()) {
        if (ask == Ask::StepTile || ask == Ask::FiringLine)
            control->glow = glow;
        else if (ask == Ask::AnyTile)
            (*control)["Inner"].glow = glow; // So that it shows on the marked tiles alone.
    }
}

std::vector<Node*> Tutorial::expectedControls() const {
    const auto button = [this](Menu menu, std::string_view name) { return &controls.menus[menu][name]; };
    const auto tiles = [this](auto&& test) {
        std::vector<Node*> nodes;
        for (const Cell cell : cellsWhere(test))
            nodes.push_back(&controls.board.tile(cell));
        return nodes;
    };
    switch (Steps.at(TutorialCount).ask) {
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

bool Tutorial::locks(const Action& action, Cell cell) const {
    const Ask ask = Steps.at(TutorialCount).ask;
    return (ask == Ask::StepTile && action.isMove() && cell != StepTile) ||
           (ask == Ask::FiringLine && action.isAttack() && !inFiringLine(cell));
}

// A player who cancels and strays can spend the points that a later step needs. With End Turn hidden, the
// battle could then never go on.
bool Tutorial::canBeFollowed() const {
    const Step& step = Steps.at(TutorialCount);
    if (step.ask == Ask::StepTile)
        return battle.isFree(StepTile);
    if (!step.leadsTo)
        return true;
    const Unit& jesse = battle.CharBattlearray.front();
    const Action action{*step.leadsTo};
    return battle.costs.affords(jesse, action) && !(action.isAttack() && jesse.AttackedAlready);
}

void Tutorial::show() {
    if (!canBeFollowed())
        finish();
    overrideButtons();
    placePanel();
}

void Tutorial::overrideButtons() const {
    const Step& step = Steps.at(TutorialCount);
    for (const Hiding& hiding : Hidings) {
        Node& button = controls.menus[hiding.menu][hiding.button];
        if (TutorialCount >= hiding.first && TutorialCount <= hiding.last)
            button.visible = false;
        else if (step.ask == Ask::AnyTile)
            button.visible = true;
    }
    if (step.hidesEndTurn)
        controls.endturn.visible = false;
    else if (TutorialCount == FirstEndTurn)
        controls.endturn.visible = true;
}

void Tutorial::placePanel() const {
    const Step& step = Steps.at(TutorialCount);
    Rect asked;
    if (step.ask != Ask::AnyTile && step.ask != Ask::AnyAction)
        for (const Node* control : expectedControls())
            if (control->visible && control->parent()->attached())
                asked = asked.united(control->stageBounds());
    pointer->visible = !asked.empty();
    pointer->area = asked.grown(PointerMargin);

    panel->visible = step.ask != Ask::Nothing;
    panel->moveTo(step.panel);
    const bool menuInTheWay =
        step.ask == Ask::AnyAction && controls.menus[Menu::Action].x <= StageArea.centre().x;
    if (menuInTheWay || panel->stageBounds().overlaps(asked))
        panel->moveTo(FarCorner);
}

} // namespace kestrow::showdown
