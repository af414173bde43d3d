#pragma once

#include "common/mode_screen.h"

namespace kestrow {

class ProspectorGame : public ModeScreen {
public:
    explicit ProspectorGame(Context& context) : ModeScreen(context, "ProspectorGame", "prospectorgame") {}

private:
    void clearLevel() override {}
};

} // namespace kestrow
