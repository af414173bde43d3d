#pragma once

// The three plain screens that frame the game.

#include "common/screen.h"

namespace kestrow {

class MainMenu : public Screen {
public:
    explicit MainMenu(Context& context);

    void OnBackPress() override { context.device.quit(); }
};

class OptionsMenu : public Screen {
public:
    // The reset dialog goes on `shell`, and so can outlast this screen.
    OptionsMenu(Context& context, Node& shell, std::function<void(bool)> showMapLegend);

    // Keeps the dialog, if it is open, above a new screen.
    void raiseDialog() { resetconfirmationmenu->raiseToTop(); }
    void closeDialog() { resetconfirmationmenu->detach(); }

private:
    void ShowLegend();
    void ResetConfirmation();

    Node& shell;
    std::function<void(bool)> showMapLegend;
    NodePtr resetconfirmationmenu;
};

class CreditsMenu : public Screen {
public:
    explicit CreditsMenu(Context& context);
};

} // namespace kestrow
