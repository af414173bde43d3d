/*
 * Opens the main road entry by entry and joins the opened markers with strokes drawn on the clip.
 * The constructor gathers the markers, passes their presses on through markerPressed and ends with
 * the road's markers hidden, so openEarned has to run before even the first entry shows. One flag
 * for each entry lets openEarned run again after every gain without drawing a road twice, and
 * closeAll resets those flags together with the roads.
 */
#include "map/territory.h"

namespace kestrow::map {

Territory::Territory(const Context& context, Node& clip) : context(context), clip(clip) {
    for (const Level& level : catalogue()) {
        if (!level.hasMarker())
            continue;
        Node& marker = clip[markerName(level.id)];
        markers.push_back(
            {level.id, marker["Highlight"], {&marker["Diamond1"], &marker["Diamond2"], &marker["Diamond3"]}});
        // The handler keeps references to the catalogue's entry and to the marker, so both must
        // outlive the connection held in hooks.
        hooks += marker.pressed.connect([this, &level, &marker] { markerPressed.emit(level, marker); });
    }
    closeAll();
}

void Territory::closeAll() {
    CriticalPathLevelPassArray.assign(mainRoad().size(), false);
    roads.clear();
    for (const RoadEntry& entry : mainRoad())
        showEntry(entry, false);
}

void Territory::openEarned() {
    const std::vector<RoadEntry>& entries = mainRoad();
    CriticalPathLevelPassArray.front() = true;
    showEntry(entries.front(), true);
    for (std::size_t index = 1; index < entries.size(); ++index) {
        const LevelId previous = entries[index - 1].battle;
        // One diamond on the battle just before is enough: entry 3 looks at entry 2's battle
        // alone. Entries already flagged are passed over, or their roads would be added again.
        if (CriticalPathLevelPassArray[index] || diamondsOn(context.state, previous) < 1)
            continue;
        CriticalPathLevelPassArray[index] = true;
        showEntry(entries[index], true);
        DrawRoad(previous, entries[index].battle, "MapMainRoad");
        for (const LevelId branch : entries[index].branches)
            DrawRoad(previous, branch, "MapBranchRoad");
    }
}

void Territory::showEntry(const RoadEntry& entry, bool visible) {
    clip[markerName(entry.battle)].visible = visible;
    for (const LevelId branch : entry.branches)
        clip[markerName(branch)].visible = visible;
}

void Territory::DrawRoad(LevelId from, LevelId to, std::string_view symbol) {
    Node& start = clip[markerName(from)];
    Node& end = clip[markerName(to)];
    const Point toCentre{start.width() / 2, start.width() / 2};

    Node& road = *roads.emplace_back(clip, context.assets.make(symbol));
    Stroke& line = std::get<Stroke>(road.content);
    line.points = {start.position() + toCentre, end.position() + toCentre};
    road.area = {};
    for (const Point point : line.points)
        road.area = road.area.united(Rect{point.x, point.y, 0, 0}.grown(line.width));

    // The road runs from marker to marker, so both ends are raised to lie over it.
    start.raiseToTop();
    end.raiseToTop();
}

void Territory::everyFrame() {
    for (const Marker& marker : markers) {
        marker.highlight.visible = isSelected(context.selection, marker.level);
        const int earned = diamondsOn(context.state, marker.level);
        for (int pip = 0; pip < std::ssize(marker.diamonds); ++pip)
            marker.diamonds[pip]->visible = pip < earned;
    }
}

} // namespace kestrow::map
