#pragma once

#include "state/context.h"

namespace kestrow {

// One of the shell's screens. It is made once, and counts as shown while its clip is attached, which includes
// the second that it spends hidden behind the closing curtain. The shell calls only a screen that is shown.
class Screen {
public:
    Screen(Context& context, std::string_view symbol, std::string instanceName)
        : context(context), clip(context.assets.make(symbol, std::move(instanceName))) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    Node& node() const { return *clip; }
    bool shown() const { return clip->attached(); }

    virtual void everyFrame() {}
    virtual void OnBackPress() {}
    virtual void handleDeactivate() {}
    virtual void handleActivate() {}
    // The curtain has taken the screen away.
    virtual void handleLeft() {}

protected:
    Context& context;
    const Piece clip;
    Connections hooks;
};

} // namespace kestrow
