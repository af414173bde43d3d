#include "state/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>

namespace kestrow {
namespace fs = std::filesystem;
namespace {

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}
    int code;
};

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
        SaveFile::Rows rows;
        int result = SQLITE_OK;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW)
            rows[column(0)] = column(1);
        if (result != SQLITE_DONE)
            throw DatabaseError(handle.get());
        return rows;
    }

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
};

} // namespace

// The lock is on the folder, so it needs no file of its own and dies with the process.
SaveFile::SaveFile(const fs::path& folder, Console console)
    : file(fs::absolute(folder) / "KestrowSave1.db"), console(console) {
    std::error_code ignored; // The first flush will say so.
    fs::create_directories(folder, ignored);
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw std::runtime_error("another copy of the game is using the save in " + folder.string());
    }
}

SaveFile::~SaveFile() {
    if (lock >= 0)
        close(lock);
}

SaveFile::Rows SaveFile::read() {
    std::error_code unreachable;
    if (!fs::exists(file, unreachable))
        return {};
    try {
        // Opened for writing, so that a flush that was cut short is rolled back.
        Database database(file, SQLITE_OPEN_READWRITE);
        if (database.run("SELECT name, type FROM sqlite_master WHERE name = 'save'").empty())
            return {};
        return database.run("SELECT key, value FROM save");
    } catch (const DatabaseError& error) {
        if (error.code != SQLITE_NOTADB && error.code != SQLITE_CORRUPT && error.code != SQLITE_ERROR)
            throw std::runtime_error("cannot read " + file.string() + ": " + error.what());
        reportDamage(Damage::WholeFile, "the save is damaged, so this is a new game");
        return {};
    }
}

void SaveFile::keepCopy(const std::string& reason) {
    reportDamage(Damage::SomeValues, reason);
}

void SaveFile::reportDamage(Damage found, const std::string& reason) {
    notYetKept = found;
    const auto copy = setAside();
    console.warn(reason + (copy ? "; the file as found is kept as " + copy->string()
                                : "; the file as found could not be copied and stays as it is"));
}

std::optional<fs::path> SaveFile::setAside() {
    std::error_code error;
    fs::path copy;
    for (int number = 1; copy.empty() || fs::exists(copy, error); ++number)
        copy = file.string() + ".damaged-" + std::to_string(number);
    if (notYetKept == Damage::WholeFile)
        fs::rename(file, copy, error);
    else
        fs::copy_file(file, copy, error);
    if (error) {
        fs::remove(copy, error);
        return std::nullopt;
    }
    notYetKept = Damage::None;
    return copy;
}

bool SaveFile::write(const Rows& rows, bool replaceAll) {
    try {
        if (notYetKept != Damage::None && !setAside())
            throw std::runtime_error("the damaged file cannot be copied");
        std::error_code ignored; // Opening the file will fail instead.
        fs::create_directories(file.parent_path(), ignored);
        Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        database.run("BEGIN IMMEDIATE");
        database.run("CREATE TABLE IF NOT EXISTS save(key TEXT PRIMARY KEY, value TEXT)");
        if (replaceAll)
            database.run("DELETE FROM save");
        for (const auto& [key, value] : rows)
            database.run("INSERT OR REPLACE INTO save(key, value) VALUES(?, ?)", {key, value});
        database.run("COMMIT");
        return true;
    } catch (const std::runtime_error& error) {
        console.warn("could not save to " + file.string() + ": " + error.what());
        return false;
    }
}

} // namespace kestrow
