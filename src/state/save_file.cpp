#include "state/save_file.h"

#include "platform/files.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

namespace kestrow {
namespace fs = std::filesystem;
namespace {

// A read that fails is tried this many times in all, with a longer wait before each.
constexpr int Looks = 4;
constexpr std::chrono::milliseconds FirstWait{50};
// What every database file begins with.
constexpr std::uintmax_t HeaderSize = 100;

// The table as the game makes it, and all that the file may hold of it.
constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS save(key TEXT PRIMARY KEY, value TEXT)";
const SaveFile::Rows SoundSchema{{"save", "table CREATE TABLE save(key TEXT PRIMARY KEY, value TEXT)"},
                                 {"sqlite_autoindex_save_1", "index "}};

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)),
          code(sqlite3_errcode(database) & 0xff),
          systemError(sqlite3_system_errno(database)) {}
    int code;
    int systemError; // Of the last call to the system that failed.
};

// What SQLite says of a file that is not as it wrote it. Anything else (a read error, a file it may not
// open, a lock) is trouble of the moment, and says nothing of the file.
bool isDamage(const DatabaseError& error) {
    switch (error.code) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
    case SQLITE_FORMAT: return true;
    default: return false;
    }
}

// What the player could do about an error that stopped a write: make room, or let the game write there.
SaveFile::Failure failureOf(const std::exception& error) {
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error)) {
        if (database->code == SQLITE_FULL)
            return SaveFile::Failure::DiskFull;
        if (database->code == SQLITE_READONLY || database->code == SQLITE_PERM)
            return SaveFile::Failure::ReadOnly;
        return kestrow::failureOf({database->systemError, std::generic_category()});
    }
    if (const auto* call = dynamic_cast<const std::system_error*>(&error))
        return kestrow::failureOf(call->code());
    return SaveFile::Failure::Other;
}

// The folder, made if need be, opened and locked against other copies of the game. The lock goes with the
// handle. Where another copy holds it, `taken` and no handle.
struct FolderLock {
    int handle = -1;
    std::error_code error;
    bool taken = false;
};

FolderLock lockFolder(const fs::path& folder) {
    FolderLock held;
    fs::create_directories(folder, held.error);
    if (!held.error && (held.handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) < 0)
        held.error = lastError();
    if (!held.error && flock(held.handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(std::exchange(held.handle, -1));
        held.taken = true;
    }
    return held;
}

// Why a folder cannot be made where something else holds one of the names on its way: a link to nothing, or
// a file. Empty if nothing does.
std::string blockerOf(const fs::path& folder) {
    fs::path place;
    for (const fs::path& name : fs::absolute(folder)) {
        place /= name;
        std::error_code error;
        const fs::file_status own = fs::symlink_status(place, error);
        if (error || !fs::exists(own))
            return "";
        if (fs::is_symlink(own) && !fs::exists(fs::status(place, error)))
            return place.string() + " links to " + fs::read_symlink(place, error).string() +
                   ", which is not there";
        if (!fs::is_directory(fs::status(place, error)))
            return place.string() + " is a file, not a folder";
    }
    return "";
}

// Closing it rolls back whatever was not committed.
class Database {
public:
    Database(const fs::path& file, int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
        handle.reset(opened);
        if (result != SQLITE_OK)
            throw DatabaseError(opened);
    }

    // Runs one statement and gives the first two columns of its rows.
    SaveFile::Rows run(const char* sql, std::initializer_list<std::string_view> parameters = {}) {
        SaveFile::Rows rows;
        runInto(rows, sql, parameters);
        return rows;
    }

    // As run(), but the rows that came before an error stay in `rows`.
    void runInto(SaveFile::Rows& rows, const char* sql,
                 std::initializer_list<std::string_view> parameters = {}) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
            throw DatabaseError(handle.get());
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement,
                                                                                   sqlite3_finalize);
        int index = 0;
        for (const std::string_view text : parameters)
            sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);

        const auto column = [&](int number) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, number));
            return std::string(text ? text : "");
        };
        int result = SQLITE_OK;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW)
            rows[column(0)] = sqlite3_column_count(statement) > 1 ? column(1) : "";
        if (result != SQLITE_DONE)
            throw DatabaseError(handle.get());
    }

    void store(const SaveFile::Rows& rows) {
        for (const auto& [key, value] : rows)
            run("INSERT OR REPLACE INTO save(key, value) VALUES(?, ?)", {key, value});
    }

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
};

