#include "state/save_file.h"

#include "platform/files.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <set>
#include <system_error>
#include <utility>

namespace kestrow {
namespace fs = std::filesystem;
namespace {

// What every database file begins with.
constexpr std::uintmax_t HeaderSize = 100;

// The table as the game makes it. In a new file it takes page 2, and the index of its keys page 3.
constexpr const char* CreateTable = "CREATE TABLE save(key TEXT PRIMARY KEY, value TEXT)";
constexpr std::uint32_t TablePage = 2;
constexpr std::uint32_t IndexPage = 3;
// The size of the pages of every file that the game makes: SQLite's own.
constexpr std::uint32_t PageSize = 4096;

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

// The texts of a row's columns, an empty one for NULL.
using Columns = std::vector<std::string>;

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

    // A database in memory that holds these bytes as a file would, to be read only.
    explicit Database(std::string_view image) : Database(":memory:", SQLITE_OPEN_READWRITE) {
        auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
        if (bytes == nullptr)
            throw std::bad_alloc();
        std::copy(image.begin(), image.end(), bytes);
        const auto size = static_cast<sqlite3_int64>(image.size());
        if (sqlite3_deserialize(handle.get(), "main", bytes, size, size,
                                SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
            throw DatabaseError(handle.get());
    }

    // Runs one statement and hands each row of it to `visit`. The rows that came before an error have been
    // handed on.
    template <typename Visit>
    void each(const char* sql, std::initializer_list<std::string_view> parameters, Visit&& visit) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
            throw DatabaseError(handle.get());
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement,
                                                                                   sqlite3_finalize);
        int index = 0;
        for (const std::string_view text : parameters)
            sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        int result = SQLITE_OK;
        Columns columns;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            columns.clear();
            // By its length: a NUL inside a column would end it early as a C string, and hide damage.
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                const auto length = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
                columns.emplace_back(text ? std::string(text, length) : "");
            }
            visit(std::as_const(columns));
        }
        if (result != SQLITE_DONE)
            throw DatabaseError(handle.get());
    }

    // Runs one statement and gives the first two columns of its rows.
    SaveFile::Rows run(const char* sql, std::initializer_list<std::string_view> parameters = {}) {
        SaveFile::Rows rows;
        each(sql, parameters, [&](const Columns& row) { rows[row.at(0)] = row.size() > 1 ? row[1] : ""; });
        return rows;
    }

    // The first column of the first row, or nothing.
    std::optional<std::string> text(const char* sql,
                                    std::initializer_list<std::string_view> parameters = {}) {
        std::optional<std::string> first;
        each(sql, parameters, [&](const Columns& row) {
            if (!first)
                first = row.at(0);
        });
        return first;
    }

    // The bytes of the database as a file would hold them.
    std::string image() {
        sqlite3_int64 size = 0;
        unsigned char* bytes = sqlite3_serialize(handle.get(), "main", &size, 0);
        if (bytes == nullptr)
            throw std::bad_alloc();
        std::string copy(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
        sqlite3_free(bytes);
        return copy;
    }

    // SQLite opens a file only for reading where it may not write it, or where its header asks for a later
    // version to write it.
    bool readOnly() { return sqlite3_db_readonly(handle.get(), "main") == 1; }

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
    bool mayBeOlder = false;            // Its index names rows that its table does not hold.
};

