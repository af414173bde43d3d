#pragma once

#include "common/mode_screen.h"

namespace kestrow {

class PictorialGame : public ModeScreen {
public:
    explicit PictorialGame(Context& context) : ModeScreen(context, "PictorialGame", "pictorialgame") {}

private:
    void clearLevel() override {}
};

} // namespace kestrow
