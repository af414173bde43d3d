/*
 * Puts small trees of nodes on a Stage and checks how touches, timelines, painting and text treat
 * them. A press goes from the innermost node under the finger outward to the root, and the release
 * reaches just those nodes under the finger that the press had reached too. The symbol tests build
 * their trees from JSON, and the painting test reads single pixels back from a Canvas.
 */
#include "platform/display/symbol_reader.h"
#include "platform/display/timeline.h"
#include "platform/sdl/canvas.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The fill begins at the node's own origin and moveTo puts it in place, so a child's position
// counts from its parent's corner: the button at 10,10 in the panel at 100,100 covers 110 to 160
// on the stage.
Node& addBox(Node& parent, const std::string& name, Rect area, Color color = 0xFF0000) {
    Node& box = parent.add(Node::make(name));
    box.content = Fill{color};
    box.area = {0, 0, area.width, area.height};
    box.moveTo({area.x, area.y});
    return box;
}

NodePtr read(const std::string& json) {
    SymbolReader reader(testAssets());
    reader.addFile("test.json", json);
    return reader.build().at("A");
}

class Touch : public testing::Test {
protected:
    void listen(Signal<>& signal, const std::string& word) {
        hooks += signal.connect([this, word] { heard.push_back(word); });
    }

    Stage stage;
    // The order of these members matters: the button is built on the panel and the panel on the
    // stage, and the hooks are destroyed before the stage.
    Node& panel = addBox(stage.root(), "panel", {100, 100, 200, 200});
    Node& button = addBox(panel, "button", {10, 10, 50, 50});
    Connections hooks;
    std::vector<std::string> heard;
};

TEST_F(Touch, GoesFromTheInnermostOutwardInTheOrderHooked) {
    listen(stage.root().pressed, "stage");
    listen(panel.pressed, "panel");
    listen(button.pressed, "first");
    listen(button.pressed, "second");
    stage.press({120, 120});
    stage.press({5, 5});
    EXPECT_THAT(heard, ElementsAre("first", "second", "panel", "stage", "stage"));
}

TEST_F(Touch, PassesThroughWhatIsHiddenUntouchableOrMaskedButNotWhatIsClear) {
    Node& cover = addBox(stage.root(), "cover", {0, 0, 480, 800});
    const auto hit = [&] { return stage.root().hitTest({120, 120})->name; };
    cover.alpha = 0;
    EXPECT_EQ(hit(), "cover");
    cover.visible = false;
    EXPECT_EQ(hit(), "button");
    cover.visible = true;
    // The mask ends where the finger is: x = 120 is already outside, so a mask's right edge does
    // not belong to it.
    cover.mask = Rect{0, 0, 120, 800};
    EXPECT_EQ(hit(), "button");
    // An untouchable panel takes its children with it, so the button is not hit either.
    panel.touchable = false;
    EXPECT_EQ(stage.root().hitTest({120, 120}), nullptr);
}

TEST_F(Touch, ReleasesOnlyWhatTheSameFingerPressed) {
    listen(button.released, "button");
    listen(panel.released, "panel");
    listen(stage.root().released, "stage");
    stage.press({250, 250}); // Began beside the button, ends on it.
    stage.release({120, 120});
    stage.press({120, 120}); // Began on the button, ends beside it.
    stage.release({250, 250});
    stage.press({120, 120});
    stage.release({130, 130});
    stage.press({5, 5}); // Began on nothing.
    stage.release({120, 120});
    // The four touches give, in turn, panel and stage, panel and stage, all three, and stage
    // alone.
    EXPECT_THAT(heard, ElementsAre("panel", "stage", "panel", "stage", "button", "panel", "stage", "stage"));

    // A control that the press takes away leaves the release to what the finger meets next, which it
    // did not press.
    heard.clear();
    Node& cover = addBox(stage.root(), "cover", {100, 100, 60, 60});
    listen(cover.released, "cover");
    // The press reached the cover and the root. With the cover gone, the release falls on the
    // button, which with its panel was not pressed, so the root alone hears it.
    hooks += cover.pressed.connect([&cover] { cover.detach(); });
    stage.press({120, 120});
    stage.release({120, 120});
    EXPECT_THAT(heard, ElementsAre("stage"));

    // What a release hooks further out waits for the next touch.
    heard.clear();
    hooks += button.released.connect([this] { listen(stage.root().released, "late"); });
    stage.press({120, 120});
    stage.release({120, 120});
    EXPECT_THAT(heard, ElementsAre("button", "panel", "stage"));
}

