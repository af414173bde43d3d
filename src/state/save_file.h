#pragma once

#include "platform/console.h"

#include <filesystem>
#include <map>
#include <optional>

namespace kestrow {

// The save on disk: one SQLite table of keys and JSON values. While it is open no other copy of the game can
// open the same one.
//
// Damage and trouble are told apart. A file that SQLite cannot read now (a read error, a folder it may not
// enter) is tried again and then left as it is, and the game does not start. A file that is damaged on two
// looks is kept as found under a name beside it: if its values still read, the game plays on them and the
// next write makes a new save; if not, it is a new game.
class SaveFile {
public:
    using Rows = std::map<std::string, std::string, std::less<>>;

    // Throws if the folder cannot be made or opened, or if another copy of the game has it.
    SaveFile(const std::filesystem::path& folder, Console console);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    // Throws if the file cannot be read, since playing on would overwrite it.
    const Rows& read();
    // The rows as last read or written.
    const Rows& lastRead() const { return found; }

    // Copies the file as it is to a name beside it, and says why.
    void keepCopy(const std::string& reason);

    // One transaction. With `replaceAll`, keys that are not among the rows are erased. A failure leaves the
    // file as it was and is told in one line. A file that turns out to be damaged is kept aside and replaced
    // by a new one that holds the rows.
    bool write(const Rows& rows, bool replaceAll);

private:
    enum class Damage { None, SomeValues, WholeFile };

    void reportDamage(Damage found, const std::string& reason);
    std::optional<std::filesystem::path> setAside();
    void writeAnew(const Rows& rows);

    std::filesystem::path file;
    Console console;
    int lock = -1;
    Damage notYetKept = Damage::None; // Nothing is written while damage waits for its copy.
    bool renew = false;               // The next write makes a new file in place of this one.
    Rows found;                       // As last read, for the keys that the game does not know.
};

} // namespace kestrow
