#include "platform/net/http_probe.h"
#include "support/test_game.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace kestrow {
namespace {

// A server on the loopback address that answers only when told to.
class Server {
public:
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

    bool hasRequest() {
        if (client < 0)
            client = accept(listener, nullptr, nullptr);
        pollfd waiting{client, POLLIN, 0};
        return client >= 0 && poll(&waiting, 1, 0) > 0;
    }
    void answer(const std::string& status) {
        std::array<char, 1024> request{};
        recv(client, request.data(), request.size(), 0);
        const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n";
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
        setenv("no_proxy", "*", 1);
        probe.emplace(clock, address);
        hook = probe->changed.connect([this](bool reachable) { verdicts.push_back(reachable); });
        probe->start();
    }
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
    runUntil([&] { return verdicts.size() == 3; });
    EXPECT_THAT(verdicts, testing::ElementsAre(true, false, true));
}

TEST_F(Probe, FindsNothingAtAClosedPortOrAnAddressThatIsNotOnTheWeb) {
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

TEST(GameService, WritesNothingThroughALinkAtTheNameOfItsDraft) {
    const TempFolder folder;
    const std::filesystem::path other = folder.path() / "other.txt";
    std::ofstream(other) << "not the game's";
    std::filesystem::create_symlink(other, folder.path() / "achievements.txt.new");
    Browser device;
    const Host host{testAssets(), device, Console(std::cerr, false), folder.path()};
    Platform(host).service->report("award4", 0.5);
    const auto contents = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(contents(other), "not the game's");
    EXPECT_EQ(contents(folder.path() / "achievements.txt"), "award4 0.5\n");
}

} // namespace
} // namespace kestrow
