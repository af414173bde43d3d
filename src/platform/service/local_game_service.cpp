#include "platform/service/local_game_service.h"

#include "platform/assets.h"
#include "platform/display/stage.h"
#include "platform/files.h"
#include "platform/time/clock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <sstream>
#include <utility>

namespace kestrow {
namespace {

// Many times the size of a file with every achievement: anything larger is not the game's.
constexpr std::size_t LargestFile = 64 * 1024;

// A line as the game writes it: an id and a number, and nothing else.
std::optional<std::pair<std::string, double>> parse(const std::string& line) {
    std::istringstream words(line);
    std::string achievement;
    std::string number;
    std::string more;
    if (!(words >> achievement >> number) || words >> more)
        return std::nullopt;
    double progress = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), progress);
    if (error != std::errc{} || end != number.data() + number.size() || !std::isfinite(progress))
        return std::nullopt;
    return std::pair{achievement, std::clamp(progress, 0.0, 1.0)};
}

std::string errorText() {
    return std::strerror(errno);
}

} // namespace

LocalGameService::LocalGameService(const Assets& assets, Stage& stage, Clock& clock, Console console,
                                   const std::filesystem::path& folder)
    : assets(assets), stage(stage), console(console), file(folder / "achievements.txt") {
    load();
    frameHook = clock.everyFrame.connect([this] {
        for (const Result result : std::exchange(pending, {}))
            answered.emit(result);
    });
}

void LocalGameService::report(std::string_view achievement, double progress) {
    double& best = reports[std::string(achievement)];
    progress = std::min(progress, 1.0);
    if (progress > best) {
        best = progress;
        store();
    }
}

// The symbol has a row for each achievement, named by its id.
void LocalGameService::showAchievements() {
    screen = Piece(stage.root(), assets.make("AchievementsScreen"));
    for (const NodePtr& row : screen["Rows"].children()) {
        const auto report = reports.find(row->name);
        const double progress = report == reports.end() ? 0 : report->second;
        Node& bar = (*row)["Bar"];
        bar.mask = Rect{0, 0, bar.area.width * progress, bar.area.height};
        (*row)["Percent"].setText(std::to_string(static_cast<int>(progress * 100 + 1e-3)) + "%");
        (*row)["Earned"].visible = progress >= 1;
    }
    closeHook = screen["Close"].released.connect([this] { closeAchievements(); });
}

bool LocalGameService::closeAchievements() {
    return static_cast<bool>(std::exchange(screen, {}));
}

// Read without waiting, so that a pipe at its name cannot hold up the launch, and no further than a file of
// the game's can reach, so that a device cannot fill the memory.
void LocalGameService::load() {
    const int in = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        // A folder that is not there is the save's to say.
        if (errno != ENOENT && errno != ENOTDIR)
            console.warn("could not read " + file.string() + ": " + errorText());
        return;
    }
    struct stat status {};
    bool sane = fstat(in, &status) == 0 && S_ISREG(status.st_mode) &&
                static_cast<std::size_t>(status.st_size) <= LargestFile;
    std::string bytes;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; sane && (count = read(in, buffer.data(), buffer.size())) != 0;) {
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            console.warn("could not read " + file.string() + ": " + errorText());
            close(in);
            return;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
        sane = bytes.size() <= LargestFile;
    }
    close(in);
    if (!sane) {
        keepAside("it is not a file of the game's, so no achievement is kept");
        return;
    }

    std::istringstream lines(bytes);
    std::string damaged;
    int damagedLines = 0;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        if (const auto report = parse(line)) {
            double& best = reports[report->first];
            best = std::max(best, report->second);
        } else {
            damaged.append(damaged.empty() ? "" : ", ").append(std::to_string(number));
            ++damagedLines;
        }
    }
    if (!damaged.empty()) {
        keepAside(damagedLines == 1 ? "its line " + damaged + " is damaged and was skipped"
                                    : "its lines " + damaged + " are damaged and were skipped");
        store();
    }
}

void LocalGameService::keepAside(const std::string& reason) const {
    std::error_code error;
    const std::filesystem::path copy = damagedCopyName(file);
    std::filesystem::rename(file, copy, error);
    const std::string kept = error ? "; the file as found could not be kept aside (" + error.message() + ")"
                                   : "; the file as found is kept as " + copy.string();
    const bool synced = error || !syncPath(file.parent_path(), O_DIRECTORY);
    console.warn(file.string() + ": " + reason + kept +
                 (synced ? "" : ", though its folder could not be synced"));
}

// Written aside and then renamed, so that a kill leaves the old file or the new one. The draft is made anew
// and never through a link, so that nothing planted at its name is written over.
void LocalGameService::store() const {
    std::ostringstream text;
    text.precision(17);
    for (const auto& [achievement, progress] : reports)
        text << achievement << ' ' << progress << '\n';
    const std::string bytes = text.str();

    const std::filesystem::path draft = file.string() + ".new";
    unlink(draft.c_str());
    const int out = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool written = out >= 0;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t count = ::write(out, bytes.data() + done, bytes.size() - done);
        written = count > 0 || (count < 0 && errno == EINTR);
        done += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    written = written && fsync(out) == 0;
    if (out >= 0)
        written = close(out) == 0 && written;
    std::error_code error;
    if (written)
        std::filesystem::rename(draft, file, error);
    if (!written || error)
        console.warn("could not write " + file.string());
    else if (const std::error_code unsynced = syncPath(file.parent_path(), O_DIRECTORY))
        console.warn("could not sync the folder of " + file.string() + ": " + unsynced.message());
}

} // namespace kestrow
