#pragma once

#include "shell/banner.h"

namespace kestrow {

// Tells the player on the stage that progress could not be saved, and why where a few words can say it: once
// for each run of flushes that fail, and once more when a flush goes through again. It hangs lower than the
// corner banners, so that it is seen beside them, and play goes on under it. Every flush tries again.
class SaveNotice {
public:
    explicit SaveNotice(Context& context);

    // Tells whether the flushes since the last frame have news, and makes the banner say it.
    bool hasNews();

    Banner banner;

private:
    Context& context;
    bool failing = false;
};

} // namespace kestrow
