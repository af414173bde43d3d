#include "platform/service/local_game_service.h"

#include "platform/assets.h"
#include "platform/display/stage.h"
#include "platform/time/clock.h"

#include <algorithm>
#include <fstream>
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

// Written aside and then renamed, so that a kill leaves the old file or the new one.
void LocalGameService::store() const {
    const std::filesystem::path draft = file.string() + ".new";
    std::ofstream out(draft);
    out.precision(17);
    for (const auto& [achievement, progress] : reports)
        out << achievement << ' ' << progress << '\n';
    out.close();
    std::error_code error;
    if (out)
        std::filesystem::rename(draft, file, error);
    if (!out || error)
        console.warn("could not write " + file.string());
}

} // namespace kestrow
