#pragma once

#include "platform/files.h"
#include "platform/signal.h"

#include <optional>
#include <string_view>

namespace kestrow {

// A client of a service that keeps the player's achievements.
class GameService {
public:
    enum class Result { SignedIn, SignedOut, SignInFailed };
    // Why the reports could not be kept, as far as the player can do something about it.
    using Failure = WriteFailure;

    virtual ~GameService() = default;

    // Each request is answered once, on a later frame.
    virtual void signIn() = 0;
    virtual void signOut() = 0;

    // At a progress of 1 or more the achievement is complete. Taken whether or not the player is signed in.
    virtual void report(std::string_view achievement, double progress) = 0;

    virtual void showAchievements() = 0;
    // The back key belongs to the service while its screen is up. Tells whether it was.
    virtual bool closeAchievements() = 0;
    virtual bool showingAchievements() const = 0;

    // Tries again at once to keep what the reports hold, if anything of it is not kept yet.
    virtual void flush() = 0;
    // Why the reports last failed to be kept; nothing once they are. The next report tries again.
    virtual std::optional<Failure> failing() const = 0;

    Signal<Result> answered;
};

} // namespace kestrow
