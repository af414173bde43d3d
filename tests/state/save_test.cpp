#include "common/rank.h"
#include "state/levels.h"
#include "state/recruits.h"
#include "support/failing_syncs.h"
#include "support/failing_writes.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <set>

namespace kestrow {
namespace {

using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> keysOf(const SaveFile::Rows& rows) {
    std::set<std::string> keys;
    for (const auto& [key, value] : rows)
        keys.insert(key);
    return keys;
}

// Writes over the bytes of a file from an offset, as a failing disk might.
void overwrite(const fs::path& file, std::size_t offset, std::string_view bytes) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on a file, as a hand or another program might.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(database);
    if (result != SQLITE_OK)
        throw std::runtime_error("the fixture's SQL failed: " + sql);
}

// Makes SQLite's reads of files fail with EIO, from the read numbered `first` (counting from 1) for `count`
// reads. It counts all reads while it lives.
class ReadErrors {
public:
    ReadErrors() {
        real = reinterpret_cast<Pread>(unix->xGetSystemCall(unix, "pread64"));
        unix->xSetSystemCall(unix, "pread64", reinterpret_cast<sqlite3_syscall_ptr>(&failing));
    }
    ReadErrors(const ReadErrors&) = delete;
    ReadErrors& operator=(const ReadErrors&) = delete;
    ~ReadErrors() { unix->xSetSystemCall(unix, "pread64", nullptr); }

    void fail(int first, int count) {
        reads = 0;
        failFrom = first;
        failTo = first + count - 1;
    }
    int count() const { return reads; }

private:
    using Pread = ssize_t (*)(int, void*, std::size_t, off_t);
    static ssize_t failing(int file, void* buffer, std::size_t size, off_t offset) {
        if (++reads >= failFrom && reads <= failTo) {
            errno = EIO;
            return -1;
        }
        return real(file, buffer, size, offset);
    }

    sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    static inline Pread real = nullptr;
    static inline int reads = 0;
    static inline int failFrom = 0;
    static inline int failTo = -1;
};

class Save : public testing::Test {
protected:
    void open() {
        store.reset();
        state = {};
        store.emplace(state, folder.path(), console);
        store->load();
    }
    SaveFile::Rows rowsOnDisk() {
        store.reset();
        return SaveFile(folder.path(), console).read();
    }
    long warnings() const { return std::ranges::count(log.str(), '\n'); }
    // A save as the game writes it, holding this gold and a key that the game does not know.
    // Closes the save and leaves its folder empty.
    void emptyFolder() {
        store.reset();
        for (const auto& entry : fs::directory_iterator(folder.path()))
            fs::remove_all(entry);
    }
    // As emptyFolder(), with nothing said yet, for the next case of a test.
    void startAfresh() {
        log.str("");
        emptyFolder();
    }
    void writeSave(int gold) {
        emptyFolder();
        kestrow::writeSave(folder.path(), GameState{.TotalGold = gold});
        SaveFile(folder.path(), console).write({{"stranger", "?"}}, false);
    }
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()));
    }

    TempFolder folder;
    fs::path file = folder.path() / "KestrowSave1.db";
    std::ostringstream log;
    Console console{log, false};
    GameState state;
    std::optional<SaveStore> store;
};

TEST_F(Save, StoresArraysAsTheyStandAndNumbersAsLastWritten) {
    open();
    EXPECT_FALSE(fs::exists(file));
    state.CharacterUnlockedArray[3] = 1;
    state.CharacterBattleArray[2][1] = 12.5;
    state.TotalGold = 40;
    state.purchased(Upgrade::SPPlus2) = true;
    store->write(state.TotalGold, state.purchased(Upgrade::SPPlus2));
    EXPECT_THAT(store->unwritten(), testing::IsEmpty());
    state.TotalGold = 99;
    state.MenuPromptCount = PromptStep::Welcome;
    EXPECT_THAT(store->unwritten(), testing::ElementsAre("totalgold", "menupromptcount"));
    const auto everyKey = keysOf(store->snapshot());
    store->flush();

    open();
    EXPECT_EQ(state.CharacterUnlockedArray[3], 1);
    EXPECT_EQ(state.CharacterBattleArray[2][1], 12.5);
    EXPECT_EQ(state.TotalGold, 40);
    EXPECT_EQ(state.MenuPromptCount, PromptStep::Nothing);
    const auto rows = rowsOnDisk();
    EXPECT_EQ(keysOf(rows), everyKey);
    EXPECT_EQ(rows.at("spplus2purchased"), "true");
    EXPECT_EQ(warnings(), 0);
}

TEST_F(Save, ADamagedValueGetsItsDefaultAndTheFileAsFoundIsKept) {
    int copies = 0;
    const auto levels = [](std::string list) {
        for (int hero = 1; hero < 20; ++hero)
            list += ",0";
        return "[" + list + "]";
    };
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, std::string>>{{"totaldiamonds", "\"many\""},
                                                          {"totaldiamonds", "null"},
                                                          {"upgradearray", ""},
                                                          {"levelsplayed", "1.5"},
                                                          {"menupromptcount", "1e300"},
                                                          {"cpplus1purchased", "1"},
                                                          {"itemsarray", "[1,2,3]"},
                                                          {"healthitemsarray", "[1,2,3,[4]]"},
                                                          {"characterbattlearray", "[[1,2"},
                                                          {"characterlevelarray", levels("-50")},
                                                          {"characterlevelarray", levels("13")},
                                                          // As a torn write leaves them: zeros inside.
                                                          {"totaldiamonds", std::string{'1', '\0', '1', '9'}},
                                                          {"totaldiamonds", std::string("1019\0\0", 6)}}) {
        store.reset();
        SaveFile(folder.path(), console)
            .write({{key, value}, {"totalgold", "77.0"}, {"stranger", "?"}}, true);
        const std::string found = bytesOf(file);
        open();
        store->flush();

        GameState expected{.TotalGold = 77};
        const TempFolder other;
        SaveFile::Rows expectedRows = SaveStore(expected, other.path(), console).snapshot();
        expectedRows["stranger"] = "?";
        EXPECT_EQ(rowsOnDisk(), expectedRows) << key;
        EXPECT_EQ(bytesOf(file.string() + ".damaged-" + std::to_string(++copies)), found) << key;
        EXPECT_EQ(warnings(), copies);
        EXPECT_THAT(log.str(), HasSubstr(key));
    }
}

