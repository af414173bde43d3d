/*
 * Runs mode screens by hand in a bare context, without the map or the rest of the game around
 * them. One half wins a small mode and listens frame by frame to the sounds of its results, before
 * and after they are left. The other hands real modes a selection that leads to no level, raises
 * LevelStartFlag and expects a request for the map.
 */
#include "common/mode_screen.h"
#include "modes/catch_me/pursuit_game.h"
#include "modes/gold_rush/prospector_game.h"
#include "modes/river_rush/test_scene.h"
#include "modes/signs/pictorial_game.h"
#include "showdown/engine/battle_game.h"
#include "support/bare_context.h"

#include <gmock/gmock.h>

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A mode with no level of its own, whose results can be left while they are still being revealed.
class HastyMode : public ModeScreen {
public:
    explicit HastyMode(Context& context) : ModeScreen(context, "KestrowMain", "hasty") {
        // Presses go through the stage, so the mode's node must hang under its root before
        // TryAgain can be hit.
        context.stage.root().add(node().shared_from_this());
    }

    void win() { finishLevel({.rank = Rank::B, .diamonds = 2, .buttonsWait = false}); }

private:
    void clearLevel() override {}
};

class Results : public testing::Test, protected BareContext {
protected:
    void tryAgain() { context.stage.press(mode.node()["levelovermenu.TryAgain"].stageBounds().centre()); }
    // The handler writes to a local vector, so the connection must not outlast this call. Sounds
    // started between two calls are not heard.
    std::vector<std::string> soundsOfNext(int frames) {
        std::vector<std::string> heard;
        const Connection hook =
            context.audio.started.connect([&](std::string_view sound) { heard.emplace_back(sound); });
        for (int frame = 0; frame < frames; ++frame)
            context.step();
        return heard;
    }

    HastyMode mode{context};
};

TEST_F(Results, TheRevealIsHeardOutAfterTryAgainButEndsWithTheScreen) {
    mode.win();
    EXPECT_THAT(soundsOfNext(40), ElementsAre("DiamondPlacedSFX"));
    // Two diamonds were won and one has sounded. Leaving by TryAgain takes the menu away at once,
    // with no frame run, yet the second diamond and the rank are still heard.
    tryAgain();
    EXPECT_FALSE(mode.node().find("levelovermenu"));
    EXPECT_THAT(soundsOfNext(120), ElementsAre("DiamondPlacedSFX", "RankTextSFX"));

    mode.win();
    EXPECT_TRUE(mode.node()["levelovermenu.Diamond1.Empty"].visible);
    tryAgain();
    // Without this call the 120 frames would bring both diamonds and the rank, as the first win
    // shows.
    mode.handleLeft();
    EXPECT_THAT(soundsOfNext(120), IsEmpty());
}

template <typename Mode>
std::unique_ptr<ModeScreen> make(Context& context) {
    return std::make_unique<Mode>(context);
}

// A selection that names none of the mode's levels, as a race on the map once handed Gold Rush, whose start
// then threw. River Rush has always gone back to the map; so must the others.
TEST(LevelStart, AModeHandedALevelItHasNoTableForGoesBackToTheMap) {
    const struct {
        std::unique_ptr<ModeScreen> (*make)(Context&);
        LevelSelection selection;
    } cases[] = {
        {make<TestScene>, {}},
        {make<TestScene>, {.StageSelectValue = 12}},
        {make<PictorialGame>, {}},
        {make<PictorialGame>, {.PicStageSelectValue = 11, .PicStageSelectType = 2}},
        {make<ProspectorGame>, {}},
        {make<ProspectorGame>, {.ProspectorStageSelectValue = 11, .ProspectorStageSelectType = 2}},
        {make<ProspectorGame>, {.ProspectorStageSelectValue = -1, .ProspectorStageSelectType = 1}},
        {make<PursuitGame>, {}},
        {make<PursuitGame>, {.PursuitStageSelectValue = -1}},
        {make<BattleGame>, {.BattleStageSelectValue = 21, .BattleStageSelectType = 1}},
        {make<BattleGame>, {.BattleStageSelectValue = 113}},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& [make, selection] = cases[row];
        // A context for each row, so that GoToStageSelect set by one mode cannot satisfy the check
        // on the next.
        BareContext bare;
        Context& context = bare.context;
        const std::unique_ptr<ModeScreen> mode = make(context);
        SCOPED_TRACE(mode->node().symbol + ", row " + std::to_string(row));
        context.stage.root().add(mode->node().shared_from_this());
        context.selection = selection;
        mode->LevelStartFlag = true;
        for (int frame = 0; frame < 2; ++frame) {
            ASSERT_NO_THROW(mode->everyFrame());
            context.step();
        }
        EXPECT_TRUE(context.requests.GoToStageSelect);
        EXPECT_EQ(mode->node().find("StageID"), nullptr);
    }
}

} // namespace
} // namespace kestrow
