/*
 * Plays the gold rush field without a screen: a field is built from a level number, tapped through
 * dig, given balls through dropDirt and stepped by update. Results are read from the bodies of its
 * world, which small helpers count by form or find by kind. Random numbers come from fixed seeds,
 * so a failing run can be repeated.
 */
#include "modes/gold_rush/field.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrow::gold {
namespace {

long countOf(const Field& field, Form form) {
    return std::ranges::count(field.world().bodies(), form, &World::Body::form);
}

// Takes the first body of the kind and reads through the result unchecked, so the kind must still
// be in the field.
Point centreOf(const Field& field, Kind kind) {
    return std::ranges::find(field.world().bodies(), kind, &World::Body::kind)->centre();
}

void run(Field& field, int frames) {
    while (frames-- > 0)
        field.update(Timestep);
}

TEST(GoldRushField, EachLevelHasItsPiecesAndNoneOverlap) {
    // Indexed by level - 1, so it needs an entry for each level up to LevelCount.
    constexpr std::array Slabs{30, 15, 30, 25, 15, 14, 20, 15, 37, 67};
    for (int level = 1; level <= ProspectorArrays::LevelCount; ++level) {
        SCOPED_TRACE(level);
        const Field field(level);
        EXPECT_EQ(countOf(field, Form::Wall), 13);
        EXPECT_EQ(countOf(field, Form::Plate), level <= 5 ? 0 : 5);
        EXPECT_EQ(countOf(field, Form::Nugget), 3);
        EXPECT_EQ(countOf(field, Form::Slab), Slabs[level - 1]);

        const auto records = ProspectorArrays::ProspectorArraySelection(level);
        // b stays below a, so each pair is compared once and no piece is compared with itself.
        for (std::size_t a = 0; a < records.size(); ++a)
            for (std::size_t b = 0; b < a; ++b)
                EXPECT_FALSE(records[a].box.overlaps(records[b].box)) << a << " and " << b;
    }
}

TEST(GoldRushField, ANuggetCountsOnlyWellInsideItsOwnBin) {
    // Close points pin the limits: Gold1 counts at x 222 but not at 223, though that point lies
    // deeper, and Gold2 counts at 329 but not at 328.
    const struct {
        Point centre;
        Kind kind;
        bool counts;
    } cases[] = {
        {{222, 726}, Kind::Gold1, true},   {{223, 750}, Kind::Gold1, false},
        {{140, 725}, Kind::Gold1, false},  {{329, 726}, Kind::Gold2, true},
        {{328, 750}, Kind::Gold2, false},  {{140, 750}, Kind::Gold2, false},
        {{280, 726}, Kind::Gold3, true},   {{223, 750}, Kind::Gold3, false},
        {{328, 750}, Kind::Gold3, false},  {{140, 750}, Kind::Sifted, false},
        {{280, 750}, Kind::Remove, false},
    };
    for (const auto& [centre, kind, counts] : cases)
        EXPECT_EQ(inOwnBin(kind, centre), counts)
            << static_cast<int>(kind) << " at " << centre.x << ", " << centre.y;
}

TEST(GoldRushField, ATapTakesDirtAndPlatesByTheirTrueShapes) {
    Field field(6);
    EXPECT_FALSE(field.dig({5, 400})) << "a wall";
    EXPECT_FALSE(field.dig(centreOf(field, Kind::Gold1)));
    // The first plate leans at 58 degrees about (161, 289).
    EXPECT_FALSE(field.dig({191, 259})) << "only inside its bounding box";
    EXPECT_TRUE(field.dig({172, 325})) << "beyond its end if it leant at 45 degrees";
    EXPECT_EQ(countOf(field, Form::Plate), 4);
    EXPECT_TRUE(field.dig({100, 680}));
    // Only the two digs that returned true are counted, so a tap that misses leaves the tally
    // alone.
    EXPECT_EQ(field.dirtDestroyed(), 2);
}

TEST(GoldRushField, ANuggetAtRestFallsWhenItsSlabGoes) {
    Field field(1);
    run(field, 900);
    const Point before = centreOf(field, Kind::Gold2);
    // An exact match after ten more frames shows that the nugget is at rest, so the fall below
    // comes from the dig.
    run(field, 10);
    ASSERT_EQ(centreOf(field, Kind::Gold2), before);

    ASSERT_TRUE(field.dig(before + Point{0, 45}));
    run(field, 60);
    EXPECT_NEAR(centreOf(field, Kind::Gold2).y, before.y + 43, 2);
}

TEST(GoldRushField, BallsComeByTheScheduleAndThenNoMore) {
    Field field(2);
    Random random(1);
    std::string chutes;
    for (int drop = 0; drop < 25; ++drop) {
        field.dropDirt(random);
        const World::Body& ball = field.world().bodies().back();
        EXPECT_TRUE(ball.width >= 40 && ball.width <= 100) << ball.width;
        EXPECT_NEAR(ball.centre().y - ball.height / 2, -100, 0.01);
        // Turns the ball's left edge into a chute digit: an edge at 50 gives (50 + 100) / 150 = 1,
        // one at 200 gives 2 and one at 350 gives 3.
        chutes += std::to_string(std::lround((ball.centre().x - ball.width / 2 + 100) / 150));
    }
    EXPECT_EQ(chutes, "1321233212131231322131232");
    field.dropDirt(random);
    EXPECT_EQ(countOf(field, Form::Ball), 25);
}

TEST(GoldRushField, NoNuggetLeavesTheFieldUnderBlindTapping) {
    for (int level = 1; level <= ProspectorArrays::LevelCount; ++level) {
        for (const int framesPerTap : {3, 20, 120}) {
            Field field(level);
            Random random(framesPerTap);
            // A drop every 210 frames makes 26 calls, one more than the 25 balls counted above on
            // level 2, so the run goes on past the last of them.
            for (int frame = 1; frame <= 5600; ++frame) {
                if (frame % 210 == 0)
                    field.dropDirt(random);
                if (frame % framesPerTap == 0)
                    field.dig({random.fraction() * StageWidth, random.fraction() * StageHeight});
                field.update(Timestep);
                for (const World::Body& body : field.world().bodies())
                    ASSERT_TRUE(body.form != Form::Nugget || (Rect{10, 0, 460, 790}.contains(body.centre())))
                        << "level " << level << ", frame " << frame;
            }
        }
    }
}

} // namespace
} // namespace kestrow::gold