TEST_F(Save, AFileThatIsNoDatabaseIsSetAsideForANewGame) {
    std::ofstream(file) << "Dear Hattie, the peaches are coming along.";
    open();
    state.ItemsArray[0] = 2;
    store->flush();
    open();
    EXPECT_EQ(state.ItemsArray[0], 2);
    EXPECT_THAT(bytesOf(file.string() + ".damaged-1"), HasSubstr("peaches"));
    EXPECT_EQ(warnings(), 1);
}

// SQLite reads a file of one byte as a new database, but only a first launch leaves a save with nothing in
// it.
TEST_F(Save, ASaveCutShorterThanItsHeaderIsDamageAndAnEmptyOneAFirstLaunch) {
    writeSave(500);
    const std::string whole = bytesOf(file);
    for (const std::size_t size : {0, 1, 2, 60, 99}) {
        SCOPED_TRACE(size);
        log.str("");
        store.reset();
        fs::remove(file.string() + ".damaged-1");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << whole.substr(0, size);
        open();
        EXPECT_EQ(state.TotalGold, 0);
        store->flush();
        EXPECT_EQ(warnings(), size == 0 ? 0 : 1) << log.str();
        if (size > 0) {
            EXPECT_THAT(log.str(), HasSubstr(size == 1 ? "to 1 byte)" : "bytes)"));
        }
        EXPECT_EQ(fs::exists(file.string() + ".damaged-1"), size > 0);
        if (size > 0) {
            EXPECT_EQ(bytesOf(file.string() + ".damaged-1"), whole.substr(0, size));
        }
    }
}

// A flipped byte in a key's name costs nothing while the index holds the key: the row that it names holds no
// key that the game knows. Where the index has lost it too, in a name that is not text (not UTF-8, or with a
// NUL in it), the key takes its default. Either way the name as damaged is not carried into the new save.
TEST_F(Save, ADamagedFileSaysInOneLineWhichKeysTookTheirDefaults) {
    using namespace std::string_view_literals;
    const struct {
        std::string_view damaged;
        bool indexToo;
    } cases[] = {{"y"sv, false}, {"\xff"sv, false}, {"\xff"sv, true}, {"\0"sv, false}, {"\0"sv, true}};
    for (const auto& [damaged, indexToo] : cases) {
        SCOPED_TRACE(std::string(indexToo ? "the index too, " : "") + testing::PrintToString(damaged));
        startAfresh();
        kestrow::writeSave(folder.path(),
                           GameState{.TotalGold = 500, .TotalDiamonds = 40, .LevelsPlayed = 3});
        runSql(file, "UPDATE save SET value = 'null' WHERE key = 'levelsplayed'");
        const std::string before = bytesOf(file);
        const std::size_t inTable = before.find("totaldiamonds");
        ASSERT_LT(inTable, 2 * 4096U) << "the rows come before their index";
        overwrite(file, inTable + 8, damaged);
        if (indexToo) {
            const std::size_t inIndex = before.find("totaldiamonds", 2 * 4096);
            ASSERT_NE(inIndex, std::string::npos);
            overwrite(file, inIndex + 8, damaged);
        }
        const std::string found = bytesOf(file);
        open();
        EXPECT_EQ(state.TotalGold, 500);
        EXPECT_EQ(state.TotalDiamonds, indexToo ? 0 : 40);
        EXPECT_EQ(warnings(), 1) << log.str();
        EXPECT_THAT(log.str(), HasSubstr(indexToo ? "but levelsplayed, totaldiamonds took their defaults"
                                                  : "but levelsplayed took its default"));
        store->flush();
        EXPECT_EQ(bytesOf(file.string() + ".damaged-1"), found);
        EXPECT_EQ(filesInFolder(), 2U);
        const std::set<std::string> everyKey = keysOf(store->snapshot());
        EXPECT_EQ(keysOf(rowsOnDisk()), everyKey);
        EXPECT_EQ(warnings(), 1);
    }
}

// A scan of the table stops at a row that cannot be read, wherever it lies: the first row, one in the middle
// or the last. The record's header is made to claim a value longer than the row.
TEST_F(Save, ARowThatCannotBeReadCostsOnlyItsOwnValue) {
    for (const char* key : {"attackcpdecreasepurchased", "totaldiamonds", "vantre1storycomplete"}) {
        SCOPED_TRACE(key);
        startAfresh();
        GameState before = seasonedState();
        before.TotalGold = 1'000'000;
        before.TotalDiamonds = 40;
        before.LevelDiamondArray[2] = 3;
        // Bought in order, so that nothing else in the save tells the lost step.
        before.purchased(Upgrade::DefenseCPDecrease) = true;
        before.purchased(Upgrade::AttackCPDecrease) = true;
        before.Vantre1StoryComplete = true;
        diamondsOn(before, {Family::Story, 20}) = 2;
        kestrow::writeSave(folder.path(), before);
        const std::size_t row = bytesOf(file).find(key);
        ASSERT_LT(row, 2 * 4096U) << "the rows come before their index";
        overwrite(file, row - 1, "\x7f");
        const std::string found = bytesOf(file);

        open();
        const TempFolder scratch;
        const TempFolder otherScratch;
        GameState fresh;
        SaveFile::Rows expected = SaveStore(before, scratch.path(), console).snapshot();
        expected[key] = SaveStore(fresh, otherScratch.path(), console).snapshot().at(key);
        EXPECT_EQ(store->snapshot(), expected);
        EXPECT_EQ(warnings(), 1) << log.str();
        EXPECT_THAT(log.str(), HasSubstr(std::string("but ") + key + " took its default"));
        const auto& damage = store->damage();
        ASSERT_TRUE(damage.has_value());
        EXPECT_FALSE(damage->newGame);
        EXPECT_THAT(damage->lost, testing::ElementsAre(key));
        EXPECT_EQ(damage->copy, file.string() + ".damaged-1");
        EXPECT_EQ(bytesOf(file.string() + ".damaged-1"), found);

        store->flush();
        open();
        EXPECT_EQ(state.TotalGold, 1'000'000);
        EXPECT_FALSE(store->damage().has_value()) << "the new save reads whole";
        EXPECT_EQ(warnings(), 1);
    }
}

