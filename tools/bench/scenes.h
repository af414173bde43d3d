#pragma once

#include "support/test_game.h"

namespace kestrow::bench {

// A busy moment of the game, reached and played by touches.
struct Scene {
    std::string name;
    int frames;
    // From the map to the first frame that is measured.
    std::function<void(TestGame&)> reach;
    // What the finger does before each measured frame. It runs no frame itself.
    std::function<void(TestGame&, int frame)> touch = [](TestGame&, int) {};
};

GameState benchSave();
std::vector<Scene> scenes();

} // namespace kestrow::bench
