/*
 * Plays Signs by comparing sets of cells. The sign on the board and those in the thumbnails are
 * both turned into grid cells, so plain equality finds the right answer, or a wrong one when that
 * is wanted. playSigns repeats this for each round of a level, after a little digging.
 */
#include "support/play_signs.h"

#include "common/block.h"
#include "modes/signs/rules.h"

#include <cmath>

namespace kestrow {
namespace {

constexpr Rect OpenGround{20, 80, 440, 610}; // Between the counts and the button.

// Rounds to the nearest cell, so a slight offset does no harm: at a pitch of 50, (100, 49) gives
// column 2, row 1, where cutting off would give row 0.
Cell cellAt(Point offset, double pitch) {
    return {static_cast<int>(std::lround(offset.x / pitch)), static_cast<int>(std::lround(offset.y / pitch))};
}

} // namespace

Point reachSignCell(TestGame& game, Cell cell) {
    // Worked out afresh at each call, since every drag may move the board.
    const auto middle = [&] {
        return game->node("PictorialGame.Board").toStage()(Block::cornerOf(cell) + Point{50, 50});
    };
    for (int drags = 0; !OpenGround.contains(middle()); ++drags) {
        if (drags == 20)
            throw std::runtime_error("that cell cannot be brought into the open");
        const Point way = OpenGround.centre() - middle();
        // A drag that begins on a block taps it too, so these begin on the counts.
        const Point from = game->node(way.x < 0 ? "TimeRemaining" : "TapsRemaining").stageBounds().centre();
        game.drag(from, from + way);
    }
    return middle();
}

std::set<Cell> buriedSign(TestGame& game) {
    std::set<Cell> sign;
    for (const NodePtr& tile : game->node("PictorialGame.Dig").children())
        if (tile->symbol == "RiverBed_Grnd")
            sign.insert(cellAt(tile->position() - Block::cornerOf({0, 0}), Block::Size));
    return sign;
}

std::set<Cell> thumbnailSign(TestGame& game, int slot) {
    const Node& stage = *game->node("Thumbnail" + std::to_string(slot)).children().back();
    std::set<Cell> sign;
    // The pitch is the square's own width, so the thumbnail's scale drops out and its cells can be
    // compared with those of buriedSign.
    for (const NodePtr& square : stage.children().back()->children())
        if (square->symbol == "SignsInkedCell")
            sign.insert(cellAt(square->position(), square->area.width));
    return sign;
}

void answerSign(TestGame& game, bool right) {
    const std::set<Cell> sign = buriedSign(game);
    // Takes the first slot whose match agrees with `right`. For a wrong answer that is the first
    // sign that differs.
    for (int slot = 1; slot <= 6; ++slot)
        if ((thumbnailSign(game, slot) == sign) == right)
            return game->tap("Thumbnail" + std::to_string(slot));
    throw std::runtime_error("no thumbnail shows the buried sign");
}

void playSigns(TestGame& game, int rightAnswers) {
    for (int round = 0; round < signs::RoundsPerLevel; ++round) {
        game.waitFor("StartPictLevel");
        if (game.showing("TutorialScreen4"))
            game->tap("TutorialScreen4");
        game->tap("StartPictLevel.ClickHere");
        // The answer does not hang on these blocks, as buriedSign finds the riverbed whether it is
        // covered or not.
        for (const Cell cell : {Cell{1, 1}, Cell{2, 2}, Cell{3, 4}}) {
            const Point block = reachSignCell(game, cell);
            game->tapAt(block);
            game->tapAt(block);
        }
        game->tap("InterpretSign");
        // The right answers come first: with `rightAnswers` at 2, rounds 0 and 1 are right and the
        // others wrong.
        answerSign(game, round < rightAnswers);
    }
    game.waitFor("LevelOverMenu.Return");
}

void winSigns(TestGame& game, int /*level*/) {
    playSigns(game, signs::RoundsPerLevel);
}

} // namespace kestrow