// In a whole save the index of the keys is the third and last page, so damage there leaves the values
// readable.
TEST_F(Save, ADamagedFileIsKeptAsFoundAndTheWholeGameIsWrittenAnew) {
    constexpr std::size_t Page = 4096;
    const auto zero = [&] { overwrite(file, 2 * Page, std::string(Page, '\0')); };
    const auto flip = [&] { overwrite(file, 2 * Page, "\xf5"); };
    const auto cut = [&] { fs::resize_file(file, 2 * Page + 1800); };
    const struct {
        const char* what;
        std::function<void()> harm;
        bool inPlay; // Only after the save was read, so that the flush is the first to find it.
    } cases[] = {{"zeroed", zero, false},
                 {"flipped", flip, false},
                 {"cut short", cut, false},
                 {"zeroed in play", zero, true},
                 {"flipped in play", flip, true}};
    for (const auto& [what, harm, inPlay] : cases) {
        SCOPED_TRACE(what);
        log.str("");
        writeSave(500);
        ASSERT_EQ(fs::file_size(file), 3 * Page);
        ASSERT_EQ(bytesOf(file)[2 * Page], '\x0a') << "a leaf of an index";
        if (!inPlay)
            harm();
        open();
        if (inPlay)
            harm();
        const std::string found = bytesOf(file);
        EXPECT_EQ(state.TotalGold, 500);
        state.ItemsArray[0] = 2;
        store->flush();

        EXPECT_EQ(warnings(), 1) << log.str();
        EXPECT_THAT(log.str(), HasSubstr("damaged"));
        EXPECT_TRUE(bytesOf(file.string() + ".damaged-1") == found);
        const auto rows = rowsOnDisk();
        EXPECT_EQ(rows.at("totalgold"), "500");
        EXPECT_EQ(rows.at("itemsarray"), "[2,0,0,0]");
        EXPECT_EQ(rows.at("stranger"), "?");
        EXPECT_EQ(warnings(), 1) << "the new file reads as sound";
    }
}

// Each of these could swallow or refuse what the game writes, or never finish a read.
TEST_F(Save, ASaveThatIsNotThePlainTableOfKeysIsDamage) {
    const std::string table = "CREATE TABLE save(key TEXT PRIMARY KEY, value TEXT";
    const struct {
        const char* what;
        std::string sql;
        bool valuesRead;
    } cases[] = {
        {"a view without end",
         "DROP TABLE save; CREATE VIEW save AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM "
         "n) "
         "SELECT 'totalgold' AS key, x AS value FROM n",
         false},
        {"a trigger that swallows writes",
         "CREATE TRIGGER swallow BEFORE INSERT ON save BEGIN SELECT RAISE(IGNORE); END", true},
        {"a constraint that refuses them",
         "ALTER TABLE save RENAME TO old; " + table + " CHECK (length(value) < 5)); " +
             "INSERT INTO save SELECT * FROM old WHERE length(value) < 5; DROP TABLE old",
         true},
        {"a column that refuses them",
         "ALTER TABLE save RENAME TO old; " + table + ", since INTEGER NOT NULL); " +
             "INSERT INTO save SELECT key, value, 1 FROM old; DROP TABLE old",
         true},
    };
    for (const auto& [what, sql, valuesRead] : cases) {
        SCOPED_TRACE(what);
        log.str("");
        writeSave(77);
        runSql(file, sql);
        const std::string found = bytesOf(file);
        open();
        EXPECT_EQ(state.TotalGold, valuesRead ? 77 : 0);
        state.ItemsArray[0] = 2;
        store->flush();

        EXPECT_EQ(warnings(), 1) << log.str();
        EXPECT_TRUE(bytesOf(file.string() + ".damaged-1") == found);
        open();
        EXPECT_EQ(state.ItemsArray[0], 2);
        EXPECT_EQ(state.TotalGold, valuesRead ? 77 : 0);
        EXPECT_EQ(warnings(), 1);
    }
}

// A save whose values are all off their defaults but for a few, so that a value lost to damage shows.
GameState variedState() {
    GameState varied = seasonedState();
    varied.TotalGold = 123'457;
    varied.TotalDiamonds = 1019;
    varied.LevelDiamondArray[4] = 3;
    varied.PictorialLevelDiamondArray[1] = 2;
    varied.ProspectorLevelDiamondArray[2] = 1;
    varied.BattleStoryLevelDiamondArray[6] = 3;
    varied.CharacterLevelArray[2] = 5;
    varied.CharacterUnlockedArray[3] = 1;
    varied.HealthItemsArray[0] = 4;
    varied.ItemsArray[1] = 2;
    for (std::size_t upgrade = 0; upgrade < UpgradeCount; upgrade += 2)
        varied.Purchased[upgrade] = true;
    varied.AwardCounterArray[4] = 20;
    varied.AwardCompletionArray[4] = {1, 1, 0, 0, 0};
    varied.LevelsPlayed = 44;
    varied.Vantre1StoryComplete = true;
    return varied;
}

