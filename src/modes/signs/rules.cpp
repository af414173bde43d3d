#include "modes/signs/rules.h"

namespace kestrow::signs {

namespace {

constexpr int GoldPerSignAndStage = 15;

// By right answers.
constexpr std::array<RankStep, 4> Ladder{
    {{0, Rank::F, 0}, {1, Rank::C, 1}, {2, Rank::B, 2}, {3, Rank::A, 3}}};

} // namespace

Round::Tap Round::tap(Cell cell) {
    if (TapsRemainingPict <= 0)
        return Tap::Ignored;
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

Reward payLevel(GameState& state, int stage, int rightAnswers) {
    const int gold = rightAnswers * stage * GoldPerSignAndStage;
    payGold(state, gold);
    state.counter(Award::SignsDiscovered) += rightAnswers;

    const RankStep& step = climb(Ladder, rightAnswers);
    const DiamondRise rise =
        raiseDiamonds(state, state.PictorialLevelDiamondArray.at(stage - 1), step.diamonds);
    if (rise.first)
        ++state.counter(Award::LevelsCompleted);
    if (rise.third)
        ++state.counter(Award::PerfectedLevels);
    return {step.rank, step.diamonds, gold};
}

} // namespace kestrow::signs
