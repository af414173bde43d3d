/*
 * Taps a running scene through to its end and gathers the rows read off its clip. A scene must
 * already be playing, or value() throws.
 */
#include "support/play_scene.h"

namespace kestrow {

bool scenePlaying(TestGame& game) {
    return game->context().scene.playing().has_value();
}

DialogueTable tapThroughScene(TestGame& game, const std::function<void()>& atRest) {
    constexpr int FramesBetweenTaps = 12;
    constexpr int LongestScene = 2000; // In rounds of the loop below.

    const int number = game->context().scene.playing().value();
    const std::string path = "scenetype" + std::to_string(number);
    game.waitFor(path);
    const Node& clip = game->node(path);
    game->tapAt(Middle);

    DialogueTable shown;
    // One row is looked at in many rounds, so it is added only when its line differs from the
    // last. The tap waits for the arrow, and `atRest` runs before it, while the row still stands.
    for (int round = 0; scenePlaying(game); ++round) {
        if (round == LongestScene)
            throw std::runtime_error(path + " does not end");
        game->frames(FramesBetweenTaps);
        const std::string& line = clip["Dialogue.Text"].text();
        if (line.empty())
            continue;
        if (shown.empty() || shown.back().line != line)
            shown.push_back({clip["Name.Text"].text(), line});
        if (clip["Dialogue.Arrow"].visible) {
            if (atRest)
                atRest();
            game->tapAt(Middle);
        }
    }
    return shown;
}

} // namespace kestrow
