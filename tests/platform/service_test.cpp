/*
 * Runs the reachability probe against a loopback server, filters web addresses, and puts the
 * achievements file through damage and failing file calls. A Platform reads achievements.txt as it
 * is built from a Host, writes it on a report and tries once more at its destruction if a write is
 * owing, so the blocks around a Platform mark where a launch ends. A failing-call object spoils
 * calls while it lives, so much depends on when it is made and dropped. In a rewrite a draft named
 * .new takes the file's name, and what was found damaged is kept under .damaged-1.
 */
#include "platform/net/http_probe.h"
#include "support/failing_file_calls.h"
#include "support/failing_syncs.h"
#include "support/test_game.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace kestrow {
namespace {

// A server on the loopback address that answers only when told to.
class Server {
public:
    // Port 0 lets the kernel choose a free port, so the address can be known only by asking with
    // getsockname after the bind.
    Server() {
        sockaddr_in place{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof place;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&place), size), 0);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&place), &size);
        address = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port)) + "/";
    }
    ~Server() {
        close(client);
        close(listener);
    }

    // Made to be asked once a frame: the listener does not block and poll has a timeout of 0, so
    // with nothing there it returns false at once. An accepted client is kept until it is
    // answered.
    bool hasRequest() {
        if (client < 0)
            client = accept(listener, nullptr, nullptr);
        pollfd waiting{client, POLLIN, 0};
        return client >= 0 && poll(&waiting, 1, 0) > 0;
    }
    void answer(const std::string& status) {
        std::array<char, 1024> request{};
        // The request is read although its text does not matter, since closing a socket with
        // unread bytes may reset the connection and lose the reply.
        recv(client, request.data(), request.size(), 0);
        const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n";
        // MSG_NOSIGNAL makes a send to a client that hung up fail instead of ending the test
        // process with SIGPIPE.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(std::exchange(client, -1));
    }

    std::string address;

private:
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int client = -1;
};

class Probe : public testing::Test {
protected:
    void watch(const std::string& address) {
        // Keeps a proxy named in the environment from coming between the probe and the loopback
        // server.
        setenv("no_proxy", "*", 1);
        probe.emplace(clock, address);
        // Hooked before the start, so that the first verdict is not missed.
        hook = probe->changed.connect([this](bool reachable) { verdicts.push_back(reachable); });
        probe->start();
    }
    // Runs frames until the condition holds or 20000 have gone by, which with the sleeps is at
    // least 2 seconds. The sleep gives the network real time between frames. The condition is
    // asked once more at the end, so one that came true in the last frame counts.
    bool runUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 20000 && !condition(); ++frame) {
            clock.advance();
            clock.everyFrame.emit();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return condition();
    }

    Clock clock;
    std::optional<HttpProbe> probe;
    Connection hook;
    std::vector<bool> verdicts;
};

TEST_F(Probe, LetsFramesRunWhileItWaitsAndTellsOnlyOfChanges) {
    Server server;
    watch(server.address);
    for (const char* status : {"200 OK", "204 No Content", "503 Unavailable", "200 OK"}) {
        ASSERT_TRUE(runUntil([&] { return server.hasRequest(); }));
        server.answer(status);
    }
    // Four answers give three verdicts: 204 counts as reachable like the 200 before it and is not
    // told, while 503 counts as unreachable.
    runUntil([&] { return verdicts.size() == 3; });
    EXPECT_THAT(verdicts, testing::ElementsAre(true, false, true));
}

TEST_F(Probe, FindsNothingAtAClosedPortOrAnAddressThatIsNotOnTheWeb) {
    // The server is gone at the end of this statement, which leaves an address with nothing
    // listening on its port.
    const std::string closed = Server().address;
    for (const std::string& address : {closed, std::string("file:///etc/passwd")}) {
        verdicts.clear();
        watch(address);
        runUntil([&] { return !verdicts.empty(); });
        EXPECT_THAT(verdicts, testing::ElementsAre(false)) << address;
    }
}

struct Browser : Device {
    LoadProgress loadSome() override { return {}; }
    void keepAwake(bool) override {}
    void launchBrowser(const std::string& address) override { opened.push_back(address); }

    std::vector<std::string> opened;
};

TEST(WebPages, OnlyHttpAndHttpsAreOpened) {
    Browser browser;
    for (const char* address :
         {"", "file:///etc/passwd", "--help", "https://localhost/", "http://localhost/"})
        browser.openWebPage(address);
    EXPECT_THAT(browser.opened, testing::ElementsAre("https://localhost/", "http://localhost/"));
}