// A scan of the table stops at the first row that it cannot read, though the rows around it may read well,
// so where it stops the table is scanned again from its other end. Where the scans leave any doubt (a row
// they could not read, a key the game looks for and did not find, or two rows that hold one key), each key
// that the game looks for is weighed against the index, which holds a copy of every key beside the row that
// it names. Gives what the table still holds, and says in `damage` what stopped a scan.
SaveFile::Rows readTable(Database& database, const std::vector<std::string>& wanted, std::string& damage) {
    const auto tolerate = [&](const DatabaseError& error) {
        if (!isDamage(error))
            throw error;
        if (damage.empty())
            damage = error.what();
    };
    struct Row {
        std::int64_t rowid;
        std::string key;
        std::string value;
    };
    // As the scans found them. Damage to a rowid can give two rows one rowid, so each is kept.
    std::vector<Row> rows;
    std::set<std::pair<std::int64_t, std::string>> seen;
    const auto add = [&](const Columns& row) {
        const std::int64_t rowid = std::stoll(row.at(0));
        if (seen.emplace(rowid, row.at(1)).second)
            rows.push_back({rowid, row.at(1), row.at(2)});
    };
    const auto scan = [&](const char* sql) {
        try {
            database.each(sql, {}, add);
            return true;
        } catch (const DatabaseError& error) {
            tolerate(error);
            return false;
        }
    };
    const bool whole = scan("SELECT rowid, key, value FROM save") ||
                       (scan("SELECT rowid, key, value FROM save ORDER BY rowid DESC"), false);
    // The places in `rows` of the rows that meet the test.
    const auto rowsWhere = [&](const auto& test) {
        std::vector<std::size_t> found;
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (test(rows[row]))
                found.push_back(row);
        return found;
    };
    const auto known = [&](std::string_view key) { return std::ranges::count(wanted, key) > 0; };

    SaveFile::Rows found;
    std::set<std::string_view> keys;
    bool doubt = !whole;
    for (const Row& row : rows)
        doubt = !keys.insert(row.key).second || doubt;
    doubt = doubt || std::ranges::any_of(wanted, [&](const std::string& key) { return !keys.contains(key); });
    if (!doubt) {
        for (const Row& row : rows)
            found.emplace(row.key, row.value);
        return found;
    }
    // The row that the index names for a key, and the rows of a rowid, which the scans may have missed.
    std::map<std::string, std::optional<std::int64_t>, std::less<>> named;
    const auto indexed = [&](const std::string& key) -> std::optional<std::int64_t> {
        if (const auto asked = named.find(key); asked != named.end())
            return asked->second;
        std::optional<std::int64_t> rowid;
        try {
            if (const auto text = database.text(
                    "SELECT rowid FROM save INDEXED BY sqlite_autoindex_save_1 WHERE key = ?", {key}))
                rowid = std::stoll(*text);
        } catch (const DatabaseError& error) {
            tolerate(error);
        }
        return named[key] = rowid;
    };
    const auto rowsAt = [&](std::int64_t rowid) {
        const auto hasIt = [rowid](const Row& row) { return row.rowid == rowid; };
        if (std::vector<std::size_t> at = rowsWhere(hasIt); !at.empty())
            return at;
        try {
            database.each("SELECT rowid, key, value FROM save WHERE rowid = ?", {std::to_string(rowid)}, add);
        } catch (const DatabaseError& error) {
            tolerate(error);
        }
        return rowsWhere(hasIt);
    };

    // One damage changes one of three things: the key in a row, the key in the index, or the row that the
    // index names. So a row is a key's where the row and the index agree on it; or where the row alone holds
    // it; or where the index names it for the key, and the key that the row holds is damaged: one that the
    // game does not know, or one that the index puts in another row.
    std::set<std::size_t> claimed;
    for (const std::string& key : wanted) {
        const std::optional<std::int64_t> rowid = indexed(key);
        const std::vector<std::size_t> at = rowid ? rowsAt(*rowid) : std::vector<std::size_t>{};
        const std::vector<std::size_t> own = rowsWhere([&](const Row& row) { return row.key == key; });
        std::optional<std::size_t> owner;
        if (const auto agreed =
                std::ranges::find_if(at, [&](std::size_t row) { return rows[row].key == key; });
            agreed != at.end())
            owner = *agreed;
        else if (own.size() == 1)
            owner = own.front();
        else if (own.empty() && at.size() == 1 &&
                 (!known(rows[at.front()].key) || indexed(rows[at.front()].key) != rowid))
            owner = at.front();
        if (owner) {
            found[key] = rows[*owner].value;
            claimed.insert(*owner);
        }
    }
    // Keys that the game does not know are kept as their rows hold them, if no known key took the row.
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (!known(rows[row].key) && !claimed.contains(row))
            found.try_emplace(rows[row].key, rows[row].value);
    return found;
}

// Whether the index names a row that the table does not hold. Then the table may be older than its index, as
// where a write of its page never reached the disk, and so may the values that it holds: the game cannot
// tell which of the two is the older.
bool indexNamesRowsNotHeld(Database& database) {
    std::vector<std::string> named;
    try {
        database.each("SELECT rowid FROM save INDEXED BY sqlite_autoindex_save_1", {},
                      [&](const Columns& row) { named.push_back(row.at(0)); });
    } catch (const DatabaseError& error) {
        if (!isDamage(error))
            throw;
    }
    return std::ranges::any_of(named, [&](const std::string& rowid) {
        try {
            return database.text("SELECT count(*) FROM save NOT INDEXED WHERE rowid = ?", {rowid}) == "0";
        } catch (const DatabaseError& error) {
            if (!isDamage(error))
                throw;
            return false;
        }
    });
}

