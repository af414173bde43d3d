#include "common/mode_screen.h"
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
        context.stage.root().add(node().shared_from_this());
    }

    void win() { finishLevel({.rank = Rank::B, .diamonds = 2, .buttonsWait = false}); }

private:
    void clearLevel() override {}
};

class Results : public testing::Test, protected BareContext {
protected:
    void tryAgain() { context.stage.press(mode.node()["levelovermenu.TryAgain"].stageBounds().centre()); }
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
    tryAgain();
    EXPECT_FALSE(mode.node().find("levelovermenu"));
    EXPECT_THAT(soundsOfNext(120), ElementsAre("DiamondPlacedSFX", "RankTextSFX"));

    mode.win();
    EXPECT_TRUE(mode.node()["levelovermenu.Diamond1.Empty"].visible);
    tryAgain();
    mode.handleLeft();
    EXPECT_THAT(soundsOfNext(120), IsEmpty());
}

} // namespace
} // namespace kestrow