// What one look at the file finds.
struct Finding {
    std::optional<SaveFile::Rows> rows; // None where not even the values can be read.
    std::string damage;                 // What is wrong with the file; empty when nothing is.
};

// A scan of the table stops at the first row that it cannot read, though the rows around it may read well.
// So where the table does not read whole, it is scanned from both ends, and each key that the game looks for
// and still lacks is looked up on its own, through the index. Gives what the table still holds, and says in
// `damage` what stopped the scan.
SaveFile::Rows readTable(Database& database, const std::vector<std::string>& wanted, std::string& damage) {
    SaveFile::Rows rows;
    const auto tolerate = [&](const DatabaseError& error) {
        if (!isDamage(error))
            throw error;
        if (damage.empty())
            damage = error.what();
    };
    try {
        database.runInto(rows, "SELECT key, value FROM save");
        return rows;
    } catch (const DatabaseError& error) {
        tolerate(error);
    }
    try {
        database.runInto(rows, "SELECT key, value FROM save ORDER BY rowid DESC");
    } catch (const DatabaseError& error) {
        tolerate(error);
    }
    for (const std::string& key : wanted) {
        if (rows.contains(key))
            continue;
        try {
            // The index finds the row, but the key is read from the row itself: a damaged index could lead
            // to another key's row, whose value is not this key's.
            SaveFile::Rows row = database.run(
                "SELECT key, value FROM save WHERE rowid = (SELECT rowid FROM save WHERE key = ?)", {key});
            if (row.contains(key))
                rows[key] = std::move(row[key]);
        } catch (const DatabaseError& error) {
            tolerate(error);
        }
    }
    return rows;
}

// Throws where SQLite cannot read the file for a reason that is not damage.
Finding lookAt(const fs::path& file, const std::vector<std::string>& wanted) {
    // SQLite may take a file shorter than its header for a new database (one of a single byte does), but no
    // flush leaves one: it is what is left of a save.
    std::error_code unknown;
    if (const std::uintmax_t size = fs::file_size(file, unknown); !unknown && size > 0 && size < HeaderSize)
        return {std::nullopt, "it is cut short, to " + std::to_string(size) + " bytes"};
    try {
        // Opened for writing, so that a flush that was cut short is rolled back.
        Database database(file, SQLITE_OPEN_READWRITE);
        const SaveFile::Rows schema =
            database.run("SELECT lower(name), type || ' ' || ifnull(sql, '') "
                         "FROM sqlite_master WHERE 'save' IN (lower(name), lower(tbl_name))");
        if (schema.empty())
            return {SaveFile::Rows{}, ""};
        // Only a table is read. A view or a virtual table could run any query, even one without end.
        if (!schema.contains("save") || !schema.at("save").starts_with("table CREATE TABLE "))
            return {std::nullopt, "it holds no table of keys"};
        Finding finding;
        std::string unread; // What stopped a scan of the table, which says more than the checks below.
        finding.rows = readTable(database, wanted, unread);
        // Nothing read of a table that does not read is as good as nothing there: it is a new game.
        if (!unread.empty() && finding.rows->empty())
            finding.rows.reset();
        // A trigger, a constraint or a column of its own could refuse or swallow what the game writes.
        if (schema != SoundSchema)
            finding.damage = "its table is not as the game makes it";
        try {
            // What it finds comes after a heading line.
            if (const SaveFile::Rows check = database.run("PRAGMA integrity_check(1)");
                !check.contains("ok")) {
                const std::string& first = check.empty() ? "it fails its check" : check.begin()->first;
                finding.damage = first.substr(first.find_last_of('\n') + 1);
            }
        } catch (const DatabaseError& error) {
            if (!isDamage(error))
                throw;
            finding.damage = error.what();
        }
        if (!unread.empty())
            finding.damage = unread;
        return finding;
    } catch (const DatabaseError& error) {
        if (!isDamage(error))
            throw;
        return {std::nullopt, error.what()};
    }
}

} // namespace

