/*
 * Runs the battle screen as a chain of states looked at once a frame. LevelStartFlag makes
 * StartGame look up the battle's record and open the team menu, whose callback only stores
 * chosenTeam. A later look finds the team, and SetField turns it into a Fight, which then gets its
 * frames until it is complete and its results are paid. The steps after StartGame rely on a record
 * that is not null.
 */
#include "showdown/engine/battle_game.h"

#include "showdown/engine/fight.h"
#include "showdown/rules/rewards.h"

#include <utility>

namespace kestrow {

using namespace showdown;

namespace {

struct Notice {
    int battle;
    std::size_t page;
    std::string_view symbol;
    const char* name;
};

// These come at every start of their battle, whatever the player's progress.
constexpr std::array<Notice, 4> Notices{{
    {TutorialBattle, 0, "BattleTutorialInfo", "battletutorialinfo"},
    {TutorialBattle, 1, "BattleTutorialInfo2", "battletutorialinfo2"},
    {2, 0, "CharacterUnlockedNotificationMenu", "characterunlockednotificationmenu"},
    {FirstSideBattle, 0, "BattleTutorialInfo3", "battletutorialinfo3"},
}};

void traceField(const Console& console, const BattleRecord& record) {
    for (std::size_t enemy = 0; enemy < record.enemies.size(); ++enemy)
        console.debug("looping");
    std::string blocks;
    for (int row = 0; row < BoardRows; ++row)
        for (int column = 0; column < BoardColumns; ++column)
            blocks += record.blocked({column, row}) ? "1," : "0,";
    // Every cell adds a comma, so the last one is dropped: three cells would read "1,0,0".
    blocks.pop_back();
    console.debug(blocks);
    console.debug("Map Width " + std::to_string(BoardColumns));
    console.debug("Map Height " + std::to_string(BoardRows));
}

} // namespace

BattleGame::BattleGame(Context& context)
    : ModeScreen(context, "BattleGame", "battlegame"),
      charactercardbattleselectmenu(context, [this](const auto& team) { chosenTeam = team; }) {}

// Defaulted here because unique_ptr needs the full BoardView and Fight to delete them, and the
// header only declares both.
BattleGame::~BattleGame() = default;

void BattleGame::everyFrame() {
    if (std::exchange(LevelStartFlag, false))
        StartGame();
    if (chosenTeam)
        SetField();
    if (!fight)
        return;
    fight->everyFrame();
    if (InGame && fight->complete())
        finishLevel(payBattle(context.state, *record, fight->state()));
}

void BattleGame::clearLevel() {
    // The fight holds a reference to the board, so it goes first.
    fight.reset();
    board.reset();
    notice.reset();
    chosenTeam.reset();
    charactercardbattleselectmenu.close();
}

void BattleGame::onExit() {
    context.console.debug("Exited Game");
}

void BattleGame::StartGame() {
    clearLevel();
    LevelSelection& selection = context.selection;
    // Zero stands for no battle chosen; the fallback is written back to the selection.
    if (selection.BattleStageSelectValue == 0) {
        selection.BattleStageSelectValue = FallbackBattle;
        selection.BattleStageSelectType = 0;
    }
    record = BattleArraySelection(selection.BattleStageSelectValue);
    if (!record) {
        ExitGame();
        return;
    }
    context.console.debug("StageValue is " + std::to_string(record->key));

    clip["Town"].visible = record->backdrop == Backdrop::Town;
    clip["Saloon"].visible = record->backdrop == Backdrop::Saloon;
    board = std::make_unique<BoardView>(context.assets, clip["Board"]);
    // Where Jesse fights alone there is no other card to turn to.
    charactercardbattleselectmenu.open(clip["Overlay"], record->teamSize, record->teamSize > 1);
    showNotice(0);
}

// Pages run until no entry matches: in the tutorial battle Continue leads from page 0 to page 1,
// then to page 2, which has no entry, so the notice just goes.
void BattleGame::showNotice(std::size_t page) {
    notice.reset();
    for (const Notice& entry : Notices) {
        if (entry.battle == record->key && entry.page == page) {
            notice = Piece(clip["Overlay"], context.assets.make(entry.symbol, entry.name));
            noticeHook = notice["Continue"].released.connect([this, page] { showNotice(page + 1); });
        }
    }
}

void BattleGame::SetField() {
    fight = std::make_unique<Fight>(context, clip["Board"], *board, *record, *chosenTeam);
    // Fight's constructor reads the team through a span, so it is cleared only afterwards. Left
    // set, it would make everyFrame build the fight again.
    chosenTeam.reset();
    traceField(context.console, *record);
    InGame = true;
}

} // namespace kestrow
