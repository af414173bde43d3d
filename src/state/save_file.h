#pragma once

#include "platform/console.h"

#include <filesystem>
#include <map>
#include <optional>

namespace kestrow {

// The save on disk: one SQLite table of keys and JSON values. While it is open no other copy of the game can
// open the same one.
class SaveFile {
public:
    using Rows = std::map<std::string, std::string, std::less<>>;

    // Throws if another copy of the game has it.
    SaveFile(const std::filesystem::path& folder, Console console);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    // A file that is no save is set aside and reads as empty. One that cannot be read at all throws, since
    // playing on would overwrite it.
    Rows read();

    // Copies the file as it is to a name beside it, and says why.
    void keepCopy(const std::string& reason);

    // One transaction. With `replaceAll`, keys that are not among the rows are erased. A failure leaves the
    // file as it was and is told in one line.
    bool write(const Rows& rows, bool replaceAll);

private:
    enum class Damage { None, SomeValues, WholeFile };

    void reportDamage(Damage found, const std::string& reason);
    std::optional<std::filesystem::path> setAside();

    std::filesystem::path file;
    Console console;
    int lock = -1;
    Damage notYetKept = Damage::None; // Nothing is written while damage waits for its copy.
};

} // namespace kestrow
