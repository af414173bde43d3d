#pragma once

#include "common/mode_screen.h"

namespace kestrow {

class TestScene : public ModeScreen {
public:
    explicit TestScene(Context& context) : ModeScreen(context, "TestScene", "testscene") {}

private:
    void clearLevel() override {}
};

} // namespace kestrow
