#include "platform/service/local_game_service.h"

#include "platform/assets.h"
#include "platform/display/stage.h"
#include "platform/time/clock.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <utility>

namespace kestrow {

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
        const double progress = reports[row->name];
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

void LocalGameService::load() {
    std::ifstream in(file);
    std::string achievement;
    for (double progress = 0; in >> achievement >> progress;)
        reports[achievement] = std::clamp(progress, 0.0, 1.0);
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
}

} // namespace kestrow