// The lock is on the folder, so it needs no file of its own and dies with the process.
SaveFile::SaveFile(const fs::path& folder, Console console)
    : file(fs::absolute(folder) / "KestrowSave1.db"), console(console) {
    FolderLock held = lockFolder(folder);
    if (held.error) {
        const std::string blocker =
            held.error == std::errc::file_exists || held.error == std::errc::not_a_directory
                ? blockerOf(folder)
                : "";
        throw std::runtime_error(
            "cannot open the save folder " + folder.string() + ": " +
            (blocker.empty() ? held.error.message() : blocker + "; it is left as it is"));
    }
    if (held.taken)
        throw std::runtime_error("another copy of the game is using the save in " + folder.string());
    lock = held.handle;
}

SaveFile::~SaveFile() {
    if (lock >= 0)
        close(lock);
}

const SaveFile::Rows& SaveFile::read(const std::vector<std::string>& wanted) {
    std::string trouble;
    bool damagedBefore = false;
    for (int look = 0; look < Looks; ++look) {
        if (look > 0)
            std::this_thread::sleep_for(FirstWait * look);
        std::error_code error;
        const bool exists = fs::exists(file, error);
        if (error) {
            trouble = error.message();
            continue;
        }
        // The save that a link leads to may be on a disk that is not there now: a new game would hide it.
        if (!exists && fs::is_symlink(fs::symlink_status(file, error)))
            throw std::runtime_error("cannot read the save " + file.string() + ": it links to " +
                                     fs::read_symlink(file, error).string() +
                                     ", which is not there; it is left as it is");
        if (!exists)
            return found = {};
        try {
            Finding finding = lookAt(file, wanted);
            // Damage is believed only when a second look finds it too.
            if (!finding.damage.empty() && !std::exchange(damagedBefore, true))
                continue;
            if (!finding.damage.empty()) {
                notYetKept = unsaid = finding.rows ? Harm::SomeValues : Harm::WholeFile;
                renew = finding.rows.has_value();
                damageFound = finding.damage;
            }
            return found = finding.rows ? std::move(*finding.rows) : Rows{};
        } catch (const DatabaseError& failure) {
            trouble = failure.what();
        }
    }
    throw std::runtime_error("cannot read the save " + file.string() + " (" + trouble +
                             "); it is left as it is");
}

void SaveFile::sayDamage(const std::vector<std::string>& damaged, const std::vector<std::string>& missing) {
    std::vector<std::string> lost = damaged;
    if (unsaid == Harm::SomeValues)
        lost.insert(lost.end(), missing.begin(), missing.end());
    // Beyond a few, the names would hide the rest of the line.
    constexpr std::size_t MostNamed = 8;
    std::string keys;
    for (std::size_t named = 0; named < std::min(lost.size(), MostNamed); ++named)
        keys.append(keys.empty() ? "" : ", ").append(lost[named]);
    if (lost.size() > MostNamed)
        keys += " and " + std::to_string(lost.size() - MostNamed) + " more";
    const std::string took = keys + (lost.size() == 1 ? " took its default" : " took their defaults");
    const Harm harm = std::exchange(unsaid, Harm::None);
    std::string reason;
    switch (harm) {
    case Harm::WholeFile:
        reason = "the save is damaged (" + damageFound + "), so this is a new game";
        lost.clear();
        break;
    case Harm::SomeValues:
        reason = "the save is damaged (" + damageFound + "); its values are kept in a new save" +
                 (lost.empty() ? "" : ", but " + took);
        break;
    case Harm::None:
        if (lost.empty())
            return;
        reason = "damaged values in the save were reset: " + took;
        break;
    }
    std::optional<fs::path> copy = reportDamage(harm == Harm::WholeFile ? harm : Harm::SomeValues, reason);
    said = Damage{harm == Harm::WholeFile, std::move(lost), std::move(copy)};
}

std::optional<fs::path> SaveFile::reportDamage(Harm found, const std::string& reason) {
    notYetKept = found;
    auto copy = setAside();
    console.warn(reason +
                 (copy ? "; the file as found is kept as " + copy->string()
                       : "; the file as found could not be copied and stays as it is") +
                 (unsynced.empty() ? "" : ", though the folder could not be synced (" + unsynced + ")"));
    unsynced.clear();
    return copy;
}

