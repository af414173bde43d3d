/*
 * Holds the player's unfinished action as two values, the selected unit and the pending action,
 * and moves them along with the menus. A press on a unit selects it, choose sets the pending
 * action, and a press on a tile or an enemy reaches commit, which resolves it and emits acted. An
 * action is pending only while a unit is selected, and the code dereferences selection on that
 * ground; deselect therefore clears both together.
 */
#include "showdown/engine/player_phase.h"

#include "showdown/rules/reach.h"
#include "showdown/rules/resolution.h"

namespace kestrow::showdown {
namespace {

bool strikesTiles(const Action& action) {
    return action.kind == ActionKind::LineAttack || action.kind == ActionKind::AreaAttack;
}

} // namespace

PlayerPhase::PlayerPhase(Context& context, Battle& battle, Node& menuLayer)
    : context(context),
      battle(battle),
      actionMenus(context, menuLayer),
      enemyinfomenu(context.assets, menuLayer) {
    hooks += actionMenus.asked.connect([this](Menu menu) { openMenu(menu); });
    hooks += actionMenus.chosen.connect([this](Action action) { choose(action); });
    hooks += actionMenus.cancelled.connect([this] { CancelAction(); });
}

void PlayerPhase::pressUnit(Unit& unit) {
    if (!unit.isEnemy())
        PlayerSelectSimple(unit);
    else if (pending && pending->kind == ActionKind::TargetAttack)
        commit(unit.cell);
    else
        EnemySelectSimple(unit);
}

void PlayerPhase::pressTile(Cell cell) {
    // A target attack is aimed by pressing the enemy itself, in pressUnit.
    if (!pending || pending->kind == ActionKind::TargetAttack)
        return;
    if (canAimAt(battle, *selection, *pending, cell)) {
        commit(cell);
    } else if (strikesTiles(*pending)) {
        context.audio.play("NormalAttackSFX");
        // After a stray press the attack stays pending, but enemies take touches again and can be
        // inspected.
        enemiesDeaf = false;
    }
}

void PlayerPhase::standDown() {
    deselect();
    enemyinfomenu.close();
}

void PlayerPhase::show() {
    // A unit can be selected while it teleports, and a trap can be waiting where it arrives.
    if (selection && !selection->CharacterActive)
        deselect();
    if (selection)
        actionMenus.show(*selection, battle.costs);
    enemyinfomenu.show();
}

bool PlayerPhase::takesTouches(const Unit& unit) const {
    // With these, every unit lets the press through to its tile. With a line or area attack only
    // the enemies do, until a stray press.
    if (pending && (pending->kind == ActionKind::Special || pending->kind == ActionKind::Tonic))
        return false;
    return !(enemiesDeaf && unit.isEnemy());
}

void PlayerPhase::PlayerSelectSimple(Unit& unit) {
    if (unit.spent)
        return;
    enemyinfomenu.close();
    if (!selection && !battle.TurnOver && unit.CharacterActive) {
        selection = &unit;
        openMenu(Menu::Action);
    }
    click();
}

void PlayerPhase::EnemySelectSimple(const Unit& enemy) {
    context.console.debug("Enemy Selected");
    if (context.state.purchased(Upgrade::RevealStats))
        enemyinfomenu.toggle(enemy);
}

void PlayerPhase::openMenu(Menu menu) {
    actionMenus.open(menu, *selection);
    click();
}

// The menus hide what the unit may not do, but the first battle's lesson shows every button at one step.
void PlayerPhase::choose(const Action& action) {
    // The refusals return before pending changes, so the menu and the selection stay as they were.
    if (action.kind == ActionKind::Special && !isUnlocked(context.state, *selection, action.slot))
        return;
    if (action.kind == ActionKind::Tonic && action.tonic.stock(context.state) <= 0)
        return;
    if (!battle.costs.allows(*selection, action))
        return;
    pending = action;
    enemiesDeaf = strikesTiles(action);
    actionMenus.openAim(battle, *selection, action);
    click();
}

void PlayerPhase::CancelAction() {
    // Other menus go back to the action menu, without openMenu, which would add a second click.
    if (actionMenus.current() == Menu::Action || actionMenus.current() == Menu::Aim)
        deselect();
    else
        actionMenus.open(Menu::Action, *selection);
    click();
}

void PlayerPhase::commit(Cell cell) {
    // Both must be set here, and are taken before deselect clears them.
    Unit& actor = *selection;
    const Action action = *pending;
    deselect();
    // Only a tonic may leave a unit at -1; anything lower comes from the enemies.
    if (!battle.costs.affords(actor, action))
        context.console.warn(std::string(actor.Name) +
                             " was let pay for an action with points that it lacks");

    // Worked out before resolve, while the actor still stands on the cell it acts from.
    actor.LookDirection = facingAfter(actor, action, cell);
    resolve(battle, actor, action, cell, context.random);
    if (action.kind == ActionKind::Special)
        context.state.raise(Award::SpecialsUsed);
    // choose has let the tonic through only with a stock above zero.
    if (action.kind == ActionKind::Tonic)
        --action.tonic.stock(context.state);
    acted.emit(action);
}

void PlayerPhase::deselect() {
    selection = nullptr;
    pending.reset();
    enemiesDeaf = false;
    actionMenus.close();
}

void PlayerPhase::click() const {
    context.audio.play("Tivv");
}

} // namespace kestrow::showdown
