#include "common/cast.h"
#include "common/dialogue_table.h"
#include "platform/sdl/handles.h"
#include "story/cutscenes/script.h"
#include "support/test_game.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kestrow::story {
namespace {

// Below the hat's brim and above the boots: a figure is as wide there as its shoulders, arms and what it
// holds.
constexpr double WaistTop = 0.35;
constexpr double WaistBottom = 0.8;
constexpr std::uint8_t Solid = 128;
// Two figures may stand close, but never so that one hides the other: side by side, neither covers more than
// this much of the narrower one's width. One that stands well in front of the other, so that its hat reaches
// no higher than the other's knees, hides nothing that matters.
constexpr double MostOverlap = 1.0 / 3;

struct Stage {
    int scene;
    // Who the figure of each speaker is. A speaker with none is a voice off the stage.
    std::map<std::string, std::vector<std::string_view>> voices;
    // Rows that are called from the wings, where the walks of the scene have taken the speaker.
    std::set<std::size_t> offStage = {};
};

const std::vector<Stage> Stages{
    {1,
     {{"Albert", {"NPC2"}}, {"????", {"Devil"}}, {"Butch", {"Butch"}}, {"Jesse", {"Jesse"}}, {"???", {}}},
     // Albert, carried off in the barrel.
     {36}},
    {2,
     {{"Austin", {"Austin"}}, {"Powell", {"Powell"}}, {"Jesse", {"Jesse"}}, {"Both", {"Austin", "Powell"}}}},
    {3,
     {{"", {}},
      {"Austin", {"Austin"}},
      {"Powell", {"Powell"}},
      {"Jesse", {"Jesse"}},
      {"Head Guard", {"HeadGuard"}},
      {"Jeb", {"Jeb"}},
      {"Jed", {"Jed"}}},
     // Jesse, from down the road.
     {34}},
    {4,
     {{"Austin", {"Austin"}},
      {"Powell", {"Powell"}},
      {"Jesse", {"Jesse"}},
      {"Malcolm", {"Malcolm"}},
      {"Jebediah", {"Jebediah"}},
      {"Gilbert", {"NPC2"}},
      {"Hattie", {"NPC1"}}}},
    {6, {{"Jesse", {"Jesse"}}, {"Hattie", {"NPC1"}}}},
};

// Where a picture is solid, in fractions of its width and height: across the waist, and from the top down.
struct Solidity {
    double left = 1, right = 0, top = 1;
};

Solidity solidityOf(const Picture& picture) {
    static std::map<const Picture*, Solidity> measured;
    if (const auto known = measured.find(&picture); known != measured.end())
        return known->second;

    const sdl::SurfacePtr sheet(IMG_Load(testAssets().sheets().at(picture.sheet).file.c_str()));
    const auto pixels = [](double length) { return static_cast<int>(length * Assets::Density); };
    const Bitmap bitmap =
        sdl::toBitmap(sheet.get(), {pixels(picture.view.x), pixels(picture.view.y),
                                    pixels(picture.view.width), pixels(picture.view.height)});
    Solidity solid;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a < Solid)
                continue;
            const double across = 1.0 * x / bitmap.width;
            const double down = 1.0 * y / bitmap.height;
            solid.top = std::min(solid.top, down);
            if (down >= WaistTop && down <= WaistBottom) {
                solid.left = std::min(solid.left, across);
                solid.right = std::max(solid.right, across);
            }
        }
    return measured[&picture] = solid;
}

void PrintTo(const Stage& stage, std::ostream* out) {
    *out << "scene " << stage.scene;
}

// The body of a figure as it stands, in the stage's pixels: as wide as its waist, from its hat to its feet.
Rect bodyOf(const Node& figure, Facing facing) {
    const Rect picture = figure["Body.Down"].stageBounds();
    const Solidity solid = solidityOf(figureOf(testAssets(), figure.name, facing));
    const double top = picture.y + solid.top * picture.height;
    return {picture.x + solid.left * picture.width, top, (solid.right - solid.left) * picture.width,
            figure.y - top};
}

bool onStage(const Rect& body) {
    return body.intersection(StageArea).width > 0;
}

class Blocking : public testing::TestWithParam<Stage> {
protected:
    // Where every figure stands once the walks of a step have ended, and what that looks like.
    void check(const std::string& when, std::optional<std::size_t> row) {
        std::map<std::string_view, Rect> bodies;
        for (const auto& [figure, facing] : facings)
            bodies[figure] = bodyOf((*clip)[figure], facing);

        for (auto one = bodies.begin(); one != bodies.end(); ++one)
            for (auto other = std::next(one); other != bodies.end(); ++other) {
                const Rect& a = one->second;
                const Rect& b = other->second;
                if (!onStage(a) || !onStage(b) ||
                    a.intersection(b).height <= MostOverlap * std::min(a.height, b.height))
                    continue;
                const double overlap = std::max(0.0, a.intersection(b).width);
                EXPECT_LE(overlap, MostOverlap * std::min(a.width, b.width))
                    << "scene " << script.number << ", " << when << ": " << one->first << " at x "
                    << (*clip)[one->first].x << " and " << other->first << " at x "
                    << (*clip)[other->first].x;
            }

        if (!row || GetParam().offStage.contains(*row))
            return;
        const std::string& speaker = table.at(*row).speaker;
        ASSERT_TRUE(GetParam().voices.contains(speaker))
            << "scene " << script.number << ": who is " << speaker;
        for (const std::string_view figure : GetParam().voices.at(speaker)) {
            const Rect& body = bodies.at(figure);
            EXPECT_TRUE(body.x >= 0 && body.x + body.width <= StageWidth)
                << "scene " << script.number << ", row " << *row << ": " << figure << " speaks from x "
                << (*clip)[figure].x;
        }
    }

    const Script& script = *scriptOf(GetParam().scene);
    const DialogueTable table = loadDialogueTable(testAssets(), "scene" + std::to_string(GetParam().scene));
    const NodePtr clip = testAssets().make(script.symbol);
    std::map<std::string_view, Facing> facings;
};

INSTANTIATE_TEST_SUITE_P(Story, Blocking, testing::ValuesIn(Stages),
                         [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

// Played by a patient player, who lets every walk end: a scene that stands before a level starts each figure
// where its symbol puts it, and every walk is from where the figure then stands.
TEST_P(Blocking, FiguresStandApartAndSpeakOnTheStage) {
    for (const Turn& figure : script.cast)
        facings[figure.figure] = figure.facing;
    check("as it opens", 0);
    for (const Step& step : script.steps) {
        for (const Cue& cue : step.cues)
            if (const Walk* walk = std::get_if<Walk>(&cue)) {
                Node& figure = (*clip)[walk->figure];
                figure.moveTo({figure.x + walk->dx, figure.y + walk->dy});
            } else if (const Turn* turn = std::get_if<Turn>(&cue)) {
                facings[turn->figure] = turn->facing;
            }
        check("step " + std::to_string(step.at), step.row);
    }
}

} // namespace
} // namespace kestrow::story