// The host lifts a touch whose release went to another window.
TEST_F(Touch, IsLiftedWhereTheFingerLastWasAndOnlyOnce) {
    listen(button.released, "button");
    listen(panel.released, "panel");
    stage.press({120, 120});
    // The lift counts at the last place moved to, 250,250, which is on the panel but beside the
    // button.
    stage.move({250, 250});
    EXPECT_TRUE(stage.lift());
    EXPECT_FALSE(stage.lift());
    stage.press({120, 120});
    EXPECT_TRUE(stage.lift());
    EXPECT_THAT(heard, ElementsAre("panel", "button", "panel"));

    // A button held while the window went away is not chosen, nor is what lies inside it, but what lies
    // around it hears the end of the touch.
    heard.clear();
    button.button = true;
    Node& label = addBox(button, "label", {0, 0, 50, 50});
    listen(label.released, "label");
    listen(stage.root().released, "stage");
    stage.press({120, 120});
    EXPECT_TRUE(stage.lift());
    stage.press({120, 120});
    stage.release({120, 120});
    EXPECT_THAT(heard, ElementsAre("panel", "stage", "label", "button", "panel", "stage"));
}

TEST_F(Touch, SurvivesAHandlerThatDestroysItsClipAndItsHooks) {
    // Held apart from hooks, which the handler clears, so that this listener outlasts it and shows
    // that the press still goes outward.
    const Connection outer = stage.root().pressed.connect([this] { heard.emplace_back("stage"); });
    hooks += button.pressed.connect([this] {
        panel.detach();
        hooks.clear();
    });
    listen(button.pressed, "unhooked");
    stage.press({120, 120});
    stage.release({120, 120});
    EXPECT_THAT(heard, ElementsAre("stage"));
}

TEST_F(Touch, BoundsAndHitsFollowScaleAndRotation) {
    panel.setScale(0.5);
    panel.rotation = 90;
    // Scaled by half, the button spans 5 to 30 both ways from the panel's corner; the quarter turn
    // takes (x, y) to (-y, x), so x runs from -30 to -5 and y from 5 to 30. The corner at 100,100
    // brings them to 70 and 105.
    const Rect box = button.stageBounds();
    EXPECT_NEAR(box.x, 70, 1e-9);
    EXPECT_NEAR(box.y, 105, 1e-9);
    EXPECT_NEAR(box.width, 25, 1e-9);
    EXPECT_EQ(stage.root().hitTest(box.centre()), &button);
}

TEST(Symbols, BuildOnOneAnotherAndAnimate) {
    Stage stage;
    Node& clip = stage.root().add(read(R"({
        "B": {"children": [{"name": "Label", "text": "old", "size": [40, 20], "anchor": [0.5, 0.5]}]},
        "A": {"symbol": "B", "set": {"Label": {"text": "new", "size": [80, 20]}},
              "timeline": {"frames": 5, "tracks": {"Label.x": [[1, 0], [5, 100]]}}}})")
                                      ->clone());
    EXPECT_EQ(clip["Label"].text(), "new");
    EXPECT_EQ(clip.bounds(), (Rect{-40, -10, 80, 20}));

    int finishes = 0;
    const Connection hook = clip.timeline().finished.connect([&] { ++finishes; });
    clip.timeline().play();
    stage.advanceTimelines();
    // Four steps lead from frame 1 at 0 to frame 5 at 100, so one step gives 25. The ten that
    // follow overrun the end, where the value must hold and finished must not be told again.
    EXPECT_EQ(clip["Label"].x, 25);
    for (int frame = 0; frame < 10; ++frame)
        stage.advanceTimelines();
    EXPECT_EQ(clip["Label"].x, 100);
    EXPECT_EQ(finishes, 1);
}

