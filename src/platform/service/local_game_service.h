#pragma once

#include "platform/console.h"
#include "platform/display/node.h"
#include "platform/service/game_service.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>

namespace kestrow {

class Assets;
class Clock;
class Stage;

// The game service on the device itself. It keeps the best report of each achievement in a file of its own
// beside the save, so that they outlast a data reset as they would on a server. A damaged line of the file
// costs only that line: the rest is written anew, and the file as found is kept beside it. Until those lines
// are on disk the file keeps its name as found. A file that cannot be read, even on a few looks, is not
// written over: the next report looks again, and writes only once it can read it. A write that fails is tried
// again at the next report, which the map makes on each entry, and once more when the game closes.
class LocalGameService : public GameService {
public:
    LocalGameService(const Assets& assets, Stage& stage, Clock& clock, Console console,
                     const std::filesystem::path& folder);
    LocalGameService(const LocalGameService&) = delete;
    LocalGameService& operator=(const LocalGameService&) = delete;
    ~LocalGameService() override;

    void signIn() override { pending.push_back(Result::SignedIn); }
    void signOut() override { pending.push_back(Result::SignedOut); }
    void report(std::string_view achievement, double progress) override;
    void showAchievements() override;
    bool closeAchievements() override;
    bool showingAchievements() const override { return static_cast<bool>(screen); }
    void flush() override;
    std::optional<Failure> failing() const override { return failure; }

private:
    // What a look at the file found at its name.
    struct Found {
        enum class Kind { Nothing, Foreign, Lines };
        Kind kind = Kind::Nothing;
        std::string bytes; // Of a file of the game's.
    };
    // What a write came to: the copy of the file as found that it kept, and if it failed, at what and why.
    struct Outcome {
        std::optional<std::filesystem::path> kept;
        std::string failed;
        std::error_code error;
        bool replaced = false; // The new file has taken the name, if only its folder's sync failed.
    };

    void load();
    // Reads what is at the file's name once. Nothing where that failed, and then `trouble` says why.
    std::optional<Found> look(std::string& trouble) const;
    // Takes the reports that the file holds as well as those in memory, or moves aside what is not the
    // game's, and says what was wrong with the lines, if anything.
    std::string take(Found found);
    // Moves what is at the file's name to a name beside it, and says why.
    void keepAside(const std::string& reason);
    // Writes the reports and says what came of it, in one line with what the launch found wrong, if anything.
    // A failure is said once for each run of them, and a write that ends one is said too.
    void store(const std::string& found = {});
    Outcome write();

    const Assets& assets;
    Stage& stage;
    Console console;
    std::filesystem::path file;
    std::map<std::string, double> reports;
    std::optional<std::string> unkept; // The damaged file as found, until a copy of it is on disk.
    bool unmoved = false;              // What is at the file's name is not the game's, and is still there.
    bool unwritten = false;            // The reports hold more than the file.
    bool unread = false;               // The file may hold more, but could not be read.
    std::optional<Failure> failure;
    std::vector<Result> pending;
    Piece screen;
    Connection closeHook;
    Connection frameHook;
};

} // namespace kestrow
