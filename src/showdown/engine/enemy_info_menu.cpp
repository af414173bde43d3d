/*
 * Shows one enemy's figures in a single panel that is attached beside the enemy and detached
 * again. The inspected pointer tells both whether the panel is open and for whom, so toggle and
 * close change the two together.
 */
#include "showdown/engine/enemy_info_menu.h"

#include "showdown/engine/stat_texts.h"

namespace kestrow::showdown {
namespace {

constexpr double SideRoom = 10;
constexpr double Gap = 5;

// Tries the left of the tile, then the right, and else centres on the tile's left edge. At x 250 a
// width of 200 leaves 40 to spare, so the panel starts at 50.
double besideX(double x, double width) {
    if (x - width - SideRoom > 0)
        return x - width;
    return x + TileSize + SideRoom + width < StageWidth ? x + TileSize : x - width / 2;
}

double aboveY(double y, double height) {
    if (y - height - Gap > 0)
        return y - height - Gap;
    return y == 0 ? Gap : y - TileSize + Gap;
}

} // namespace

void EnemyInfoMenu::toggle(const Unit& enemy) {
    if (inspected == &enemy) {
        close();
        return;
    }
    inspected = &enemy;
    const Point corner = cornerOf(enemy.cell);
    layer.add(panel.ptr()).moveTo({besideX(corner.x, panel->width()), aboveY(corner.y, panel->height())});
}

void EnemyInfoMenu::close() {
    inspected = nullptr;
    panel->detach();
}

void EnemyInfoMenu::show() const {
    if (!inspected)
        return;
    panel["EnemyLevel"].setText(std::to_string(inspected->CharacterLevel));
    showStats(*panel, *inspected);
    paintStats(*panel, *inspected);
}

} // namespace kestrow::showdown
