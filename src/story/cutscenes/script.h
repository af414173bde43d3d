#pragma once

#include "common/cast.h"

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrow {
struct Context;
}

namespace kestrow::story {

// The cues of a step. A figure is known by its instance name in the scene's clip.
struct Turn {
    std::string_view figure;
    Facing facing;
};
// From where the figure stands. Walking does not turn it.
struct Walk {
    std::string_view figure;
    double dx, dy, seconds;
};
struct Hop {
    std::string_view figure;
    int times;
};
// A piece of the dialogue box, by its path in the clip.
struct Hide {
    std::string_view path;
};
struct Show {
    std::string_view path;
};
// Moves the counter on as a walk or a hop would.
struct MoveOn {};

using Cue = std::variant<Turn, Walk, Hop, Hide, Show, MoveOn>;

// What happens when the scene's counter reaches `at`. A tap raises the counter by one. So does a step with a
// walk or a hop, by itself, and the scene then rests on the next value unless that has a step too.
struct Step {
    int at;
    std::optional<std::size_t> row; // Without one, the row before stays.
    std::vector<Cue> cues = {};
    int delay = 0; // Frames since the counter last moved.
};

// One story scene. Every scene opens alike, with row 0 at the counter's values 1 and 2, and closes alike from
// `fadeStep` on; its own steps lie between.
struct Script {
    int number;
    std::string_view symbol;
    std::vector<Turn> cast; // Every figure, and the way it faces at first.
    std::vector<Step> steps;
    int fadeStep;
    int fadeDelay;
    void (*handOver)(Context&);
};

// None for a number that has no scene.
const Script* scriptOf(int scene);
// A scene number of the state may be n + 0.5, a scene that has ended: ask SceneState::playing() first.
const Script* scriptOf(double scene) = delete;

} // namespace kestrow::story
