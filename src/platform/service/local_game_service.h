#pragma once

#include "platform/console.h"
#include "platform/display/node.h"
#include "platform/service/game_service.h"

#include <filesystem>
#include <map>

namespace kestrow {

class Assets;
class Clock;
class Stage;

// The game service on the device itself. It keeps the best report of each achievement in a file of its own
// beside the save, so that they outlast a data reset as they would on a server. A damaged line of the file
// costs only that line: the file as found is kept beside it, and the rest is written anew.
class LocalGameService : public GameService {
public:
    LocalGameService(const Assets& assets, Stage& stage, Clock& clock, Console console,
                     const std::filesystem::path& folder);

    void signIn() override { pending.push_back(Result::SignedIn); }
    void signOut() override { pending.push_back(Result::SignedOut); }
    void report(std::string_view achievement, double progress) override;
    void showAchievements() override;
    bool closeAchievements() override;
    bool showingAchievements() const override { return static_cast<bool>(screen); }

private:
    void load();
    // Moves the file as found to a name beside it, and says why.
    void keepAside(const std::string& reason) const;
    void store() const;

    const Assets& assets;
    Stage& stage;
    Console console;
    std::filesystem::path file;
    std::map<std::string, double> reports;
    std::vector<Result> pending;
    Piece screen;
    Connection closeHook;
    Connection frameHook;
};

} // namespace kestrow
