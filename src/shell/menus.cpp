/*
 * Builds the menu, options and credits screens, whose buttons mostly just raise a flag in
 * context.requests for other code to act on. The options screen also switches the map legend and
 * opens the reset dialog itself. That dialog hangs on the shell, so leaving the screen does not by
 * itself detach it.
 */
#include "shell/menus.h"

namespace kestrow {
namespace {

// The handler keeps a reference to the flag, so the flag must outlive the connection.
Connection raiseOnRelease(Node& button, bool& flag) {
    return button.released.connect([&flag] { flag = true; });
}

} // namespace

MainMenu::MainMenu(Context& context) : Screen(context, "MainMenu", "mainmenu") {
    hooks += raiseOnRelease(clip["StartGame"], context.requests.GoToStageSelect);
    hooks += raiseOnRelease(clip["Options"], context.requests.GoToOptionsMenu);
    hooks += raiseOnRelease(clip["Credits"], context.requests.GoToCreditsMenu);
}

OptionsMenu::OptionsMenu(Context& context, Node& shell, std::function<void(bool)> showMapLegend)
    : Screen(context, "OptionsMenu", "optionsmenu"),
      shell(shell),
      showMapLegend(std::move(showMapLegend)),
      resetconfirmationmenu(context.assets.make("RestConfirmationMenu", "resetconfirmationmenu")) {
    hooks += raiseOnRelease(clip["Return"], context.requests.GotoMainMenu);
    hooks += clip["Legend_On_Off"].released.connect([this] { ShowLegend(); });
    hooks += clip["ResetData"].released.connect([this] { ResetConfirmation(); });

    Node& dialog = *resetconfirmationmenu;
    hooks += raiseOnRelease(dialog["Yes"], context.requests.ResetGameData);
    // Both answers close the dialog; Yes also has the connection above, which asks for the reset.
    for (const char* button : {"Yes", "No"})
        hooks += dialog[button].released.connect([&dialog] { dialog.detach(); });
}

void OptionsMenu::ShowLegend() {
    // The label's text is the state: anything other than "On" counts as off, and so turns the
    // legend on.
    const bool on = clip["Legend_On_Off"].text() != "On";
    clip["Legend_On_Off"].setText(on ? "On" : "Off");
    clip["LegendLit"].visible = on;
    showMapLegend(on);
}

void OptionsMenu::ResetConfirmation() {
    Node& dialog = shell.add(resetconfirmationmenu);
    dialog.moveTo({(StageWidth - dialog.width()) / 2, (StageHeight - dialog.height()) / 2});
}

CreditsMenu::CreditsMenu(Context& context) : Screen(context, "CreditsMenu", "creditsmenu") {
    hooks += raiseOnRelease(clip["Return"], context.requests.GotoMainMenu);
}

} // namespace kestrow
