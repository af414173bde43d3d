#pragma once

#include "common/dialogue_table.h"
#include "platform/display/color.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrow::showdown {

// Who speaks in the story battles: the portrait that the dialogue box shows beside each name, and the colour
// of that speaker's lines. A name that is not here must be a stranger's, "????" or "???", for whom the box
// shows a silhouette until the story names them; any other is a slip in a table, and fails its load.
struct Speaker {
    std::string_view name;
    std::string_view figure;
    std::optional<Color> tint = {};
};

// Nullptr for a stranger.
const Speaker* speakerOf(std::string_view name);

// Fails, by the table's name and the row, on a speaker who is neither known nor a stranger.
void checkSpeakers(const DialogueTable& table, const std::string& name);

} // namespace kestrow::showdown