TEST(Symbols, MistakesAreToldByName) {
    for (const auto& [json, name] : std::initializer_list<std::pair<std::string, std::string>>{
             {R"({"A": {"picture": "no/such"}})", "no/such"},
             {R"({"A": {"symbol": "Ghost"}})", "Ghost"},
             {R"({"A": {"set": {"Orphan": {}}}})", "Orphan"},
             {R"({"A": {"colour": "ink"}})", "colour"},
             {R"({"A": {"children": [{"symbol": "A"}]}})", "contains itself"}})
        EXPECT_THAT([&json = json] { read(json); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(name)));
}

TEST(Painting, AppliesMasksTintsGlowsAndMatricesAndFollowsTheirChanges) {
    Stage stage;
    sdl::Canvas canvas(testAssets());
    const auto colorAt = [&](int x, int y) {
        // Each reading paints anew, so a change made to a node since the last one must show.
        canvas.paint(stage);
        return canvas.colorAt(x, y);
    };
    addBox(stage.root(), "ground", {0, 0, 480, 800}, 0x000000);
    Node& group = stage.root().add(Node::make());
    Node& box = addBox(group, "box", {100, 100, 100, 100});

    group.mask = Rect{0, 0, 180, 800};
    EXPECT_EQ(colorAt(179, 150), 0xFF0000U);
    EXPECT_EQ(colorAt(180, 150), 0x000000U);

    group.glow = Glow{0x00FF00, 10, 3};
    // The glow lies inside the shape: its edge pixel turns green, while 40 pixels in the red is
    // untouched and the pixel outside stays black.
    EXPECT_EQ(colorAt(100, 150), 0x00FF00U);
    EXPECT_EQ(colorAt(140, 150), 0xFF0000U);
    EXPECT_EQ(colorAt(99, 150), 0x000000U);

    group.glow.reset();
    group.colorMatrix = ColorMatrix::contrast(-100);
    EXPECT_EQ(colorAt(140, 150), 0x808080U);

    group.colorMatrix.reset();
    group.tint = 0x0000FF;
    EXPECT_EQ(colorAt(140, 150), 0x0000FFU);
    box.alpha = 0.5;
    // Half of 0xFF over black is about 0x80. The numbers are compared whole, so a trace of red or
    // green would far exceed the tolerance of 3.
    EXPECT_NEAR(colorAt(140, 150), 0x000080, 3);
}

TEST(Typesetting, WrapsAndThenShrinksToFit) {
    sdl::Typesetter typesetter(testAssets());
    const Text text{"That creek ran “high” last spring…", {.size = 20}};
    const auto roomy = typesetter.layOut(text, {0, 0, 200, 60});
    EXPECT_EQ(roomy.size, 20);
    EXPECT_EQ(roomy.lines.size(), 2U);
    // This height has no room for a second line, so the size must fall until the whole text fits
    // in one.
    const auto tight = typesetter.layOut(text, {0, 0, 280, 22});
    EXPECT_LT(tight.size, 20);
    EXPECT_THAT(tight.lines, ElementsAre(text.words));
}

// A path has no spaces, and would shrink to nothing on a narrow line.
TEST(Typesetting, BreaksAWordTooWideForTheLineAfterItsSlashes) {
    sdl::Typesetter typesetter(testAssets());
    const Text text{"Kept in /home/prospector/.local/share/kestrow/KestrowSave1.db.damaged-1", {.size = 14}};
    const auto laid = typesetter.layOut(text, {0, 0, 200, 80});
    // The size holds because the path may break, and each slash stays at the end of its line.
    EXPECT_EQ(laid.size, 14);
    EXPECT_THAT(laid.lines, ElementsAre("Kept in /home/prospector/", ".local/share/kestrow/",
                                        "KestrowSave1.db.damaged-1"));
}

} // namespace
} // namespace kestrow