// The first page holds the file's header and the table's schema. A bit flipped anywhere in it costs no value:
// what SQLite still reads is read, what it cannot is read again under a first page as the game makes it, and
// the next flush leaves a save that reads whole. Every bit is tried, in a few processes at once, since each
// damage is looked at twice.
TEST_F(Save, NoBitFlippedInTheFirstPageCostsAValueOrTheNextSave) {
    constexpr std::size_t Page = 4096;
    const GameState before = variedState();
    kestrow::writeSave(folder.path(), before);
    const std::string whole = bytesOf(file);
    GameState copy = before;
    const TempFolder scratch;
    const SaveFile::Rows expected = SaveStore(copy, scratch.path(), console).snapshot();
    constexpr int Workers = 8;
    std::vector<std::pair<pid_t, int>> workers;
    for (int worker = 0; worker < Workers; ++worker) {
        std::array<int, 2> report{};
        ASSERT_EQ(pipe(report.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            std::string failures;
            {
                const TempFolder own;
                const fs::path save = own.path() / "KestrowSave1.db";
                std::ostringstream ignored;
                const Console quiet(ignored, false);
                for (std::size_t bit = worker; bit < Page * 8; bit += Workers) {
                    for (const auto& entry : fs::directory_iterator(own.path()))
                        fs::remove_all(entry);
                    std::string flipped = whole;
                    flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << bit % 8));
                    std::ofstream(save, std::ios::binary) << flipped;
                    const std::string where = std::to_string(bit / 8) + "." + std::to_string(bit % 8);
                    try {
                        GameState loaded;
                        SaveStore first(loaded, own.path(), quiet);
                        first.load();
                        if (first.snapshot() != expected)
                            failures += where + " lost a value; ";
                        loaded.TotalGold = 777;
                        first.write(loaded.TotalGold);
                        first.flush();
                        if (first.failing())
                            failures += where + " could not be written; ";
                    } catch (const std::exception& error) {
                        failures += where + " " + error.what() + "; ";
                    }
                    try {
                        GameState again;
                        SaveStore second(again, own.path(), quiet);
                        second.load();
                        if (again.TotalGold != 777 || second.damage())
                            failures += where + " left a save that does not read whole; ";
                    } catch (const std::exception& error) {
                        failures += where + " " + error.what() + "; ";
                    }
                }
            }
            for (std::size_t done = 0; done < failures.size();) {
                const ssize_t count = ::write(report[1], failures.data() + done, failures.size() - done);
                if (count <= 0)
                    break;
                done += static_cast<std::size_t>(count);
            }
            _exit(0);
        }
        close(report[1]);
        workers.emplace_back(child, report[0]);
    }
    std::string failures;
    for (const auto& [child, report] : workers) {
        std::array<char, 4096> buffer{};
        for (ssize_t count = 0; (count = ::read(report, buffer.data(), buffer.size())) > 0;)
            failures.append(buffer.data(), static_cast<std::size_t>(count));
        close(report);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(failures, "");
}

// Damage to the first page is told, and the file as found is kept aside and never written into; a bit that
// only changes the case of a letter of the schema leaves a table that SQLite reads as it always did. So is a
// file cut short after its table's page, and a page size in the header that is not the file's, which the
// size of the file may allow.
TEST_F(Save, DamageToTheFirstPageIsToldAndKeptAsFound) {
    static constexpr std::size_t Page = 4096;
    const GameState before = variedState();
    const TempFolder scratch;
    GameState copy = before;
    const SaveFile::Rows expected = SaveStore(copy, scratch.path(), console).snapshot();
    using Harm = std::function<void(std::string&)>;
    const auto flip = [](std::function<std::size_t(const std::string&)> byte, int bit) -> Harm {
        return [byte, bit](std::string& bytes) {
            const std::size_t offset = byte(bytes);
            ASSERT_LT(offset, Page);
            bytes[offset] = static_cast<char>(bytes[offset] ^ (1 << bit));
        };
    };
    const auto at = [](std::string_view text, std::size_t offset) {
        return [text, offset](const std::string& bytes) { return bytes.find(text) + offset; };
    };
    const auto fixed = [](std::size_t byte) { return [byte](const std::string&) { return byte; }; };
    const auto pageSize = [](std::size_t size) -> Harm {
        return [size](std::string& bytes) {
            bytes[16] = static_cast<char>(size >> 8);
            bytes[17] = static_cast<char>(size & 0xff);
            bytes.resize((bytes.size() + size - 1) / size * size);
        };
    };
    const struct {
        const char* what;
        Harm harm;
        bool damage;
    } cases[] = {
        {"the count of the schema's rows", flip(fixed(104), 1), true},
        {"a letter of CREATE TABLE in another case", flip(at("CREATE TABLE", 1), 5), false},
        {"the kind of the table's schema row in another case", flip(at("tablesavesave", 1), 5), false},
        {"a letter of the column types in another case", flip(at("TEXT PRIMARY", 2), 5), false},
        {"the version that may write the file", flip(fixed(18), 2), true},
        {"the version that may read it", flip(fixed(19), 1), true},
        {"the words that open every database", flip(fixed(3), 0), true},
        {"the encoding of its text", flip(fixed(59), 1), true},
        {"a letter that SQLite cannot parse", flip(at("CREATE TABLE", 0), 4), true},
        {"the name of a column", flip(at("key TEXT", 1), 2), true},
        {"cut short after the table's page", [](std::string& bytes) { bytes.resize(2 * Page); }, true},
        {"a page size of 512", pageSize(512), true},
        {"a page size of 2048", pageSize(2048), true},
        {"a page size of 8192", pageSize(8192), true},
    };
    for (const auto& [what, harm, damage] : cases) {
        SCOPED_TRACE(what);
        startAfresh();
        kestrow::writeSave(folder.path(), before);
        std::string harmed = bytesOf(file);
        ASSERT_EQ(harmed.size(), 3 * Page);
        harm(harmed);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << harmed;

        open();
        EXPECT_EQ(store->snapshot(), expected);
        EXPECT_EQ(store->damage().has_value(), damage) << log.str();
        if (damage && store->damage()) {
            EXPECT_FALSE(store->damage()->newGame);
            EXPECT_THAT(store->damage()->lost, testing::IsEmpty());
            EXPECT_EQ(bytesOf(file.string() + ".damaged-1"), harmed);
        }
        EXPECT_EQ(bytesOf(file), harmed);
        store->write(state.TotalGold = 5);
        store->flush();
        EXPECT_FALSE(store->failing());
        open();
        EXPECT_EQ(state.TotalGold, 5);
        EXPECT_FALSE(store->damage());
        EXPECT_EQ(filesInFolder(), damage ? 2U : 1U);
    }
}

