#pragma once

#include "platform/console.h"
#include "platform/files.h"

#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

namespace kestrow {

// The save on disk: one SQLite table of keys and JSON values. While it is open no other copy of the game can
// open the same one.
//
// Damage and trouble are told apart. A file that SQLite cannot read now (a read error, a folder it may not
// enter) is tried again and then left as it is, and the game does not start. A file that is damaged on two
// looks is kept as found under a name beside it: the game plays on whatever of its values still read, even
// under a damaged header or schema, and the next write makes a new save in its place; if none do, it is a new
// game. Until then the damaged file keeps its name, and nothing is written into it.
class SaveFile {
public:
    // Why a write failed, as far as the player can do something about it.
    using Failure = WriteFailure;

    using Rows = std::map<std::string, std::string, std::less<>>;

    // What the damage that the read found cost, as the player is to be told.
    struct Damage {
        bool newGame = false;                      // Nothing in the file could be used.
        std::vector<std::string> lost;             // The keys that took their defaults, where it was not.
        std::optional<std::filesystem::path> copy; // The file as found, where it could be kept.
        bool mayBeOlder = false;                   // Some of what was kept may be older than the last play.
    };

    // Throws if the folder cannot be made or opened, or if another copy of the game has it.
    SaveFile(const std::filesystem::path& folder, Console console);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    // Throws if the file cannot be read, since playing on would overwrite it. Damage that it finds waits for
    // sayDamage(), so that the one line can say what it cost; the next write says it otherwise. Where the
    // table does not read whole, each of the `wanted` keys is looked for on its own, so that one damaged row
    // costs only its own value.
    const Rows& read(const std::vector<std::string>& wanted = {});
    // The rows as last read or written.
    const Rows& lastRead() const { return found; }

    // Says in one line the damage that the read found, with the keys of its rows that take their defaults:
    // `damaged` for values that the game cannot use, `missing` for keys that it looked for in vain, which
    // only damage to the file explains. The file as found is first kept beside it. Says nothing when there
    // is nothing to say.
    // `told` are keys that were damaged or missing too, but whose values the rest of the save told.
    void sayDamage(const std::vector<std::string>& damaged, const std::vector<std::string>& missing,
                   const std::vector<std::string>& told = {});
    // Whether a key that the read did not find was lost to damage, rather than never written.
    bool lostWhatIsMissing() const { return unsaid == Harm::SomeValues; }
    // What sayDamage() said, if it said anything.
    const std::optional<Damage>& damageSaid() const { return said; }

    // One transaction. With `replaceAll`, keys that are not among the rows are erased. A failure leaves the
    // file as it was and is told in one line. A file that turns out to be damaged is kept aside and replaced
    // by a new one that holds the rows.
    bool write(const Rows& rows, bool replaceAll);
    // Why the last write failed; nothing once one has gone through.
    std::optional<Failure> failing() const { return failure; }

private:
    enum class Harm { None, SomeValues, WholeFile };

    std::optional<std::filesystem::path> reportDamage(const std::string& reason);
    std::optional<std::filesystem::path> setAside();
    void writeAnew(const Rows& rows);
    // Throws if the folder was made anew and cannot be held.
    void holdFolder();

    std::filesystem::path file;
    Console console;
    int lock = -1;
    bool notYetKept = false;    // Nothing is written while damage waits for its copy.
    Harm unsaid = Harm::None;   // Found by the read, and not yet said.
    std::optional<Damage> said; // What the read found, once it has been said.
    std::string damageFound;    // What the read found wrong with the file.
    bool mayBeOlder = false;    // And whether its table may be older than its index.
    bool renew = false;         // The next write makes a new file in place of this one.
    Rows found;                 // As last read, for the keys that the game does not know.
    std::optional<Failure> failure;
    std::error_code copyError; // Why the last copy of a damaged file failed.
};

} // namespace kestrow