// Whether SQLite makes of the table the very one that the game makes: a plain table of two text columns keyed
// by the first, with only the index of that key on it. Its text is read too, for a constraint that SQLite
// keeps in no other account of the table, but as SQLite reads it, in whatever case its letters are.
bool tableAsMade(Database& database) {
    return database.text("SELECT type || ' ' || ncol || ' ' || wr || ' ' || strict FROM pragma_table_list "
                         "WHERE schema = 'main' AND lower(name) = 'save'") == "table 2 0 0" &&
           database.text(
               "SELECT group_concat(c, ', ') FROM (SELECT lower(name) || ' ' || lower(type) || ' ' || "
               "pk || ' ' || \"notnull\" || ' ' || (dflt_value IS NULL) || ' ' || hidden AS c "
               "FROM pragma_table_xinfo('save') ORDER BY cid)") == "key text 1 0 1 0, value text 0 0 1 0" &&
           database.text("SELECT group_concat(origin || ' ' || \"unique\" || ' ' || partial) "
                         "FROM pragma_index_list('save')") == "pk 1 0" &&
           database.text(
               "SELECT count(*) FROM sqlite_master WHERE 'save' IN (lower(name), lower(tbl_name))") == "2" &&
           database.text("SELECT lower(sql) = lower(?) FROM sqlite_master WHERE lower(name) = 'save'",
                         {CreateTable}) == "1";
}

// Whether the file itself can be written, whatever SQLite makes of it.
bool writable(const fs::path& file) {
    const int probe = open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (probe >= 0)
        close(probe);
    return probe >= 0;
}

// Whether the bytes are text as a flush writes it: UTF-8, as SQLite's text is meant to be, with no NUL in it,
// which is what a torn write leaves behind.
bool isText(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead == 0)
            return false;
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xe  ? 3
                                   : lead >> 3 == 0x1e ? 4
                                                       : 0;
        if (length == 0 || at + length > bytes.size())
            return false;
        std::uint32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if (next >> 6 != 0x2)
                return false;
            point = point << 6 | (next & 0x3f);
        }
        // Overlong forms, the halves of UTF-16 pairs and what lies beyond Unicode are not UTF-8.
        constexpr std::array<std::uint32_t, 5> Least{0, 0, 0x80, 0x800, 0x10000};
        if (point < Least[length] || (point >= 0xd800 && point <= 0xdfff) || point > 0x10ffff)
            return false;
        at += length;
    }
    return true;
}

// Throws where SQLite cannot read the file for a reason that is not damage.
Finding readAsFound(const fs::path& file, const std::vector<std::string>& wanted) {
    // Opened for writing, so that a flush that was cut short is rolled back.
    Database database(file, SQLITE_OPEN_READWRITE);
    const std::optional<std::string> kind =
        database.text("SELECT type FROM pragma_table_list WHERE schema = 'main' AND lower(name) = 'save'");
    // Only a file with nothing in it yet is a first launch: no flush leaves pages without the table.
    if (!kind && database.text("PRAGMA page_count") == "0")
        return {SaveFile::Rows{}, ""};
    // Only a table is read. A view or a virtual table could run any query, even one without end.
    if (kind != "table")
        return {std::nullopt, "it holds no table of keys"};
    Finding finding;
    std::string unread; // What stopped a scan of the table, which says more than the checks below.
    finding.rows = readTable(database, wanted, unread);
    // Nothing read of a table that does not read is as good as nothing there.
    if (!unread.empty() && finding.rows->empty())
        finding.rows.reset();
    // A trigger, a constraint or a column of its own could refuse or swallow what the game writes.
    if (!tableAsMade(database))
        finding.damage = "its table is not as the game makes it";
    try {
        // What it finds comes after a heading line.
        if (const SaveFile::Rows check = database.run("PRAGMA integrity_check(1)"); !check.contains("ok")) {
            const std::string& first = check.empty() ? "it fails its check" : check.begin()->first;
            finding.damage = first.substr(first.find_last_of('\n') + 1);
        }
    } catch (const DatabaseError& error) {
        if (!isDamage(error))
            throw;
        finding.damage = error.what();
    }
    // Every flush would fail on it, though the player could do nothing about that.
    if (database.readOnly() && writable(file))
        finding.damage = "its header lets SQLite only read it";
    if (!unread.empty())
        finding.damage = unread;
    if (!finding.damage.empty())
        finding.mayBeOlder = indexNamesRowsNotHeld(database);
    return finding;
}

// The bytes of the file. Throws if they cannot be read.
std::string bytesOf(const fs::path& file) {
    std::string bytes;
    if (const std::error_code error = readFile(file, bytes))
        throw std::system_error(error, "cannot read " + file.string());
    return bytes;
}

void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t number) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(number >> (8 * (3 - i)) & 0xff);
}