// Where the row that the index names for a key holds another key that the game knows, and the index agrees
// that the row is that key's, the index is wrong about the first: it keeps no value rather than another's.
TEST_F(Save, AKeyTakesNoValueOfAnotherKeysRowThatADamagedIndexLeadsTo) {
    kestrow::writeSave(folder.path(), GameState{.TotalGold = 500, .TotalDiamonds = 40});
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT rowid FROM save WHERE key = 'totaldiamonds'", -1, &statement,
                       nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    const auto diamondsRow = static_cast<char>(sqlite3_column_int(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(database);
    const std::string before = bytesOf(file);
    // The row of the gold cannot be read, and the index sends the gold to the row of the diamonds.
    const std::size_t row = before.find("totalgold");
    ASSERT_LT(row, 2 * 4096U) << "the rows come before their index";
    overwrite(file, row - 1, "\x7f");
    const std::size_t inIndex = before.find("totalgold", 2 * 4096);
    ASSERT_NE(inIndex, std::string::npos);
    overwrite(file, inIndex + std::strlen("totalgold"), std::string(1, diamondsRow));

    open();
    EXPECT_EQ(state.TotalDiamonds, 40);
    EXPECT_EQ(state.TotalGold, 0);
    ASSERT_TRUE(store->damage().has_value());
    EXPECT_THAT(store->damage()->lost, testing::ElementsAre("totalgold"));
}

// A write of the table's page that never reached the disk leaves the table older than its index, or the other
// way round: the index names rows that the table does not hold. The values that the table holds are kept,
// but the game cannot tell which page is the older, so it promises no more than that they may be older.
TEST_F(Save, ATableThatItsIndexDisagreesWithKeepsItsValuesAndSaysTheyMayBeOlder) {
    constexpr std::size_t Page = 4096;
    const struct {
        const char* what;
        std::size_t olderPage;
        int gold;
        bool bought;
    } cases[] = {{"the table older", 1, 900, false}, {"the index older", 2, 400, true}};
    for (const auto& [what, olderPage, gold, bought] : cases) {
        SCOPED_TRACE(what);
        startAfresh();
        kestrow::writeSave(folder.path(), GameState{.TotalGold = 900});
        const std::string before = bytesOf(file);
        ASSERT_EQ(before.size(), 3 * Page);
        open();
        state.TotalGold = 400;
        state.purchased(Upgrade::CPPlus1) = true;
        store->write(state.TotalGold, state.purchased(Upgrade::CPPlus1));
        store->flush();
        store.reset();
        ASSERT_EQ(bytesOf(file).size(), 3 * Page);
        overwrite(file, olderPage * Page, before.substr(olderPage * Page, Page));

        open();
        EXPECT_EQ(state.TotalGold, gold);
        EXPECT_EQ(state.purchased(Upgrade::CPPlus1), bought);
        ASSERT_TRUE(store->damage().has_value()) << log.str();
        EXPECT_FALSE(store->damage()->newGame);
        EXPECT_THAT(store->damage()->lost, testing::IsEmpty());
        EXPECT_TRUE(store->damage()->mayBeOlder);
        EXPECT_THAT(log.str(), HasSubstr("some may be older than the last play"));
        store->flush();
        open();
        EXPECT_EQ(state.TotalGold, gold);
        EXPECT_FALSE(store->damage().has_value());
    }
}

// A damaged file keeps its name until the new save takes it: a launch that ends before its first flush leaves
// it there for the next launch to find, tell again, and keep no second copy of.
TEST_F(Save, ADamagedSaveIsToldAgainByALaunchAfterOneThatWroteNothing) {
    const struct {
        const char* what;
        std::function<void()> harm;
        bool newGame;
    } cases[] = {
        {"no database", [&] { std::ofstream(file) << "Dear Hattie, the peaches are coming along."; }, true},
        {"a damaged index", [&] { overwrite(file, 2 * 4096, "\xf5"); }, false}};
    for (const auto& [what, harm, newGame] : cases) {
        SCOPED_TRACE(what);
        writeSave(500);
        harm();
        const std::string found = bytesOf(file);
        for (int launch = 0; launch < 2; ++launch) {
            open();
            ASSERT_TRUE(store->damage().has_value()) << "launch " << launch;
            EXPECT_EQ(store->damage()->newGame, newGame);
            EXPECT_EQ(store->damage()->copy, file.string() + ".damaged-1");
            EXPECT_EQ(state.TotalGold, newGame ? 0 : 500);
            store.reset();
        }
        EXPECT_EQ(bytesOf(file), found);
        EXPECT_EQ(bytesOf(file.string() + ".damaged-1"), found);
        EXPECT_EQ(filesInFolder(), 2U);
    }
}

// The copy of a damaged file takes its name only once it is whole, so a kill while it is written leaves no
// copy cut short, and the next launch keeps a whole one.
TEST_F(Save, AKillWhileTheDamagedFileIsCopiedLeavesNoCopyCutShort) {
    store.reset();
    SaveFile(folder.path(), console)
        .write({{"totalgold", "500"}, {"stranger", std::string(16 << 20, 'x')}}, true);
    overwrite(file, 4096, "\xf5");
    const std::string found = bytesOf(file);
    const std::string copy = file.filename().string() + ".damaged";
    for (int round = 0; round < 5; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            std::ostringstream ignored;
            GameState loaded;
            SaveStore(loaded, folder.path(), Console(ignored, false)).load();
            _exit(0);
        }
        // Killed as soon as a copy of any name shows in the folder.
        for (bool seen = false; !seen;) {
            for (const auto& entry : fs::directory_iterator(folder.path()))
                seen = seen || entry.path().filename().string().starts_with(copy);
            int status = 0;
            if (!seen && waitpid(child, &status, WNOHANG) == child)
                break;
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with(copy + "-")) {
                EXPECT_TRUE(bytesOf(entry.path()) == found) << entry.path().filename() << " is cut short";
                fs::remove(entry.path());
            }
        }
    }
    open();
    EXPECT_TRUE(bytesOf(file.string() + ".damaged-1") == found);
}

