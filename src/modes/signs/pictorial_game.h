#pragma once

#include "common/board_pan.h"
#include "common/mode_screen.h"
#include "modes/signs/dig.h"
#include "modes/signs/pictorial_choice_menu.h"

namespace kestrow {

// The screen of Signs. Each of a level's rounds goes from its start panel through the digging to the choice
// menu, which the player opens or the clock forces; the third answer leads to the results.
class PictorialGame : public ModeScreen {
public:
    explicit PictorialGame(Context& context);

    void everyFrame() override;
    void handleDeactivate() override { gameTimer.stop(); }
    void handleActivate() override { runClock(); }

private:
    // All that a round puts on the screen.
    struct Pieces {
        std::optional<signs::Dig> dig;
        Piece timeremaining;
        Piece tapsremaining;
        Piece startpictlevel;
        Piece tutorialscreen4;
        Piece interpretsign;
        Piece timeupnotice;
        std::optional<signs::PictorialChoiceMenu> pictorialchoicemenu;
        std::optional<int> ChoiceMenuLimiter; // Frames since the answer.
        Connections hooks;
    };

    void clearLevel() override;
    void onPause() override { gameTimer.stop(); }
    void onResume() override { runClock(); }

    void LevelStart();
    void RiverGrid();
    void BlockGrid(const signs::SignGrid& grid);
    void StoryProgresser();
    void StartGame();
    void BlockClicked(Cell cell);
    void timeUp();
    void AddPicSelectMenu();
    void takeAnswer(bool right);
    void waitAfterAnswer();
    void RoundOver();

    Piece showPanel(std::string_view symbol, std::string name);
    void showCounts();
    void runClock();
    void stopPlay();

    Node& board;
    int stage = 0;
    int TutorialCount = 0; // Lasts for the whole run.
    signs::Tally tally;
    signs::Round round;
    std::unique_ptr<Pieces> pieces;
    std::optional<BoardPan> pan; // From the first start of play until the player leaves.
    Timer gameTimer;
};

} // namespace kestrow
