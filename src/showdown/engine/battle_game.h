#pragma once

#include "common/mode_screen.h"
#include "showdown/ai/character_card_battle_select_menu.h"

namespace kestrow {

namespace showdown {
class BoardView;
class Fight;
struct BattleRecord;
} // namespace showdown

// The Showdown screen. A battle comes in three acts: the team is chosen over the empty board, the fight is
// fought, and the results are paid.
class BattleGame : public ModeScreen {
public:
    explicit BattleGame(Context& context);
    ~BattleGame() override;

    void everyFrame() override;

private:
    void clearLevel() override;
    void onExit() override;

    void StartGame();
    void showNotice(std::size_t page);
    void SetField();

    CharacterCardBattleSelectMenu charactercardbattleselectmenu;
    const showdown::BattleRecord* record = nullptr;
    std::optional<CharacterCardBattleSelectMenu::Team> chosenTeam; // The field is built on the next frame.
    Piece notice;
    Connection noticeHook;
    std::unique_ptr<showdown::BoardView> board;
    std::unique_ptr<showdown::Fight> fight;
};

} // namespace kestrow
