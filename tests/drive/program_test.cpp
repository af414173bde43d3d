// kestrow-drive itself, run on pipes as a script or a terminal runs it.

#include "support/test_game.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace kestrow {
namespace {

using nlohmann::json;

class Program {
public:
    explicit Program(const std::filesystem::path& saveFolder) {
        std::array<int, 2> toIt{};
        std::array<int, 2> fromIt{};
        if (pipe2(toIt.data(), O_CLOEXEC) != 0 || pipe2(fromIt.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions{};
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toIt[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromIt[1], STDOUT_FILENO);
        std::string program = KESTROW_DRIVE;
        std::string option = "--save-dir";
        std::string folder = saveFolder.string();
        std::array<char*, 4> words{program.data(), option.data(), folder.data(), nullptr};
        const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, words.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(toIt[0]);
        close(fromIt[1]);
        commands = fdopen(toIt[1], "w");
        answers = fdopen(fromIt[0], "r");
        if (error != 0)
            throw std::runtime_error("cannot start " + program);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        stopReading();
        std::fclose(commands);
    }

    void send(const std::string& line) {
        std::fputs((line + '\n').c_str(), commands);
        std::fflush(commands);
    }
    json ask(const std::string& line) {
        send(line);
        char* answer = nullptr;
        std::size_t size = 0;
        const bool read = answers && getline(&answer, &size, answers) > 0;
        const std::string text = read ? answer : "";
        std::free(answer);
        if (!read)
            throw std::runtime_error("no answer to " + line);
        return json::parse(text);
    }
    void stopReading() {
        if (answers)
            std::fclose(std::exchange(answers, nullptr));
    }

    // The exit status, as a shell gives it for a signal that killed the program, or -1 if the program does
    // not end by itself within half a minute.
    int end() {
        using namespace std::chrono;
        int status = 0;
        for (const auto limit = steady_clock::now() + seconds(30); steady_clock::now() < limit;) {
            if (waitpid(child, &status, WNOHANG) == child) {
                child = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(milliseconds(20));
        }
        return -1;
    }
    pid_t pid() const { return child; }

private:
    pid_t child = 0;
    FILE* commands = nullptr;
    FILE* answers = nullptr;
};

GameState onDisk(const std::filesystem::path& folder) {
    const TempFolder copy; // The running game holds the lock on the save itself.
    std::filesystem::copy(folder, copy.path());
    GameState state;
    SaveStore(state, copy.path(), Console(std::cerr, false)).load();
    return state;
}

// A terminal that closes, a kill, a ^C, or a reader that goes away: each closes the game in order, which
// writes what only memory held. A click on the store's shelf counts towards an award, and is not flushed.
TEST(Program, EndsInOrderAndKeepsWhatOnlyMemoryHeld) {
    const std::pair<const char*, int> ends[] = {
        {"hang-up", SIGHUP}, {"terminate", SIGTERM}, {"interrupt", SIGINT}, {"nobody reads", 0}};
    for (const auto& [end, signal] : ends) {
        SCOPED_TRACE(end);
        const TempFolder folder;
        writeSave(folder.path(), seasonedState());
        Program program(folder.path());
        for (const char* line : {"frames 470", "tap GPGNotice.No", "tap MainMenu.StartGame", "frames 200",
                                 "tap GotoStore", "tap StoreMenu.Health1"})
            ASSERT_EQ(program.ask(line), json::object()) << line;
        const auto clicks = [](const GameState& state) { return state.counter(Award::MenuItemsClicked); };
        const json held = program.ask("state").at("awardcounterarray");
        ASSERT_EQ(held.at(static_cast<std::size_t>(Award::MenuItemsClicked)), 1);
        ASSERT_EQ(clicks(onDisk(folder.path())), 0);

        if (signal != 0) {
            kill(program.pid(), signal);
        } else {
            program.stopReading();
            program.send("frames 1");
        }
        EXPECT_EQ(program.end(), 0);
        EXPECT_EQ(clicks(onDisk(folder.path())), 1);
    }
}

} // namespace
} // namespace kestrow
