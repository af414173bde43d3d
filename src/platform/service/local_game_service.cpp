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

// A line as the game writes it: an id and a number, and nothing else. A NUL, which the game never writes, is
// what a torn write leaves, and would make another id of a known one.
std::optional<std::pair<std::string, double>> parse(const std::string& line) {
    if (line.find('\0') != std::string::npos)
        return std::nullopt;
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

// The disk may have room again by now.
LocalGameService::~LocalGameService() {
    if (unwritten)
        store();
}

void LocalGameService::report(std::string_view achievement, double progress) {
    double& best = reports[std::string(achievement)];
    progress = std::min(progress, 1.0);
    if (progress > best) {
        best = progress;
        unwritten = true;
    }
    if (unwritten || unread)
        store();
}

void LocalGameService::flush() {
    if (unwritten || unread)
        store();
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

// A read that fails may pass, as the save's may: the file is looked at a few times, with a longer wait before
// each. If it still cannot be read, it may hold achievements that the player has earned, so nothing is
// written over it until a later look can read it.
void LocalGameService::load() {
    std::string trouble;
    for (int attempt = 0; attempt < Looks; ++attempt) {
        waitBeforeLook(attempt);
        if (std::optional<Found> found = look(trouble)) {
            if (const std::string damage = take(std::move(*found)); !damage.empty())
                store(damage);
            return;
        }
    }
    unread = true;
    failure = Failure::Other;
    console.warn(file.string() + ": could not read it (" + trouble +
                 "), so it is left as it is, and nothing is written over it until it can be read; "
                 "the game will try again");
}

// Read without waiting, so that a pipe at its name cannot hold up the launch, and no further than a file of
// the game's can reach, so that a device cannot fill the memory.
std::optional<LocalGameService::Found> LocalGameService::look(std::string& trouble) const {
    const int in = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A folder that is not there is the save's to say.
    if (in < 0 && (errno == ENOENT || errno == ENOTDIR))
        return Found{};
    if (in < 0) {
        trouble = errorText();
        return std::nullopt;
    }
    struct stat status {};
    if (fstat(in, &status) != 0) {
        trouble = errorText();
        close(in);
        return std::nullopt;
    }
    Found found{S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) <= LargestFile
                    ? Found::Kind::Lines
                    : Found::Kind::Foreign,
                {}};
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0;
         found.kind == Found::Kind::Lines && (count = read(in, buffer.data(), buffer.size())) != 0;) {
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            trouble = errorText();
            close(in);
            return std::nullopt;
        }
        found.bytes.append(buffer.data(), static_cast<std::size_t>(count));
        if (found.bytes.size() > LargestFile)
            found.kind = Found::Kind::Foreign;
    }
    close(in);
    return found;
}

std::string LocalGameService::take(Found found) {
    if (found.kind == Found::Kind::Foreign)
        keepAside("it is not a file of the game's, so no achievement is kept");
    if (found.kind != Found::Kind::Lines)
        return {};
    std::istringstream lines(found.bytes);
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
    if (damaged.empty())
        return {};
    unkept = std::move(found.bytes);
    unwritten = true;
    return damagedLines == 1 ? "its line " + damaged + " is damaged and was skipped"
                             : "its lines " + damaged + " are damaged and were skipped";
}

// Nothing that the game could read is lost by the move, and whatever it is keeps its name until it can go.
void LocalGameService::keepAside(const std::string& reason) {
    std::error_code error;
    const std::filesystem::path copy = damagedCopyName(file);
    std::filesystem::rename(file, copy, error);
    unmoved = static_cast<bool>(error);
    const std::string kept = error ? "; it could not be moved aside (" + error.message() +
                                         "), and nothing is written over it until it is"
                                   : "; the file as found is kept as " + copy.string();
    const bool synced = error || !syncPath(file.parent_path(), O_DIRECTORY);
    console.warn(file.string() + ": " + reason + kept +
                 (synced ? "" : ", though its folder could not be synced"));
}