TEST_F(Save, AReadErrorIsNotDamageAndOneThatLastsStopsTheGameWithTheFileAsItIs) {
    writeSave(500);
    const std::string sound = bytesOf(file);
    ReadErrors errors;
    open();
    const int reads = errors.count();
    ASSERT_GE(reads, 3);
    for (int first = 1; first <= reads; ++first) {
        SCOPED_TRACE(first);
        errors.fail(first, 1);
        open();
        EXPECT_EQ(state.TotalGold, 500);

        store.reset();
        errors.fail(first, 1000);
        EXPECT_THAT([&] { SaveStore(state, folder.path(), console); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot read the save")));
    }
    EXPECT_EQ(warnings(), 0) << log.str();
    EXPECT_EQ(filesInFolder(), 1U);
    EXPECT_TRUE(bytesOf(file) == sound);
}

// A read that fails under a flush may show SQLite a page it cannot make sense of: that is not damage either.
TEST_F(Save, AReadErrorUnderAFlushIsSaidAsOneAndTheNextFlushStoresEverything) {
    writeSave(500);
    open();
    ReadErrors errors;
    store->write(state.TotalGold = 501);
    store->flush();
    const int reads = errors.count();
    for (int first = 1; first <= reads; ++first) {
        SCOPED_TRACE(first);
        log.str("");
        errors.fail(first, 1);
        store->write(state.TotalGold = 600 + first);
        store->flush();
        EXPECT_THAT(log.str(), Not(HasSubstr("damaged")));
        EXPECT_THAT(log.str(), Not(HasSubstr("malformed")));
    }
    errors.fail(0, 0);
    store->write(state.TotalGold = 777);
    store->flush();
    open();
    EXPECT_EQ(state.TotalGold, 777);
    EXPECT_EQ(filesInFolder(), 1U);
}

TEST_F(Save, AFolderThatCannotBeOpenedOrAFileThatCannotBeReadStopsTheGame) {
    std::ofstream(folder.path() / "notes") << "not a folder";
    fs::create_symlink(folder.path() / "unplugged", folder.path() / "linked");
    const fs::path notes = folder.path() / "notes";
    const fs::path linked = folder.path() / "linked";
    const std::string nothing = linked.string() + " links to " + (folder.path() / "unplugged").string() +
                                ", which is not there; it is left as it is";
    const struct {
        fs::path place;
        std::string why; // Of the folder, or of the name on its way that stops it.
    } folders[] = {{notes / "kestrow", notes.string() + " is a file, not a folder"},
                   {notes, notes.string() + " is a file, not a folder"},
                   {linked, nothing},
                   {linked / "kestrow", nothing}};
    for (const auto& stopped : folders)
        EXPECT_THAT([&] { Driver(testAssets(), stopped.place, 1, console); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                        "cannot open the save folder " + stopped.place.string() + ": " + stopped.why)));
    EXPECT_TRUE(fs::is_symlink(linked));
    fs::remove(linked);
    fs::create_directory(file);
    EXPECT_THAT([&] { SaveStore(state, folder.path(), console); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot read the save")));
    EXPECT_TRUE(fs::is_directory(file));
    fs::remove(file);
    fs::create_symlink(folder.path() / "unplugged" / "KestrowSave1.db", file);
    EXPECT_THAT([&] { SaveStore(state, folder.path(), console); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr("unplugged/KestrowSave1.db, which is not there")));
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(filesInFolder(), 2U);
    EXPECT_EQ(warnings(), 0) << log.str();
}

TEST_F(Save, PlayAtTheEdgeOfTheRangesWritesWhatTheLoaderTakes) {
    open();
    state.CharacterLevelArray.fill(HighestHeroLevel);
    for (std::size_t award = 0; award < AwardCount; ++award) {
        state.AwardCounterArray[award] = LargestNumber - 1;
        state.raise(static_cast<Award>(award), 1000);
    }
    state.TotalGold = static_cast<int>(LargestNumber) - 10;
    payGold(state, 1000);
    EXPECT_EQ(state.TotalGold, LargestNumber);
    store->write(state.TotalGold);
    store->flush();
    open();
    EXPECT_THAT(state.AwardCounterArray, testing::Each(LargestNumber));
    EXPECT_THAT(state.CharacterLevelArray, testing::Each(HighestHeroLevel));
    EXPECT_EQ(state.TotalGold, LargestNumber);
    EXPECT_EQ(warnings(), 0);
}

// Whatever the game holds, the next launch must take what a flush leaves.
TEST_F(Save, ANumberBeyondWhatTheLoaderTakesIsWrittenAtItsEdge) {
    open();
    state.TotalGold = std::numeric_limits<int>::max();
    state.TotalDiamonds = std::numeric_limits<int>::min();
    state.CharacterLevelArray[0] = HighestHeroLevel + 1;
    state.AwardCounterArray[1] = std::numeric_limits<double>::infinity();
    state.AwardCounterArray[2] = std::numeric_limits<double>::quiet_NaN();
    state.MenuPromptCount = 1e300;
    store->write(state.TotalGold, state.TotalDiamonds, state.MenuPromptCount);
    store->flush();
    open();
    EXPECT_EQ(warnings(), 0) << log.str();
    EXPECT_EQ(state.TotalGold, LargestNumber);
    EXPECT_EQ(state.TotalDiamonds, -LargestNumber);
    EXPECT_EQ(state.CharacterLevelArray[0], HighestHeroLevel);
    EXPECT_EQ(state.AwardCounterArray[1], LargestNumber);
    EXPECT_EQ(state.AwardCounterArray[2], 0);
    EXPECT_EQ(state.MenuPromptCount, LargestNumber);
}

TEST_F(Save, AFailedFlushLeavesTheFileWholeAndTheNextStoresEverything) {
    open();
    store->flush();
    const std::string before = bytesOf(file);
    state.TotalGold = 5;
    store->write(state.TotalGold);

    // A limit on the size of files is a full disk that even root runs into.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{100, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store->flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(bytesOf(file), before);

    store->flush();
    EXPECT_EQ(rowsOnDisk().at("totalgold"), "5");
}

// The player is told what they could do about it.
TEST_F(Save, AFailedFlushSaysWhetherTheDiskIsFullOrTheFolderReadOnly) {
    using Call = FailingWrites::Call;
    const struct {
        Call call;
        int error;
        SaveFile::Failure failure;
    } cases[] = {{Call::Write, ENOSPC, SaveFile::Failure::DiskFull},
                 {Call::Write, EDQUOT, SaveFile::Failure::DiskFull},
                 {Call::Write, EIO, SaveFile::Failure::Other},
                 {Call::OpenForWriting, EROFS, SaveFile::Failure::ReadOnly},
                 {Call::OpenForWriting, EACCES, SaveFile::Failure::ReadOnly}};
    // On a first launch a folder that cannot be written is told by the folder itself.
    for (const bool firstLaunch : {true, false}) {
        for (const auto& [call, error, failure] : cases) {
            if (firstLaunch && call == Call::OpenForWriting)
                continue;
            SCOPED_TRACE(std::string(firstLaunch ? "first launch, " : "") + std::strerror(error));
            store.reset();
            fs::remove(file);
            if (!firstLaunch)
                writeSave(500);
            open();
            {
                const FailingWrites failing(call, error);
                store->flush();
            }
            EXPECT_EQ(store->failing(), failure);
            store->flush();
            EXPECT_EQ(store->failing(), std::nullopt);
        }
    }
}

// A copy, a file moved aside and a new save are in the folder only once the folder is synced.
TEST_F(Save, AFolderThatWillNotSyncIsSaidAndTheNextFlushTriesAgain) {
    constexpr std::size_t Page = 4096;
    {
        SCOPED_TRACE("a new save beside a damaged one");
        writeSave(500);
        overwrite(file, 2 * Page, "\xf5");
        open();
        log.str("");
        state.ItemsArray[0] = 2;
        {
            const FailingFolderSyncs failing;
            store->flush();
        }
        EXPECT_THAT(log.str(), HasSubstr("could not save"));
        EXPECT_EQ(store->failing(), SaveFile::Failure::Other);
        store->flush();
        EXPECT_EQ(store->failing(), std::nullopt);
        open();
        EXPECT_EQ(state.ItemsArray[0], 2);
        EXPECT_EQ(warnings(), 1) << log.str();
    }
    {
        SCOPED_TRACE("the copy of a file with a damaged value");
        writeSave(500);
        runSql(file, "UPDATE save SET value = '\"lots\"' WHERE key = 'totaldiamonds'");
        const std::string found = bytesOf(file);
        log.str("");
        {
            const FailingFolderSyncs failing;
            open();
            EXPECT_THAT(log.str(), HasSubstr("could not be copied"));
            store->flush();
            EXPECT_THAT(log.str(), HasSubstr("could not save"));
        }
        EXPECT_EQ(bytesOf(file), found);
        EXPECT_EQ(filesInFolder(), 1U);
        store->flush();
        EXPECT_EQ(bytesOf(file.string() + ".damaged-1"), found);
    }
    {
        SCOPED_TRACE("a file that is no database");
        store.reset();
        fs::remove(file.string() + ".damaged-1");
        std::ofstream(file) << "Dear Hattie, the peaches are coming along.";
        const std::string found = bytesOf(file);
        log.str("");
        {
            const FailingFolderSyncs failing;
            open();
            EXPECT_THAT(log.str(), HasSubstr("could not be copied"));
            store->flush();
        }
        EXPECT_EQ(bytesOf(file), found);
        EXPECT_EQ(filesInFolder(), 1U);
        store->flush();
        EXPECT_EQ(bytesOf(file.string() + ".damaged-1"), found);
        EXPECT_EQ(rowsOnDisk().at("totalgold"), "0");
    }
}

TEST_F(Save, AKillNeverLeavesAMixOfTwoFlushes) {
    for (int round = 1; round <= 25; ++round) {
        store.reset();
        std::array<int, 2> firstFlush{};
        ASSERT_EQ(pipe(firstFlush.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            for (open();;) {
                state.LevelsPlayed = state.LevelDiamondArray[0] = ++state.TotalGold;
                store->write(state.TotalGold, state.LevelsPlayed);
                store->flush();
                if (firstFlush[1] >= 0)
                    close(std::exchange(firstFlush[1], -1));
            }
        }
        // The wait ends when the child closes its end, so even a busy machine has flushed before the kill.
        close(firstFlush[1]);
        char nothing = 0;
        EXPECT_EQ(read(firstFlush[0], &nothing, 1), 0);
        close(firstFlush[0]);
        usleep(700 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        open();
        ASSERT_GE(state.TotalGold, round);
        ASSERT_EQ(state.LevelsPlayed, state.TotalGold);
        ASSERT_EQ(state.LevelDiamondArray[0], state.TotalGold);
    }
    EXPECT_EQ(warnings(), 0);
}

TEST_F(Save, ASecondCopyOfTheGameIsRefused) {
    open();
    EXPECT_THAT([&] { SaveFile(folder.path(), console); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
}

// A folder taken away under the game comes back at the next flush, held as the first was. If another copy has
// started on it meanwhile, that copy's save is left alone.
TEST_F(Save, AFolderTakenAwayIsHeldAgainOrLeftToTheCopyThatTookIt) {
    open();
    state.TotalGold = 7;
    store->write(state.TotalGold);
    fs::remove_all(folder.path());
    store->flush();
    EXPECT_FALSE(store->failing());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_THAT([&] { SaveFile(folder.path(), console); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));

    fs::remove_all(folder.path());
    std::optional<SaveFile> other(std::in_place, folder.path(), console);
    other->write({{"totalgold", "3"}}, false);
    store->flush();
    EXPECT_EQ(store->failing(), SaveFile::Failure::Other);
    EXPECT_THAT(log.str(), HasSubstr("another copy"));
    other.reset();
    EXPECT_EQ(rowsOnDisk().at("totalgold"), "3");
}

TEST_F(Save, AResetLeavesTheDefaultsAndRemembersTheNoticesUntilTheRunEnds) {
    SaveFile(folder.path(), console)
        .write(
            {{"totalgold", "9"}, {"awardnotificationused", "true"}, {"levelsplayed", "3"}, {"stranger", "1"}},
            true);
    open();
    store->reset();
    store->flush();
    EXPECT_TRUE(state.AwardBadgeNotificationUsed);
    EXPECT_EQ(state.LevelsPlayed, 3);
    EXPECT_THAT(store->unwritten(), testing::IsEmpty());
    std::set<std::string> stored = keysOf(store->snapshot());
    for (const char* key : {"awardnotificationused", "upgradepurchasenotificationused", "levelsplayed"})
        stored.erase(key);
    const auto rows = rowsOnDisk();
    EXPECT_EQ(keysOf(rows), stored);
    EXPECT_EQ(rows.at("totalgold"), "0");
}

// A save as play could leave it: every upgrade family bought up to some step, the tiers paid that the
// counters meet, the recruits of won levels in the team (but now and then not yet, where the game ended
// before the map brought them in), and the story complete only once its last battle has its diamonds.
GameState playedState(std::mt19937& random) {
    const auto upTo = [&](int most) { return std::uniform_int_distribution(0, most)(random); };
    GameState state = seasonedState();
    state.TotalGold = upTo(5000);
    state.TotalDiamonds = upTo(300);
    for (auto* levels :
         {&state.LevelDiamondArray, &state.PictorialLevelDiamondArray, &state.ProspectorLevelDiamondArray})
        for (int& diamonds : *levels)
            diamonds = upTo(4) > 0 ? upTo(3) : 0;
    for (auto* battles : {&state.BattleStoryLevelDiamondArray, &state.BattleNormalLevelDiamondArray})
        for (int& diamonds : *battles)
            diamonds = upTo(3) > 0 ? upTo(3) : 0;
    state.Vantre1StoryComplete = earned(state, StoryComplete) && upTo(4) > 0;
    state.CharacterLevelArray[0] = upTo(15);
    // The apprentices join together in their scene, and may lose the battle after it.
    const bool apprenticesIn = diamondsOn(state, ApprenticesJoinBefore) >= 1 || upTo(1) > 0;
    for (const std::size_t hero : Apprentices) {
        state.CharacterUnlockedArray[hero] = apprenticesIn ? 1 : 0;
        state.CharacterLevelArray[hero] = apprenticesIn && upTo(1) > 0 ? upTo(9) : 0;
    }
    for (const UnlockRule& rule : unlockRules()) {
        if (diamondsOn(state, rule.level) < 1 || upTo(9) == 0)
            continue;
        for (const Recruit& recruit : rule.recruits) {
            state.CharacterUnlockedArray[recruit.hero] = 1;
            state.CharacterLevelArray[recruit.hero] = recruit.level + upTo(6);
        }
    }
    for (std::size_t upgrade = 0; upgrade < UpgradeCount; ++upgrade) {
        const auto step = static_cast<Upgrade>(upgrade);
        const std::optional<Upgrade> before = prerequisiteOf(step);
        state.purchased(step) = (!before || state.purchased(*before)) && upTo(2) > 0;
    }
    for (std::size_t award = 0; award < AwardCount; ++award) {
        state.AwardCounterArray[award] = upTo(AwardCompletionCountNeededArray[award].back() + 10);
        for (std::size_t tier = 0; tier < TierCount; ++tier)
            state.AwardCompletionArray[award][tier] =
                state.AwardCounterArray[award] >= AwardCompletionCountNeededArray[award][tier] ? 1 : 0;
    }
    return state;
}

// Whatever keys are lost, each that the damage does not name as lost holds what it held before.
TEST_F(Save, AKeyThatTheRestOfTheSaveTellsIsNotLost) {
    std::mt19937 random(7);
    std::size_t told = 0;
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        const GameState before = playedState(random);
        writeSave(0);
        kestrow::writeSave(folder.path(), before);
        const TempFolder scratch;
        GameState copy = before;
        const SaveFile::Rows rows = SaveStore(copy, scratch.path(), console).snapshot();
        SaveFile::Rows damage;
        std::vector<std::string> keys;
        for (const auto& [key, value] : rows)
            keys.push_back(key);
        std::ranges::shuffle(keys, random);
        keys.resize(std::uniform_int_distribution<std::size_t>(1, 12)(random));
        for (const std::string& key : keys)
            damage[key] = "null";
        SaveFile(folder.path(), console).write(damage, false);
        open();
        ASSERT_TRUE(store->damage().has_value());
        const std::vector<std::string>& lost = store->damage()->lost;
        told += keys.size() - lost.size();
        const SaveFile::Rows now = store->snapshot();
        for (const std::string& key : keys) {
            if (std::ranges::find(lost, key) == lost.end()) {
                EXPECT_EQ(now.at(key), rows.at(key)) << key;
            }
        }
        EXPECT_THAT(keys, testing::IsSupersetOf(lost));
    }
    EXPECT_GT(told, 100U) << "the rest of the save should tell a good share of the lost keys";
}

} // namespace
} // namespace kestrow