TEST(GameService, KeepsTheBestReportAcrossRunsAndListsAllEight) {
    const TempFolder folder;
    Browser device;
    const Host host{testAssets(), device, Console(std::cerr, false), folder.path()};
    {
        const Platform first(host);
        first.service->report("award4", 0.5);
        first.service->report("award4", 0.25);
        first.service->report("award13", 1.2);
    }
    // The first platform is gone by now, so what this one shows must come from the file.
    Platform second(host);
    second.service->showAchievements();
    const Node& rows = (*second.stage.root().children().back())["Rows"];
    EXPECT_EQ(rows.children().size(), 8U);
    EXPECT_EQ(rows["award4.Percent"].text(), "50%");
    EXPECT_EQ(rows["award13.Percent"].text(), "100%");
    EXPECT_EQ(rows["award14.Percent"].text(), "0%");
    EXPECT_TRUE(second.service->closeAchievements());
    EXPECT_FALSE(second.service->closeAchievements());
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The percentages that the achievements screen shows, by achievement.
std::map<std::string, std::string> shown(Platform& platform) {
    // The screen is opened and closed again, so that each call leaves the stage as it was and
    // reads fresh numbers.
    platform.service->showAchievements();
    std::map<std::string, std::string> percents;
    for (const NodePtr& row : (*platform.stage.root().children().back())["Rows"].children())
        percents[row->name] = (*row)["Percent"].text();
    platform.service->closeAchievements();
    return percents;
}

TEST(GameService, ADamagedLineCostsOnlyThatLineAndTheFileAsFoundIsKept) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "achievements.txt";
    using namespace std::string_literals;
    const std::string found = "award0 0.25\naward13 nan\naward14 1\naward4 0.5\naward5 inf\naward6 1e999\n"
                              "award7\naward15 0.5x\n\naward19 0.75 more\naward4 0.25\naward13 0.125\n"
                              "award15\0 1\naward6 0\0\0"s;
    std::ofstream(file) << found;
    Browser device;
    std::ostringstream log;
    const Host host{testAssets(), device, Console(log, false), folder.path()};
    {
        Platform platform(host);
        const auto percents = shown(platform);
        EXPECT_EQ(percents.at("award0"), "25%");
        EXPECT_EQ(percents.at("award4"), "50%");
        EXPECT_EQ(percents.at("award13"), "12%");
        EXPECT_EQ(percents.at("award14"), "100%");
        EXPECT_EQ(percents.at("award19"), "0%");
        EXPECT_EQ(std::ranges::count(log.str(), '\n'), 1) << log.str();
        EXPECT_EQ(percents.at("award15"), "0%");
        EXPECT_THAT(log.str(), testing::HasSubstr("lines 2, 5, 6, 7, 8, 10, 13, 14 are damaged"));
        EXPECT_EQ(contents(file.string() + ".damaged-1"), found);
        platform.service->report("award19", 0.5);
    }
    Platform again(host);
    EXPECT_EQ(shown(again).at("award14"), "100%");
    EXPECT_EQ(shown(again).at("award19"), "50%");
    // The first launch wrote the file anew with its good lines alone, so the second adds nothing
    // to the log.
    EXPECT_EQ(std::ranges::count(log.str(), '\n'), 1) << log.str();
}

