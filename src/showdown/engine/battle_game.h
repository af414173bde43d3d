#pragma once

#include "common/mode_screen.h"

namespace kestrow {

class BattleGame : public ModeScreen {
public:
    explicit BattleGame(Context& context) : ModeScreen(context, "BattleGame", "battlegame") {}

private:
    void clearLevel() override {}
};

} // namespace kestrow
