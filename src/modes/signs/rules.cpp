/*
 * Spends a sign's turns tap by tap, draws the pictures to choose from and pays for the finished
 * level.
 */
#include "modes/signs/rules.h"
#include "state/levels.h"

namespace kestrow::signs {

Round::Tap Round::tap(Cell cell) {
    if (TapsRemainingPict <= 0)
        return Tap::Ignored;
    // Moving the selection is free: after block A, a tap on B only selects B, and a second tap on
    // B costs the turn.
    if (Highlighted != cell) {
        Highlighted = cell;
        return Tap::Selected;
    }
    Highlighted.reset();
    --TapsRemainingPict;
    return Tap::Smashed;
}

Choices drawChoices(int stage, int picture, Random& random) {
    std::vector<int> decoys;
    for (int other = 1; other <= pictureCount(stage); ++other)
        if (other != picture)
            decoys.push_back(other);
    // Each decoy leaves the list once drawn, so none repeats. The stage must have at least six
    // pictures, or the list would be empty before five slots are filled.
    const auto drawDecoy = [&] {
        const auto drawn = decoys.begin() + random.RandomNumber(0, static_cast<int>(decoys.size()) - 1);
        const int decoy = *drawn;
        decoys.erase(drawn);
        return decoy;
    };

    Choices choices{};
    const int slots = static_cast<int>(choices.size());
    const int answerSlot = random.RandomNumber(0, slots - 1);
    for (int slot = 0; slot < slots; ++slot)
        choices[slot] = slot == answerSlot ? picture : drawDecoy();
    return choices;
}

FindsReward payLevel(GameState& state, int stage, int rightAnswers) {
    state.counter(Award::SignsDiscovered) += rightAnswers;
    return payFinds(state, diamondsOn(state, {Family::Signs, stage}), stage, rightAnswers);
}

} // namespace kestrow::signs
