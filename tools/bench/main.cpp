// kestrow-bench: times the game's busiest scenes on SDL's software renderer, against a floor measured in the
// same run. Given a folder, it also saves a picture from the middle of each scene, to show what was measured.

#include "bench/floor.h"
#include "bench/scenes.h"
#include "platform/sdl/canvas.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>

namespace {

using namespace kestrow;

class Stopwatch {
public:
    void time(const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        laps.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    double percentile(std::size_t percent) {
        std::ranges::sort(laps);
        return std::round(laps.at(laps.size() * percent / 100) * 1000) / 1000;
    }

private:
    std::vector<double> laps;
};

nlohmann::ordered_json measure(const bench::Scene& scene, bench::Floor& floor, const char* pictureFolder) {
    TestGame game(bench::benchSave());
    // As the real game does behind its loading bar.
    sdl::Canvas& canvas = game->canvas();
    for (LoadProgress progress{0, 1}; progress.bytesLoaded < progress.bytesTotal;)
        progress = canvas.pictures().loadNext();
    game.openMap();
    scene.reach(game);

    Stopwatch logic;
    Stopwatch drawing;
    Stopwatch bare;
    for (int frame = 0; frame < scene.frames; ++frame) {
        logic.time([&] {
            scene.touch(game, frame);
            game->frames(1);
        });
        drawing.time([&] { canvas.paint(game->context().stage); });
        bare.time([&] { floor.draw(); });
        if (pictureFolder && frame == scene.frames / 2)
            canvas.savePng(std::filesystem::path(pictureFolder) / (scene.name + ".png"));
    }
    return {{"scene", scene.name},
            {"logic_p99_ms", logic.percentile(99)},
            {"draw_median_ms", drawing.percentile(50)},
            {"floor_ms", bare.percentile(50)}};
}

} // namespace

int main(int argc, char** argv) {
    try {
        bench::Floor floor;
        for (const bench::Scene& scene : bench::scenes())
            std::cout << measure(scene, floor, argc > 1 ? argv[1] : nullptr) << std::endl;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::cout << nlohmann::json{{"peak_rss_mb", usage.ru_maxrss / 1024}} << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kestrow-bench: " << error.what() << '\n';
        return 1;
    }
}
