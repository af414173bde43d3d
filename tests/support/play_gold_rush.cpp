#include "support/play_gold_rush.h"

#include "modes/gold_rush/field.h"

#include <algorithm>
#include <cmath>

namespace kestrow {
namespace {

using namespace gold;

// Time is counted in beats of two frames, which is what a tap takes.
constexpr int FramesPerBeat = 2;
constexpr int LongestPlay = 360;
constexpr int MostBodies = 100;
constexpr double BelowShelf = 740;
constexpr int MostRehearsals = 500;
constexpr int Patience = 60; // Rehearsals without a gain, after which the search begins afresh.

// For each body, by its id, the beat from which it is to be tapped.
using Plan = std::array<int, MostBodies>;

struct Rehearsal {
    std::vector<std::optional<Point>> taps; // One entry for each beat.
    double score = 0;                       // The nuggets sifted, and a little for each that came close.
    int sifted = 0;
};

// Clear of the cash-in button, and on the stage.
bool withinReach(Point point) {
    return point.y > 64 && point.y < StageHeight && point.x > 0 && point.x < StageWidth;
}

std::optional<Point> nextTap(const Field& field, const Plan& plan, int beat) {
    const World::Body* first = nullptr;
    for (const World::Body& body : field.world().bodies())
        if (body.kind == Kind::Remove && plan.at(body.id) <= beat && withinReach(body.centre()) &&
            (!first || plan[body.id] < plan[first->id]))
            first = &body;
    return first ? std::optional(first->centre()) : std::nullopt;
}

bool undecided(const World::Body& body) {
    return body.form == Form::Nugget && body.kind != Kind::Sifted && body.centre().y < BelowShelf;
}

// A little for each nugget that is still above the shelf, and more the nearer it is to its own gap.
double closeness(const Field& field) {
    double sum = 0;
    for (const World::Body& body : field.world().bodies()) {
        if (!undecided(body))
            continue;
        sum += 0.3 * (1 - std::abs(body.centre().x - binMouth(body.kind)) / StageWidth);
    }
    return sum;
}

// Does to a field what the screen will do, with a copy of the game's chance. The drop timer's ticks come
// before the frame's own work.
Rehearsal rehearse(int level, const Plan& plan, Random chance) {
    Field field(level);
    const int framesPerDrop = field.dropInterval() * FramesPerSecond / 1000;
    int frame = 0;
    const auto runFrame = [&] {
        if (++frame % framesPerDrop == 0)
            field.dropDirt(chance);
        field.update(Timestep);
    };

    Rehearsal rehearsal;
    runFrame(); // The last frame of the start tap.
    for (int beat = 0; beat < LongestPlay && std::ranges::any_of(field.world().bodies(), undecided); ++beat) {
        runFrame();
        const auto tap = rehearsal.taps.emplace_back(nextTap(field, plan, beat));
        if (tap)
            field.dig(*tap);
        runFrame();
    }
    rehearsal.sifted = field.goldSifted();
    rehearsal.score = rehearsal.sifted + closeness(field);
    return rehearsal;
}

// Climbs from a blind plan by changing a few of its taps at a time.
Rehearsal bestRehearsal(int level, const Random& chance) {
    Random whim(level);
    const Field field(level);
    const auto bodies = static_cast<int>(field.world().bodies().size());
    // The walls come first, and are never tapped.
    const auto walls =
        static_cast<int>(std::ranges::count(field.world().bodies(), Form::Wall, &World::Body::form));
    Rehearsal best;
    Plan plan{};
    double planScore = 0;
    for (int count = 0, idle = Patience; count < MostRehearsals && best.sifted < NuggetCount; ++count) {
        Plan trial = plan;
        if (++idle > Patience) {
            planScore = 0;
            std::ranges::generate(trial, [&] { return whim.RandomNumber(0, 120); });
        }
        for (int changes = whim.RandomNumber(1, 3); changes > 0; --changes)
            trial.at(whim.RandomNumber(walls, bodies + 2)) = whim.RandomNumber(0, LongestPlay - 80);

        Rehearsal rehearsal = rehearse(level, trial, chance);
        if (rehearsal.score > planScore + 0.01)
            idle = 0;
        if (rehearsal.score >= planScore) {
            plan = trial;
            planScore = rehearsal.score;
        }
        if (rehearsal.score > best.score)
            best = std::move(rehearsal);
    }
    return best;
}

} // namespace

void winGoldRush(TestGame& game, int level) {
    game.waitFor("StartProspectLevel");
    if (game.showing("TutorialScreen3"))
        game->tap("TutorialScreen3");

    const Rehearsal rehearsal = bestRehearsal(level, game->context().random);
    game->tap("StartProspectLevel.ClickHere");
    for (const std::optional<Point>& tap : rehearsal.taps) {
        if (tap)
            game->tapAt(*tap);
        else
            game->frames(FramesPerBeat);
    }
    game->frames(1);
    if (!game.showing("LevelOverMenu"))
        game->tap("CashinGold");
    game.waitFor("LevelOverMenu.Return");
}

} // namespace kestrow
