#pragma once

#include "showdown/engine/action_menus.h"
#include "showdown/engine/board_view.h"

namespace kestrow::showdown {

// The steps of the lesson, in the order that the player takes them. The close of the talk at the start of
// each of the first three turns takes the lesson to the next step, and so does each touch that a step asks
// for.
enum class Lesson {
    NotBegun, // The opening talk runs.
    SelectJesse,
    OpenMoveMenu,
    ChooseWalk,
    WalkToTile,
    SelectJesseAgain,
    OpenAttackMenu,
    ChooseLineAttack,
    AimAtButch,
    EndFirstTurn,
    FirstEnemyPhase,
    SelectJesseToFlee,
    OpenMoveMenuToFlee,
    ChooseTeleport,
    TeleportAway,
    EndSecondTurn,
    SecondEnemyPhase,
    SelectJesseToExplore,
    Explore,
    Finished,
};

// Fails, by the step, on words that name no step of the lesson or no count that it can say, and on a step
// that asks for a touch and has no words.
void checkLessonWords(const DialogueTable& instructions);

// The lesson of the first battle. Each step shows an instruction and waits for one touch, and meanwhile hides
// or locks whatever would lead elsewhere. Its hooks run after the battle's own, and never ask what came of
// them.
class Tutorial {
public:
    // What the lesson can point at.
    struct Controls {
        const BoardView& board;
        const ActionMenus& menus;
        Node& jesse;
        Node& endturn;
    };

    Tutorial(Context& context, Node& layer, const Battle& battle, Controls controls);

    // The close of a segment of the dialogue is a step too.
    void afterDialogue();
    void finish();
    // Call it once the menus and End Turn have been shown by their own rules, which it overrides.
    void show();

    // Whether that tile is closed to that action for now.
    bool locks(const Action& action, Cell cell) const;

private:
    void NextTutorialItem();
    void TutorialFunc(Lesson step);
    void setGlow(std::optional<Glow> glow) const;
    std::vector<Node*> expectedControls() const;
    bool canBeFollowed() const;
    void overrideButtons() const;
    void placePanel() const;

    Context& context;
    const Battle& battle;
    const Controls controls;
    const DialogueTable instructions;
    const Piece pointer;
    const Piece panel;
    Lesson TutorialCount = Lesson::NotBegun;
    Connections expected;
};

} // namespace kestrow::showdown