// The first page of a save of this many pages as the game makes it: the header, and the schema that puts the
// table at page 2 and the index of its keys at page 3.
std::string firstPageAsMade(std::uint32_t pageSize, std::uint32_t pages) {
    Database made(":memory:", SQLITE_OPEN_READWRITE);
    made.run(("PRAGMA page_size = " + std::to_string(pageSize)).c_str());
    made.run(CreateTable);
    std::string page = made.image().substr(0, pageSize);
    // The header's count of pages counts only where the count of changes beside it matches another.
    putBigEndian(page, 24, 1);
    putBigEndian(page, 28, pages);
    putBigEndian(page, 92, 1);
    return page;
}

// The pages after the first, read as `pageSize` bytes each under a first page as the game makes it. A file
// cut short before the index's page gets a page of zeros in its place, since the schema names it: the table
// is then read without the index.
Finding readUnder(const std::string& bytes, std::uint32_t pageSize, const std::vector<std::string>& wanted) {
    const auto pages = static_cast<std::uint32_t>(bytes.size() / pageSize);
    if (pages < TablePage)
        return {};
    const std::uint32_t made = std::max(pages, IndexPage);
    std::string image = bytes.substr(0, static_cast<std::size_t>(pages) * pageSize);
    image.resize(static_cast<std::size_t>(made) * pageSize, '\0');
    image.replace(0, pageSize, firstPageAsMade(pageSize, made));
    try {
        Database database(image);
        std::string unread;
        SaveFile::Rows rows;
        for (auto&& [key, value] : readTable(database, wanted, unread))
            if (std::ranges::count(wanted, key) > 0)
                rows.emplace(key, std::move(value));
        if (rows.empty())
            return {};
        return {std::move(rows), "", indexNamesRowsNotHeld(database)};
    } catch (const DatabaseError& error) {
        if (!isDamage(error))
            throw;
        return {};
    }
}

// Where the first page is damaged, the pages after it may still hold the table whole. Every save that the
// game makes has the table at page 2 and its index at page 3, so those pages are read again under a first
// page as the game makes it. Only the game's own keys are taken from what that finds, since a damaged first
// page cannot say what else the file held. Throws if the file cannot be read.
Finding readUnderFirstPageAsMade(const fs::path& file, const std::vector<std::string>& wanted) {
    const std::string bytes = bytesOf(file);
    // The page size that the header gives, if it is one that SQLite could have made: a power of two from 512
    // to 65536, which the size of the file is a multiple of. That size may be what is damaged, so where it
    // reads nothing, the size of every page that the game makes is tried too.
    std::vector<std::uint32_t> pageSizes;
    if (bytes.size() >= HeaderSize) {
        const std::uint32_t given =
            static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
        const std::uint32_t size = given == 1 ? 65536 : given;
        if (size >= 512 && (size & (size - 1)) == 0 && bytes.size() % size == 0 && size != PageSize)
            pageSizes.push_back(size);
    }
    pageSizes.push_back(PageSize);
    for (const std::uint32_t pageSize : pageSizes)
        if (Finding under = readUnder(bytes, pageSize, wanted); under.rows)
            return under;
    return {};
}

// Throws where SQLite cannot read the file for a reason that is not damage.
Finding lookAt(const fs::path& file, const std::vector<std::string>& wanted) {
    // SQLite may take a file shorter than its header for a new database (one of a single byte does), but no
    // flush leaves one: it is what is left of a save.
    std::error_code unknown;
    if (const std::uintmax_t size = fs::file_size(file, unknown); !unknown && size > 0 && size < HeaderSize)
        return {std::nullopt,
                "it is cut short, to " + std::to_string(size) + (size == 1 ? " byte" : " bytes")};
    Finding finding;
    try {
        finding = readAsFound(file, wanted);
    } catch (const DatabaseError& error) {
        if (!isDamage(error))
            throw;
        finding = {std::nullopt, error.what()};
    }
    if (!finding.rows) {
        Finding under = readUnderFirstPageAsMade(file, wanted);
        finding.rows = std::move(under.rows);
        finding.mayBeOlder = under.mayBeOlder;
    }
    return finding;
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
        waitBeforeLook(look);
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
            // A key or a value that is not text, which only damage makes, would trip any other reader of the
            // save, or read as a shorter one, so it is not carried on.
            if (finding.rows &&
                std::erase_if(*finding.rows,
                              [](const auto& row) { return !isText(row.first) || !isText(row.second); }) >
                    0 &&
                finding.damage.empty())
                finding.damage = "a key or a value in it is not text";
            // Damage is believed only when a second look finds it too.
            if (!finding.damage.empty() && !std::exchange(damagedBefore, true))
                continue;
            // The damaged file keeps its name until a new save takes it, so that a launch that ends before
            // then finds the damage again, and says so.
            if (!finding.damage.empty()) {
                unsaid = finding.rows ? Harm::SomeValues : Harm::WholeFile;
                mayBeOlder = finding.mayBeOlder;
                notYetKept = true;
                renew = true;
                damageFound = finding.damage;
            }
            return found = finding.rows ? std::move(*finding.rows) : Rows{};
        } catch (const DatabaseError& failure) {
            trouble = failure.what();
        } catch (const std::system_error& failure) {
            trouble = failure.code().message();
        }
    }
    throw std::runtime_error("cannot read the save " + file.string() + " (" + trouble +
                             "); it is left as it is");
}

