#pragma once

#include "common/mode_screen.h"

namespace kestrow {

class PursuitGame : public ModeScreen {
public:
    explicit PursuitGame(Context& context) : ModeScreen(context, "PursuitGame", "pursuitgame") {}

private:
    void clearLevel() override {}
};

} // namespace kestrow
