#pragma once

#include "platform/console.h"
#include "platform/random.h"
#include "platform/time/clock.h"
#include "showdown/ai/path_finding.h"

namespace kestrow::showdown {

// The enemies' half of a round. They take their turns in slot order: each searches for its way, and then acts
// once every half second until its points or its ticks run out. No pause holds it.
class EnemyPhase {
public:
    EnemyPhase(Battle& battle, Clock& clock, Random& random, Console console);

    void begin();
    // One of the player's units has fallen. The acting enemy plans anew or, if that was the last, the phase
    // breaks off.
    void replan();

    // None in the player's phase.
    const Unit* actor() const { return acting; }

    // An enemy has done something, and the battle holds its cues.
    Signal<> acted;
    // Every enemy has had its turn, and every unit has been refreshed.
    Signal<> ended;

private:
    void AIThinking(int fromSlot);
    void FindPath();
    void searchStep();
    void TurnOverTimer();
    void BattleAI(const Unit& target);
    void stop();

    Battle& battle;
    Random& random;
    Console console;
    Timer searchTimer;
    Timer turnTimer;

    Unit* acting = nullptr;
    std::optional<PathFinding> search;
    std::size_t AIMovementCounter = 0; // The next entry of the path.
    int TurnCounter = 0;               // Ticks that the acting enemy has used.
    bool CharacterActed = false;       // It has found itself without points, and passes on the next tick.
};

} // namespace kestrow::showdown
