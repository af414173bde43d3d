/*
 * Keeps the button in step with the game service: each answer sets whether the player is signed
 * in, and that decides whether a press opens the achievements or starts a sign-in.
 */
#include "map/achievements_button.h"

namespace kestrow::map {

AchievementsButton::AchievementsButton(Context& context, Node& button) : context(context), button(button) {
    hooks += button.released.connect([this] { ShowAchievements(); });
    hooks += context.service->answered.connect(
        [this](GameService::Result result) { showSignedIn(result == GameService::Result::SignedIn); });
    showSignedIn(false);
}

void AchievementsButton::ShowAchievements() {
    if (!context.ConnectedtoInternet)
        return;
    if (signedIn) {
        context.service->showAchievements();
    } else {
        context.service->signIn();
        // Hides the caption while the answer is awaited; a later answer other than SignedIn puts
        // it back through showSignedIn.
        button["SignInText"].setText("");
    }
}

void AchievementsButton::showSignedIn(bool isSignedIn) {
    signedIn = isSignedIn;
    button["GPGIcon"].alpha = signedIn ? 1 : 0.25;
    button["SignInText"].setText(signedIn ? "" : "Sign In For");
}

} // namespace kestrow::map
