/*
 * Asks the game service to sign the player in or out, and shows its answer on the icon and in the
 * notice. Taps only send a request, and only while the monitor reports a connection; signedIn and
 * the icon's look change in onAnswer, when the service replies.
 */
#include "shell/sign_in.h"

namespace kestrow {

SignIn::SignIn(Context& context, Node& shell, Node& icon)
    : context(context), shell(shell), icon(icon), gpgnotice(context.assets.make("GPGNotice", "gpgnotice")) {
    hooks += context.monitor->changed.connect([this](bool reachable) { handle_status(reachable); });
    hooks += context.service->answered.connect([this](GameService::Result result) { onAnswer(result); });
    hooks += icon.released.connect([this] { SignOutGPG(); });
    // One tap runs both handlers, and signedIn decides which of them sends a request.
    hooks += icon.released.connect([this] { SignInGPG(); });
    hooks += (*gpgnotice)["Yes"].released.connect([this] { SignInGPG(); });
    for (const char* button : {"Yes", "No"})
        hooks += (*gpgnotice)[button].released.connect([this] { gpgnotice->detach(); });
    // Started last, so that a report made during the start already finds its handler.
    context.monitor->start();
}

void SignIn::handle_status(bool reachable) {
    context.ConnectedtoInternet = reachable;
    if (reachable)
        shell.add(gpgnotice);
}

void SignIn::SignInGPG() {
    if (context.ConnectedtoInternet && !signedIn)
        context.service->signIn();
}

void SignIn::SignOutGPG() {
    if (context.ConnectedtoInternet && signedIn)
        context.service->signOut();
}

void SignIn::onAnswer(GameService::Result result) {
    // A failed sign-in counts as signed out, so the next tap on the icon tries to sign in again.
    signedIn = result == GameService::Result::SignedIn;
    icon["GPGIcon"].alpha = signedIn ? 1 : 0.5;
    icon["SignedText"].setText(signedIn ? "Signed" : "Tap Here");
    icon["InOutText"].setText(signedIn ? "In" : "To Sign In");
    if (signedIn)
        gpgnotice->detach();

    switch (result) {
    case GameService::Result::SignedIn: context.console.debug("Sign in Success"); break;
    case GameService::Result::SignedOut: context.console.debug("Sign Out Success"); break;
    case GameService::Result::SignInFailed: context.console.debug("Sign In Failed"); break;
    }
}

} // namespace kestrow