// A pipe would hold up the launch, and a device or a huge file would fill the memory.
TEST(GameService, ReadsOnlyAFileOfTheGamesOwnSize) {
    const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> cases{
        {"a pipe", [](const std::filesystem::path& file) { mkfifo(file.c_str(), 0644); }},
        {"a link to a device",
         [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
        {"a huge file",
         [](const std::filesystem::path& file) {
             // 20000 lines of 11 bytes make 220000 bytes. Each line is well formed, so award4 at
             // 0% below shows that the file was set aside for its size and its lines not used.
             std::ofstream out(file);
             for (int line = 0; line < 20000; ++line)
                 out << "award4 0.5\n";
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        const std::filesystem::path file = folder.path() / "achievements.txt";
        make(file);
        // symlink_status does not follow a link, so the comparison below shows that the link
        // itself was moved aside, not a copy of what it leads to.
        const auto kind = std::filesystem::symlink_status(file).type();
        Browser device;
        std::ostringstream log;
        Platform platform({testAssets(), device, Console(log, false), folder.path()});
        EXPECT_EQ(shown(platform).at("award4"), "0%");
        EXPECT_THAT(log.str(), testing::HasSubstr("not a file of the game's"));
        EXPECT_EQ(std::filesystem::symlink_status(file.string() + ".damaged-1").type(), kind);
        platform.service->report("award4", 0.5);
        EXPECT_EQ(contents(file), "award4 0.5\n");
    }
}

int lines(const std::ostringstream& log) {
    return static_cast<int>(std::ranges::count(log.str(), '\n'));
}

// A launch that ends after keeping the copy as found but before the good lines take the name leaves the same
// damage for the next launch, which keeps no second copy of it.
TEST(GameService, KeepsNoSecondCopyOfDamageThatAnEarlierLaunchKept) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "achievements.txt";
    const std::string found = "award4 0.5\nbroken\n";
    std::ofstream(file) << found;
    // Stands for the copy that the earlier launch made. It matches the damaged file byte for byte,
    // so the new launch has nothing to add as .damaged-2.
    std::ofstream(file.string() + ".damaged-1") << found;
    Browser device;
    std::ostringstream log;
    const Host host{testAssets(), device, Console(log, false), folder.path()};
    { const Platform platform(host); }
    EXPECT_EQ(contents(file), "award4 0.5\n");
    EXPECT_EQ(contents(file.string() + ".damaged-1"), found);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-2"));
    EXPECT_THAT(log.str(), testing::HasSubstr("kept as " + file.string() + ".damaged-1"));
}

// Whichever step of the rewrite fails, the file as found keeps its name until its good lines can take it, and
// nothing of the try is left beside it but a whole copy. The next report tries again, whether or not it
// raises anything.
TEST(GameService, ADamagedFileThatCannotBeWrittenAnewIsKeptAsFoundAndTriedAgain) {
    using Call = FailingFileCalls::Call;
    struct Case {
        std::string what;
        // A function rather than a ready object, since a fault works from the moment it is made
        // and must start only after the file is laid down. shared_ptr<void> holds either kind and
        // still destroys it as what it is.
        std::function<std::shared_ptr<void>()> fault;
        bool copyKept; // The copy is made just before the rename.
        GameService::Failure failure;
    };
    // The first three faults strike the draft of the good lines, the draft of the copy, and the
    // rename onto the real name; the last strikes the folder sync. Of the four, only the failed
    // rename leaves a finished copy behind.
    const std::vector<Case> cases{
        {"a full disk at the draft",
         [] { return std::make_shared<FailingFileCalls>(Call::Write, ".new", ENOSPC); }, false,
         GameService::Failure::DiskFull},
        {"a full disk at the copy",
         [] { return std::make_shared<FailingFileCalls>(Call::Write, ".damaged.new", ENOSPC); }, false,
         GameService::Failure::DiskFull},
        {"a rename that fails",
         [] { return std::make_shared<FailingFileCalls>(Call::Rename, "achievements.txt", EIO); }, true,
         GameService::Failure::Other},
        {"a folder that will not sync", [] { return std::make_shared<FailingFolderSyncs>(); }, false,
         GameService::Failure::Other},
    };
    const std::string found = "award4 0.5\naward13 1\nbroken\n";
    for (const auto& [what, fault, copyKept, failure] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        const std::filesystem::path file = folder.path() / "achievements.txt";
        const std::filesystem::path copy = file.string() + ".damaged-1";
        std::ofstream(file) << found;
        Browser device;
        std::ostringstream log;
        const Host host{testAssets(), device, Console(log, false), folder.path()};
        {
            // Made before the Platform, so that the rewrite at launch already meets it.
            std::shared_ptr<void> failing = fault();
            Platform platform(host);
            EXPECT_EQ(contents(file), found);
            EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
            EXPECT_EQ(std::filesystem::exists(copy), copyKept);
            EXPECT_EQ(shown(platform).at("award4"), "50%");
            EXPECT_EQ(platform.service->failing(), failure);
            EXPECT_EQ(lines(log), 1) << log.str();
            EXPECT_THAT(log.str(), testing::HasSubstr("line 3 is damaged"));
            EXPECT_THAT(log.str(), testing::HasSubstr("try again"));

            platform.service->report("award19", 0.5);
            EXPECT_EQ(contents(file), found);
            // The second try fails like the first, but the same trouble is not logged again.
            EXPECT_EQ(lines(log), 1) << log.str();

            failing.reset();
            // 0.25 is below the 0.5 held, so the report raises nothing, yet it sets off the write.
            // The file then also has award19 from the report that failed, and its lines are
            // ordered by name as text, award19 before award4.
            platform.service->report("award4", 0.25);
            EXPECT_EQ(contents(file), "award13 1\naward19 0.5\naward4 0.5\n");
            EXPECT_EQ(contents(copy), found);
            EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-2"));
            EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
            EXPECT_EQ(platform.service->failing(), std::nullopt);
            EXPECT_EQ(lines(log), 2) << log.str();
            EXPECT_THAT(log.str(), testing::HasSubstr("written again"));
        }
        Platform again(host);
        EXPECT_EQ(shown(again).at("award19"), "50%");
        EXPECT_EQ(lines(log), 2) << log.str();
    }
}

// The player may make room and close the game before anything else is reported.
TEST(GameService, AReportThatCouldNotBeWrittenIsTriedAgainAtTheClose) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "achievements.txt";
    Browser device;
    std::ostringstream log;
    {
        Platform platform({testAssets(), device, Console(log, false), folder.path()});
        platform.service->report("award4", 0.5);
        // Declared after the platform and so destroyed before it: the disk has room again when the
        // platform closes and writes award13.
        const FailingFileCalls full(FailingFileCalls::Call::Write, ".new", ENOSPC);
        platform.service->report("award13", 1);
        EXPECT_EQ(contents(file), "award4 0.5\n");
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
        EXPECT_EQ(platform.service->failing(), GameService::Failure::DiskFull);
        EXPECT_THAT(log.str(), testing::HasSubstr("No space left on device"));
    }
    EXPECT_EQ(contents(file), "award13 1\naward4 0.5\n");
}

// A pipe, say, that could not be moved aside unread is not written over by the next report.
TEST(GameService, WritesNothingOverWhatCouldNotBeMovedAside) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "achievements.txt";
    mkfifo(file.c_str(), 0644);
    Browser device;
    std::ostringstream log;
    std::optional<FailingFileCalls> refused(std::in_place, FailingFileCalls::Call::Rename, ".damaged-1", EIO);
    Platform platform({testAssets(), device, Console(log, false), folder.path()});
    platform.service->report("award4", 0.5);
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::fifo);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));

    refused.reset();
    // The same value as before raises nothing, but the try it sets off first moves the pipe aside
    // and then writes.
    platform.service->report("award4", 0.5);
    EXPECT_EQ(std::filesystem::symlink_status(file.string() + ".damaged-1").type(),
              std::filesystem::file_type::fifo);
    // Read from a pipe, the contents would wait for a writer.
    ASSERT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular);
    EXPECT_EQ(contents(file), "award4 0.5\n");
}