// A copy counts only once it is on disk, since the file that it keeps is about to be written over. A file
// that is moved aside is kept either way, and the folder's sync is only said.
std::optional<fs::path> SaveFile::setAside() {
    std::error_code error;
    const fs::path copy = damagedCopyName(file);
    if (notYetKept == Harm::WholeFile) {
        fs::rename(file, copy, error);
        if (!error && fsync(lock) != 0)
            unsynced = lastError().message();
    } else {
        fs::copy_file(file, copy, error);
        if (!error)
            error = syncPath(copy, O_NOFOLLOW);
        if (!error && fsync(lock) != 0)
            error = lastError();
        if (error) {
            std::error_code ignored;
            fs::remove(copy, ignored);
        }
    }
    if (error) {
        copyError = error;
        return std::nullopt;
    }
    notYetKept = Harm::None;
    return copy;
}

bool SaveFile::write(const Rows& rows, bool replaceAll) {
    if (unsaid != Harm::None)
        sayDamage({}, {});
    Rows next = replaceAll ? Rows{} : found;
    for (const auto& [key, value] : rows)
        next.insert_or_assign(key, value);
    try {
        holdFolder();
        if (notYetKept != Harm::None && !setAside())
            throw std::system_error(copyError, "the damaged file cannot be copied");
        if (!unsynced.empty())
            console.warn("the save folder could not be synced after the damaged save was moved aside (" +
                         std::exchange(unsynced, {}) + ")");
        if (renew) {
            writeAnew(next);
        } else {
            try {
                std::error_code ignored; // Opening the file will fail instead.
                fs::create_directories(file.parent_path(), ignored);
                Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
                database.run("BEGIN IMMEDIATE");
                database.run(CreateTable);
                if (replaceAll)
                    database.run("DELETE FROM save");
                database.store(rows);
                database.run("COMMIT");
            } catch (const DatabaseError& error) {
                if (!isDamage(error))
                    throw;
                // A read that failed on the way can look like damage; a second look tells.
                if (lookAt(file, {}).damage.empty())
                    throw std::runtime_error("a read failed on the way, and the file is as it was");
                renew = true;
                reportDamage(Harm::SomeValues, "the save is damaged (" + std::string(error.what()) +
                                                   "), so a new one is written");
                if (notYetKept != Harm::None)
                    throw std::system_error(copyError, "the damaged file cannot be copied");
                writeAnew(next);
            }
        }
        found = std::move(next);
        failure.reset();
        return true;
    } catch (const std::runtime_error& error) {
        failure = failureOf(error);
        // SQLite tries a file that it may not create once more for reading, and tells only of that try.
        if (failure == Failure::Other && faccessat(lock, ".", W_OK, AT_EACCESS) != 0 &&
            (errno == EACCES || errno == EROFS || errno == EPERM))
            failure = Failure::ReadOnly;
        console.warn("could not save to " + file.string() + ": " + error.what());
        return false;
    }
}

// A folder taken away while the game runs is made again by the write, but the lock and the syncs would stay
// with the one that is gone, and another copy of the game could start on the new one and write over this
// one's progress. So the new folder is held as the first was, or nothing is written there.
void SaveFile::holdFolder() {
    const fs::path folder = file.parent_path();
    struct stat held {};
    struct stat there {};
    if (fstat(lock, &held) == 0 && stat(folder.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
        held.st_ino == there.st_ino)
        return;
    const FolderLock made = lockFolder(folder);
    if (made.error)
        throw std::system_error(made.error, "the save folder was taken away and cannot be made again");
    if (made.taken)
        throw std::runtime_error("the save folder was made anew, and another copy of the game is using it");
    close(lock);
    lock = made.handle;
}

// Written whole beside the save and then moved over it, so that a kill leaves one file or the other.
void SaveFile::writeAnew(const Rows& rows) {
    const fs::path draft = file.string() + ".new";
    fs::remove(draft);
    fs::remove(draft.string() + "-journal");
    {
        Database database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        database.run("BEGIN IMMEDIATE");
        database.run(CreateTable);
        database.store(rows);
        database.run("COMMIT");
    }
    // A journal that the damaged file left would be played back into the new one.
    fs::remove(file.string() + "-journal");
    fs::rename(draft, file);
    // Until the folder is on disk, a crash could bring back the damaged file. The next write makes the new
    // one again.
    if (fsync(lock) != 0)
        throw std::system_error(lastError(), "the new save could not be made to last");
    renew = false;
}

} // namespace kestrow
