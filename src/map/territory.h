#pragma once

#include "map/progression.h"

namespace kestrow::map {

// What lies on the map clip: the level markers, and the roads between those that are open.
class Territory {
public:
    Territory(const Context& context, Node& clip);

    // Shows the markers and draws the roads that the diamonds now held have opened.
    void openEarned();
    // As in a new game.
    void closeAll();
    // Keeps each marker's highlight and diamonds up to date.
    void everyFrame();

    Signal<const Level&, const Node&> markerPressed;

private:
    struct Marker {
        LevelId level;
        Node& highlight;
        std::array<Node*, 3> diamonds;
    };

    void showEntry(const RoadEntry& entry, bool visible);
    void DrawRoad(LevelId from, LevelId to, std::string_view symbol);

    const Context& context;
    Node& clip;
    std::vector<Marker> markers;
    std::vector<bool>
        CriticalPathLevelPassArray; // By entry of the main road: it is open, and its roads drawn.
    std::vector<Piece> roads;
    Connections hooks;
};

} // namespace kestrow::map
