/*
 * Steps the game frame by frame, touches its stage and looks up nodes by path. tap finds a node
 * through node, find and findPath, then hands its centre to tapAt as a plain touch, so whatever
 * covers the node takes it. Sounds gather through a hook until they are asked for, and the canvas
 * is made when first needed.
 */
#include "drive/driver.h"

#include "platform/sdl/canvas.h"

#include <utility>

namespace kestrow {
namespace {

constexpr int LastCatchMeStage = 11;

// Searches from the top of the drawing order down. Children are drawn over their parent, so they come first.
const Node* findUnder(const Node& parent, std::string_view word) {
    for (auto child = parent.children().rbegin(); child != parent.children().rend(); ++child) {
        const Node& node = **child;
        if (!node.visible)
            continue;
        if (const Node* deeper = findUnder(node, word))
            return deeper;
        if (node.name == word || node.symbol == word)
            return &node;
    }
    return nullptr;
}

// The topmost node of each word that has the rest of the path under it.
const Node* findPath(const Node& parent, std::string_view path) {
    const std::size_t dot = path.find('.');
    if (dot == std::string_view::npos)
        return path.empty() ? nullptr : findUnder(parent, path);
    const std::string_view word = path.substr(0, dot);
    for (auto child = parent.children().rbegin(); child != parent.children().rend(); ++child) {
        const Node& node = **child;
        if (!node.visible)
            continue;
        // A match uses up one word, and the search goes on below it with the rest; otherwise the
        // whole path is carried down. An empty word is refused, since it would fit any node whose
        // name or symbol is empty.
        const bool matches = !word.empty() && (node.name == word || node.symbol == word);
        if (const Node* found = findPath(node, matches ? path.substr(dot + 1) : path))
            return found;
    }
    return nullptr;
}

} // namespace

// Members are set up in the order the header declares them, so the device exists before the game,
// and the list of sounds before the hook that fills it. Sounds started while the game is being
// built are not recorded.
Driver::Driver(const Assets& assets, const std::filesystem::path& saveFolder, std::uint64_t seed,
               Console console)
    : game({.assets = assets, .device = device, .console = console, .saveFolder = saveFolder, .seed = seed}),
      shared(game.context()),
      soundHook(
          shared.audio.started.connect([this](std::string_view sound) { started.emplace_back(sound); })) {}

// Defined here because deleting the canvas needs its full type, which the header only declares.
Driver::~Driver() = default;

int Driver::frames(int count) {
    int frame = 0;
    // The conditions are tested before a step, so the frame in which the game quits still counts:
    // quitting during the third of 10 gives 3.
    for (; frame < count && !quitting() && !(stop && *stop); ++frame)
        game.step();
    return frame;
}

void Driver::tapAt(Point point) {
    press(point);
    frames(1);
    release(point);
    frames(1);
}

void Driver::tap(std::string_view path) {
    const Point centre = node(path).stageBounds().centre();
    if (!StageArea.contains(centre))
        throw std::runtime_error("the centre of " + std::string(path) + " lies off the stage");
    tapAt(centre);
}

void Driver::enterCatchMe(int stage) {
    // Stages count from 0, so 12 of them are accepted.
    if (stage < 0 || stage > LastCatchMeStage)
        throw std::runtime_error("Catch Me has no stage " + std::to_string(stage));
    game.enterCatchMe(stage);
}

const Node* Driver::find(std::string_view path) const {
    return findPath(shared.stage.root(), path);
}

const Node& Driver::node(std::string_view path) const {
    if (const Node* found = find(path))
        return *found;
    throw std::runtime_error("nothing is showing at " + std::string(path));
}

std::vector<std::string> Driver::sounds() {
    // Leaves an empty list behind, so a sound is reported once.
    return std::exchange(started, {});
}

sdl::Canvas& Driver::canvas() {
    if (!lazyCanvas)
        lazyCanvas = std::make_unique<sdl::Canvas>(shared.assets);
    return *lazyCanvas;
}

void Driver::shot(const std::filesystem::path& file) {
    canvas().paint(shared.stage);
    canvas().savePng(file);
}

} // namespace kestrow