// The files in the folder, by name.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// A read that fails may pass, as the save's may, and the launch looks a few times before it gives up.
TEST(GameService, ReadsAFileWhoseReadFailsOnlyAtFirst) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "achievements.txt";
    std::ofstream(file) << "award13 1\naward4 1\n";
    Browser device;
    std::ostringstream log;
    // The lambda keeps the fault alive for just as long as the Platform is being built; the
    // Platform is returned without being moved.
    Platform platform = [&] {
        const FailingFileCalls passing(FailingFileCalls::Call::Read, "achievements.txt", EIO, 3);
        return Platform({testAssets(), device, Console(log, false), folder.path()});
    }();
    EXPECT_EQ(shown(platform).at("award4"), "100%");
    EXPECT_EQ(platform.service->failing(), std::nullopt);
    // Far below what the file holds. Had the launch taken the file for empty, this would have been
    // written in place of the 1.
    platform.service->report("award13", 0.002);
    EXPECT_EQ(contents(file), "award13 1\naward4 1\n");
    EXPECT_EQ(log.str(), "");
}

// A file that still cannot be read may hold what the player has earned, so nothing is written over it: the
// sign says that the achievements are not kept, and each later report, the close among them, looks again.
// Once a look reads it, its achievements and the run's are written together.
TEST(GameService, WritesNothingOverAFileThatCouldNotBeRead) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "achievements.txt";
    const std::string found = "award13 1\naward4 1\n";
    std::ofstream(file) << found;
    Browser device;
    std::ostringstream log;
    const Host host{testAssets(), device, Console(log, false), folder.path()};
    std::optional<FailingFileCalls> failing(std::in_place, FailingFileCalls::Call::Read, "achievements.txt",
                                            EIO);
    {
        Platform platform(host);
        EXPECT_EQ(platform.service->failing(), GameService::Failure::Other);
        EXPECT_EQ(lines(log), 1) << log.str();
        EXPECT_THAT(log.str(), testing::HasSubstr("could not read it (Input/output error)"));
        EXPECT_THAT(log.str(), testing::HasSubstr("nothing is written over it"));
        // Each of these, and the close at the end of the block, comes while the file's reads still
        // fail, and must leave neither a draft nor a change.
        platform.service->report("award13", 0.002);
        platform.service->report("award4", 0.25);
        platform.service->flush();
        EXPECT_EQ(platform.service->failing(), GameService::Failure::Other);
    }
    failing.reset();
    EXPECT_EQ(contents(file), found);
    EXPECT_THAT(filesIn(folder.path()), testing::ElementsAre("achievements.txt"));
    EXPECT_EQ(lines(log), 1) << log.str();

    failing.emplace(FailingFileCalls::Call::Read, "achievements.txt", EIO);
    Platform platform(host);
    platform.service->report("award19", 0.5);
    failing.reset();
    // A repeat of the same value is enough to make it look again. The file's award13 and award4
    // and this run's award19 then go out in one write.
    platform.service->report("award19", 0.5);
    EXPECT_EQ(contents(file), "award13 1\naward19 0.5\naward4 1\n");
    EXPECT_EQ(platform.service->failing(), std::nullopt);
    EXPECT_EQ(shown(platform).at("award4"), "100%");
    EXPECT_EQ(lines(log), 3) << log.str();
    EXPECT_THAT(log.str(), testing::HasSubstr("it can be read again; the achievements are written again"));
}

