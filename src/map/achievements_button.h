#pragma once

#include "state/context.h"

namespace kestrow::map {

// The map's way to the game service: it signs the player in, and after that opens the achievements.
class AchievementsButton {
public:
    AchievementsButton(Context& context, Node& button);

private:
    void ShowAchievements();
    void showSignedIn(bool isSignedIn);

    Context& context;
    Node& button;
    bool signedIn = false;
    Connections hooks;
};

} // namespace kestrow::map
