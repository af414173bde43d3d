#include "support/test_game.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <set>

namespace kestrow {
namespace {

using testing::HasSubstr;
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
    for (const auto& [key, value] : SaveFile::Rows{{"totaldiamonds", "\"many\""},
                                                   {"levelsplayed", "1.5"},
                                                   {"menupromptcount", "1e300"},
                                                   {"cpplus1purchased", "1"},
                                                   {"itemsarray", "[1,2,3]"},
                                                   {"healthitemsarray", "[1,2,3,[4]]"},
                                                   {"characterbattlearray", "[[1,2"}}) {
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

} // namespace
} // namespace kestrow