void SaveFile::sayDamage(const std::vector<std::string>& damaged, const std::vector<std::string>& missing,
                         const std::vector<std::string>& told) {
    std::vector<std::string> lost = damaged;
    if (unsaid == Harm::SomeValues)
        lost.insert(lost.end(), missing.begin(), missing.end());
    // Beyond a few, the names would hide the rest of the line.
    const auto names = [](const std::vector<std::string>& keys) {
        constexpr std::size_t MostNamed = 8;
        std::string list;
        for (std::size_t named = 0; named < std::min(keys.size(), MostNamed); ++named)
            list.append(list.empty() ? "" : ", ").append(keys[named]);
        if (keys.size() > MostNamed)
            list += " and " + std::to_string(keys.size() - MostNamed) + " more";
        return list;
    };
    const std::string took = names(lost) + (lost.size() == 1 ? " took its default" : " took their defaults");
    const std::string back =
        told.empty() ? ""
                     : "; " + names(told) + (told.size() == 1 ? " was" : " were") + " told by the rest of it";
    const Harm harm = std::exchange(unsaid, Harm::None);
    std::string reason;
    switch (harm) {
    case Harm::WholeFile:
        reason = "the save is damaged (" + damageFound + "), so this is a new game";
        lost.clear();
        break;
    case Harm::SomeValues:
        reason = "the save is damaged (" + damageFound + "); its values are kept in a new save" +
                 (mayBeOlder ? ", though some may be older than the last play, since its index names rows "
                               "that its table does not hold"
                             : "") +
                 (lost.empty() ? "" : ", but " + took) + back;
        break;
    case Harm::None:
        if (lost.empty() && told.empty())
            return;
        reason = lost.empty() ? "damaged values in the save were told by the rest of it: " + names(told)
                              : "damaged values in the save were reset: " + took + back;
        break;
    }
    std::optional<fs::path> copy = reportDamage(reason);
    said = Damage{harm == Harm::WholeFile, std::move(lost), std::move(copy), mayBeOlder};
}

std::optional<fs::path> SaveFile::reportDamage(const std::string& reason) {
    notYetKept = true;
    auto copy = setAside();
    console.warn(reason + (copy ? "; the file as found is kept as " + copy->string()
                                : "; the file as found could not be copied and stays as it is"));
    return copy;
}

// A copy counts only once it and the folder that holds it are on disk, since the file that it keeps is
// about to be written over.
std::optional<fs::path> SaveFile::setAside() {
    KeptCopy kept;
    try {
        kept = keepCopy(file, bytesOf(file));
    } catch (const std::system_error& error) {
        kept.error = error.code();
    }
    if (!kept.error && fsync(lock) != 0) {
        kept.error = lastError();
        if (kept.made)
            unlink(kept.copy.c_str());
    }
    if (kept.error) {
        copyError = kept.error;
        return std::nullopt;
    }
    notYetKept = false;
    return kept.copy;
}

bool SaveFile::write(const Rows& rows, bool replaceAll) {
    if (unsaid != Harm::None)
        sayDamage({}, {});
    Rows next = replaceAll ? Rows{} : found;
    for (const auto& [key, value] : rows)
        next.insert_or_assign(key, value);
    try {
        holdFolder();
        if (notYetKept && !setAside())
            throw std::system_error(copyError, "the damaged file cannot be copied");
        if (renew) {
            writeAnew(next);
        } else {
            try {
                std::error_code unknown; // Opening the file will fail instead.
                fs::create_directories(file.parent_path(), unknown);
                // The table is made only in a file with nothing in it yet: one that has gone from a file with
                // pages is damage, and a table made in its place would hide that.
                const bool empty = fs::file_size(file, unknown) == 0 || unknown;
                Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
                database.run("BEGIN IMMEDIATE");
                if (empty)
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
                reportDamage("the save is damaged (" + std::string(error.what()) +
                             "), so a new one is written");
                if (notYetKept)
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
