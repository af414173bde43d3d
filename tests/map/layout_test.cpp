/*
 * Measures the map as it is really laid out in a running game: first the roads against each other
 * and the markers, then each selected marker against the screen's controls. Roads are read from
 * the map's stroke nodes as straight lines between their first and last points, so a bend between
 * them would not be seen.
 */
#include "map/catalogue.h"
#include "support/campaign.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrow {
namespace {

constexpr Rect WholeStage{0, 0, StageWidth, StageHeight};

struct Road {
    Point from;
    Point to;

    // Positive on one side of the road's line, negative on the other.
    double side(Point p) const { return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x); }
    // Two roads that meet in a marker share an end, where side() gives 0, and 0 is not below 0, so
    // they do not count as crossing. A road compared with itself passes for the same reason.
    bool crosses(const Road& other) const {
        return side(other.from) * side(other.to) < 0 && other.side(from) * other.side(to) < 0;
    }
    // Distance to the stretch between the ends, not to the endless line. For a road from (0, 0) to
    // (10, 0) and the point (13, 4), share is 1.3, cut to 1, and the gap (-3, -4) gives 5. A road
    // of no length would divide by zero.
    double distanceTo(Point p) const {
        const Point way = to - from;
        const double share =
            ((p.x - from.x) * way.x + (p.y - from.y) * way.y) / (way.x * way.x + way.y * way.y);
        const Point gap = from + way * std::clamp(share, 0.0, 1.0) - p;
        return std::hypot(gap.x, gap.y);
    }
};

std::vector<std::string> markerNames() {
    std::vector<std::string> names;
    for (const map::Level& level : map::catalogue())
        if (level.hasMarker())
            names.push_back(map::markerName(level.id));
    return names;
}

TEST(MapLayout, NoRoadCrossesAnotherOrRunsThroughAMarker) {
    TestGame game(openWorld());
    game.openMap();
    const Node& world = game->node("StageSelectMap");
    std::vector<Road> roads;
    for (const NodePtr& child : world.children())
        if (const auto* line = std::get_if<Stroke>(&child->content))
            roads.push_back({line->points.front(), line->points.back()});
    ASSERT_EQ(roads.size(), map::markerCount() - 1) << "one to each marker but the first";

    for (const Road& road : roads)
        for (const Road& other : roads)
            EXPECT_FALSE(road.crosses(other)) << "the road to " << road.to.x << ", " << road.to.y;

    for (const std::string& name : markerNames()) {
        // The road points are compared in the map's own coordinates, so the marker is brought into
        // them rather than onto the stage.
        const Rect box = world[name].toParent()(world[name].bounds());
        int roadsHere = 0;
        for (const Road& road : roads) {
            if (road.from == box.centre() || road.to == box.centre())
                ++roadsHere;
            else
                EXPECT_GT(road.distanceTo(box.centre()), box.width / 2) << name;
        }
        EXPECT_GT(roadsHere, 0) << name;
        for (const std::string& other : markerNames())
            EXPECT_TRUE(other == name || !world[name].stageBounds().overlaps(world[other].stageBounds()))
                << name << " and " << other;
    }
}

TEST(MapLayout, EveryMarkerComesClearOfTheControlsWithItsBoxOnTheStage) {
    TestGame game(openWorld());
    game.openMap();
    const Node& screen = game->node("StageSelect");
    ASSERT_EQ(markerNames().size(), map::markerCount());
    for (const std::string& name : markerNames()) {
        SCOPED_TRACE(name);
        selectLevel(game, name);
        const Node& marker = screen["StageSelectMap"][name];
        const Rect place = marker.stageBounds();
        EXPECT_TRUE(marker["Highlight"].visible);
        EXPECT_EQ(place.intersection(WholeStage), place);
        for (const NodePtr& control : screen.children())
            EXPECT_TRUE(control->name == "StageSelectMap" || control->name == "Table" ||
                        !place.overlaps(control->stageBounds()))
                << "under " << control->describe();
        const Rect box = screen["SSInfo"].stageBounds();
        EXPECT_EQ(box.intersection(WholeStage), box);
    }
}

} // namespace
} // namespace kestrow