// Root may read any file, so the test drops to nobody, who owns the folder and may replace the file in it.
TEST(GameService, WritesNothingOverAFileThatThePlayerMayNotRead) {
    constexpr uid_t Nobody = 65534;
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "achievements.txt";
    const std::string found = "award13 1\naward4 1\n";
    std::ofstream(file) << found;
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // Run by another user, the test needs no change of owner: the file and folder are already that
    // user's, and the missing permission bits are enough.
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(folder.path().c_str(), Nobody, Nobody), 0);
        ASSERT_EQ(chown(file.c_str(), Nobody, Nobody), 0);
    }
    Browser device;
    const Host host{testAssets(), device, Console(std::cerr, false), folder.path()};
    // A process that gives up root cannot take it back, so the child does it and the parent keeps
    // the rights to tidy up.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, because after setuid the process may no longer change it.
        if (root && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(2);
        {
            // The inner block matters: _exit runs no destructors, so the platform must close here
            // for its last try to be tested.
            Platform platform(host);
            platform.service->report("award13", 0.002);
            if (platform.service->failing() != GameService::Failure::Other)
                _exit(3);
        }
        // _exit also keeps the child from removing the folder or reporting test results of its
        // own.
        _exit(0);
    }
    // -1 does not read as a normal exit, so a waitpid that fails fails the test too.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(contents(file), found);
    EXPECT_THAT(filesIn(folder.path()), testing::ElementsAre("achievements.txt"));
}

TEST(GameService, SaysAFolderThatWillNotSync) {
    const TempFolder folder;
    Browser device;
    std::ostringstream log;
    Platform platform({testAssets(), device, Console(log, false), folder.path()});
    {
        const FailingFolderSyncs failing;
        platform.service->report("award4", 0.5);
    }
    EXPECT_THAT(log.str(), testing::HasSubstr("could not sync"));
    // The sync comes after the rename, so the new contents are in place although it failed.
    EXPECT_EQ(contents(folder.path() / "achievements.txt"), "award4 0.5\n");
    // Written, but not yet sure to stay so.
    EXPECT_EQ(platform.service->failing(), GameService::Failure::Other);
    platform.service->report("award4", 0.5);
    EXPECT_EQ(platform.service->failing(), std::nullopt);
}

TEST(GameService, WritesNothingThroughALinkAtTheNameOfItsDraft) {
    const TempFolder folder;
    const std::filesystem::path other = folder.path() / "other.txt";
    std::ofstream(other) << "not the game's";
    // Opening the draft through this link would overwrite other.txt; the draft must be a new file
    // of its own.
    std::filesystem::create_symlink(other, folder.path() / "achievements.txt.new");
    Browser device;
    const Host host{testAssets(), device, Console(std::cerr, false), folder.path()};
    // A temporary: the platform is built, takes the report and closes in this one statement.
    Platform(host).service->report("award4", 0.5);
    EXPECT_EQ(contents(other), "not the game's");
    EXPECT_EQ(contents(folder.path() / "achievements.txt"), "award4 0.5\n");
}

} // namespace
} // namespace kestrow
