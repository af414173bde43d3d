#pragma once

#include "state/context.h"

namespace kestrow {

// Signing in to the game service: the main menu's icon, and the notice that comes up whenever the service is
// found reachable. The map keeps its own button in step.
class SignIn {
public:
    SignIn(Context& context, Node& shell, Node& icon);

private:
    void handle_status(bool reachable);
    void SignInGPG();
    void SignOutGPG();
    void onAnswer(GameService::Result result);

    Context& context;
    Node& shell;
    Node& icon;
    NodePtr gpgnotice;
    bool signedIn = false;
    Connections hooks;
};

} // namespace kestrow
