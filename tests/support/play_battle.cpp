/*
 * Plays a battle to its end through the same taps a player makes, reading the fighters, their
 * points and the marked tiles from the nodes on the stage. Each round clears dialogue, looks for
 * the end of the level or a lesson, lets each living hero act, and then ends the turn. A hero
 * attacks while it can, and steps into line with a foe only when its first attack is not possible.
 * Nothing read from the stage is kept for long, because every deed may change it.
 */
#include "support/play_battle.h"

#include "showdown/rules/action.h"
#include "showdown/rules/directions.h"

#include <algorithm>

namespace kestrow {
namespace {

using showdown::inLine;
using showdown::manhattan;

// Passes of the loop in winBattle, so steps of a lesson count towards it as well as turns.
constexpr int MostRounds = 100;

int lineAttackCost(TestGame& game) {
    return showdown::Costs::lowered(game->context().state).NormalAttackCPCost;
}

const Node& tileAt(TestGame& game, Cell cell) {
    return game->node("Tiles.Tile" + std::to_string(tileIndex(cell)));
}

std::vector<Cell> markedTiles(TestGame& game) {
    return showdown::cellsWhere([&](Cell cell) { return tileAt(game, cell)["Inner"].alpha > 0; });
}

// Nearest first. The sort is stable, so foes at equal distance keep the order of their units.
std::vector<Cell> foesByDistance(TestGame& game, Cell from) {
    std::vector<Cell> foes;
    for (const Fighter& fighter : fighters(game))
        if (fighter.enemy)
            foes.push_back(fighter.cell);
    std::ranges::stable_sort(foes, {}, [from](Cell foe) { return manhattan(from, foe); });
    return foes;
}

// Given foes sorted by distance from the same cell, this is the nearest one in line.
std::optional<Cell> firstInLine(Cell from, const std::vector<Cell>& foes) {
    const auto foe = std::ranges::find_if(foes, [from](Cell cell) { return inLine(from, cell); });
    return foe == foes.end() ? std::nullopt : std::optional(*foe);
}

void cancelAll(TestGame& game) {
    while (game.showing("Cancel"))
        game->tap("Cancel");
}

// True means that an attack was aimed. The failures after the hero is tapped close the open menus
// first, so that the next tap on a tile is not made with a menu in the way.
bool attack(TestGame& game, const Fighter& hero) {
    const std::vector<Cell> foes = foesByDistance(game, hero.cell);
    if (foes.empty())
        return false;
    tapTile(game, hero.cell);
    if (!game.showing("ActionSelectMenu") || !game->node("ActionSelectMenu")["Attack"].visible) {
        cancelAll(game);
        return false;
    }
    game->tap("ActionSelectMenu.Attack");

    // A line attack is preferred and needs a foe in line. Otherwise a target attack goes to the
    // nearest foe, in line or not.
    std::optional<Cell> aim = firstInLine(hero.cell, foes);
    if (aim && game.showing("AttackSelectMenu.Normal")) {
        game->tap("AttackSelectMenu.Normal");
    } else if (game.showing("AttackSelectMenu.Target")) {
        game->tap("AttackSelectMenu.Target");
        aim = foes.front();
    } else {
        cancelAll(game);
        return false;
    }
    tapTile(game, *aim);
    return true;
}

// Only if it leaves the points to attack with. Otherwise they are better saved for a target attack.
bool stepIntoLine(TestGame& game, const Fighter& hero) {
    // At least one point must be left over for the step itself: at a cost of 2, a hero with 2
    // points stays where it is.
    const int cost = lineAttackCost(game);
    if (hero.ap <= cost)
        return false;
    tapTile(game, hero.cell);
    if (!game.showing("ActionSelectMenu"))
        return false;
    game->tap("ActionSelectMenu.Move");
    game->tap("MoveSelectMenu.Normal");
    const std::vector<Cell> foes = foesByDistance(game, hero.cell);
    for (const Cell cell : markedTiles(game)) {
        // Each tile of distance is counted as one point. With 5 points and an attack cost of 2,
        // only marked tiles up to 3 away are considered, and the first with a foe in line is
        // taken.
        if (manhattan(hero.cell, cell) <= hero.ap - cost && firstInLine(cell, foes)) {
            tapTile(game, cell);
            return true;
        }
    }
    cancelAll(game);
    return false;
}

// The node serves only as an identity and is never followed, so a hero that has fallen is simply
// not found.
void playHero(TestGame& game, const Node* node) {
    const auto tryTo = [&](bool (*deed)(TestGame&, const Fighter&)) {
        // Read again before each deed, since the one before may have changed the hero's cell and
        // points or ended the battle.
        const std::vector<Fighter> living = fighters(game);
        const auto hero = std::ranges::find(living, node, &Fighter::node);
        return hero != living.end() && game.showing("EndTurn") && deed(game, *hero);
    };
    // The step is tried only if the first attack fails. After either succeeds, attacks repeat
    // until one cannot be made.
    if (tryTo(attack) || tryTo(stepIntoLine))
        while (tryTo(attack)) {
        }
}

// Where nothing is pointed at, the lesson waits for a tile to teleport to, or for any button of the menu.
void followTutorial(TestGame& game) {
    if (game.showing("TutorialPointer"))
        game->tap("TutorialPointer");
    else if (game.showing("CancelActionMenu"))
        tapTile(game, markedTiles(game).front());
    else
        game->tap("ActionSelectMenu.Cancel");
    game.waitUntil([&] { return !game.showing("BattlePhaseText"); });
    game.seconds(1);
}

} // namespace

GameState withStrongTeam(GameState state) {
    state.CharacterBattleArray.fill(battleRow(9000, 90, 9000));
    return state;
}

// Keys above 100 stand for the random battles: 103 gives BattleStageRandom3, while 7 gives
// BattleStage7.
std::string battleMarker(int key) {
    return key > 100 ? "BattleStageRandom" + std::to_string(key - 100) : "BattleStage" + std::to_string(key);
}

std::vector<Fighter> fighters(TestGame& game) {
    std::vector<Fighter> living;
    for (const NodePtr& unit : game->node("BattleField.Units").children()) {
        const Cell cell{static_cast<int>(unit->x) / TileSize, static_cast<int>(unit->y) / TileSize};
        // A unit may still be among the children without being in play, so an empty health bar, a
        // hidden node or a place off the board rules it out.
        if (!unit->visible || !onBoard(cell) || (*unit)["HealthMeter.Bar"].area.width <= 0)
            continue;
        // The points are not read as a number but counted as the visible parts of the charge
        // meter.
        const auto ap = std::ranges::count_if((*unit)["ChargeMeter"].children(), &Node::visible);
        living.push_back({unit.get(), cell, unit->symbol == "BattleCharacterEnemy", static_cast<int>(ap)});
    }
    return living;
}

void tapTile(TestGame& game, Cell cell) {
    game->tapAt(cornerOf(cell) + Point{40, cell.row == 0 ? 65.0 : 15.0});
}

void tapThroughDialogue(TestGame& game) {
    while (game.showing("DialogueBoxGeneral")) {
        game->frames(4);
        game->tap("DialogueBoxGeneral");
    }
}

void startBattle(TestGame& game, int mostHeroes) {
    const std::string menu = "CharacterCardBattleSelectMenu.";
    while (game.showing("Continue"))
        game->tap("Continue");
    for (;;) {
        if (game.showing(menu + "Select"))
            game->tap(menu + "Select");
        const std::string& capacity = game.text(menu + "TeamCapacity"); // As in "2/5".
        // Equal first and last characters mean a full team, as in "5/5", which holds for single
        // digits. stoi() stops at the slash, so "2/5" counts as 2. The limit is tested after the
        // tap on Select, so even a limit of 0 can leave one hero chosen.
        if (capacity.front() == capacity.back() || std::stoi(capacity) >= mostHeroes ||
            !game.showing(menu + "Right"))
            break;
        game->tap(menu + "Right");
        game.seconds(1.1);
    }
    game->tap(menu + "Start");
    game.waitFor("BattleField");
}

void endTurn(TestGame& game) {
    game->tap("EndTurn");
    game.waitUntil([&] { return !game.showing("BattlePhaseText"); });
    // If the last enemy fell to a trap, the others' turns run out before the victory is declared.
    game.waitUntil([&] {
        return game.showing("EndTurn") || game.showing("DialogueBoxGeneral") || game.showing("LevelOverMenu");
    });
}

void winBattle(TestGame& game) {
    if (game.showing("CharacterCardBattleSelectMenu"))
        startBattle(game);
    for (int round = 0; round < MostRounds; ++round) {
        tapThroughDialogue(game);
        if (game.showing("LevelOverMenu")) {
            game.waitFor("LevelOverMenu.Return");
            return;
        }
        if (game.showing("BattleGameTutorialMenu")) {
            followTutorial(game);
            continue;
        }
        // This list is a snapshot from the start of the turn; playHero looks each hero up again
        // before acting.
        for (const Fighter& fighter : fighters(game))
            if (!fighter.enemy)
                playHero(game, fighter.node);
        // The button may be gone if an attack ended the battle or brought up dialogue, and the
        // next pass deals with that.
        if (game.showing("EndTurn"))
            endTurn(game);
    }
    throw std::runtime_error("the battle does not end");
}

} // namespace kestrow