// A file that could not be read is looked at once more first, and nothing is written over it while it still
// cannot be: that is the same run of failures, and said already.
void LocalGameService::store(const std::string& found) {
    std::string damage = found;
    std::string line = file.string() + ": ";
    const bool reread = unread;
    if (unread) {
        std::string trouble;
        std::optional<Found> again = look(trouble);
        if (!again)
            return;
        unread = false;
        line.append("it can be read again");
        damage = take(std::move(*again));
    }
    const auto add = [&line](const std::string& part) {
        line.append(line.ends_with(": ") ? "" : "; ").append(part);
    };
    if (!damage.empty())
        add(damage);
    const Outcome outcome = write();
    if (outcome.kept)
        add("the file as found is kept as " + outcome.kept->string());
    const bool failingBefore = failure.has_value();
    if (!outcome.error) {
        unwritten = false;
        failure.reset();
        if (failingBefore)
            add("the achievements are written again");
    } else {
        failure = failureOf(outcome.error);
        const std::string why = outcome.failed + " (" + outcome.error.message() + ")";
        if (damage.empty())
            add(why);
        else if (outcome.replaced)
            add("its good lines are written anew, but " + why);
        else
            add("it stays as found, since its good lines could not be written anew: " + why);
        line.append(", and the game will try again");
    }
    // Within a run of failures only news is said: what the file was found to be once it could be read.
    if (!line.ends_with(": ") && !(outcome.error && failingBefore && !reread && damage.empty()))
        console.warn(line);
}

// Written aside and then renamed, so that a kill leaves the old file or the new one. The draft and the copy
// are made anew and never through a link, so that nothing planted at their names is written over. What is
// found at the name is kept beside it only once the draft is on disk, so that it keeps its name if the draft
// cannot be written, and is kept once only when it can.
LocalGameService::Outcome LocalGameService::write() {
    std::ostringstream text;
    text.precision(17);
    for (const auto& [achievement, progress] : reports)
        text << achievement << ' ' << progress << '\n';
    const std::string bytes = text.str();
    const std::filesystem::path folder = file.parent_path();
    const std::filesystem::path draft = file.string() + ".new";
    Outcome outcome;
    const auto fail = [&](std::string failed, std::error_code error) {
        if (!outcome.replaced)
            unlink(draft.c_str());
        outcome.failed = std::move(failed);
        outcome.error = error;
        return outcome;
    };

    unlink(draft.c_str());
    if (const std::error_code error = writeNewFile(draft, bytes))
        return fail("could not write " + draft.string(), error);
    const std::filesystem::path copy = unmoved || unkept ? damagedCopyName(file) : std::filesystem::path();
    KeptCopy kept;
    if (unmoved) {
        std::error_code error;
        std::filesystem::rename(file, copy, error);
        if (error && error != std::errc::no_such_file_or_directory)
            return fail("could not move what is at its name to " + copy.string(), error);
        unmoved = false;
        if (!error)
            outcome.kept = copy;
    } else if (unkept) {
        kept = keepCopy(file, *unkept);
        if (kept.error)
            return fail("could not keep the file as found as " + copy.string(), kept.error);
        outcome.kept = kept.copy;
    }
    // A copy counts only once its folder holds it, since the rename is about to take the name from the file.
    if (outcome.kept) {
        if (const std::error_code error = syncPath(folder, O_DIRECTORY)) {
            if (kept.made) {
                unlink(kept.copy.c_str());
                outcome.kept.reset();
            }
            return fail("could not sync its folder", error);
        }
        unkept.reset();
    }
    if (::rename(draft.c_str(), file.c_str()) != 0)
        return fail("could not rename " + draft.string() + " to it", lastError());
    outcome.replaced = true;
    if (const std::error_code error = syncPath(folder, O_DIRECTORY))
        return fail("could not sync its folder", error);
    return outcome;
}

} // namespace kestrow
