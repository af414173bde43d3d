/*
 * Fills the thumbnails of a menu with signs and waits for one press. Each thumbnail's handler
 * already knows whether its sign is the right one; answer then shows the mark, plays the sound and
 * tells the owner, who decides how long the menu stays.
 */
#include "modes/signs/pictorial_choice_menu.h"

#include "platform/display/timeline.h"

namespace kestrow::signs {

PictorialChoiceMenu::PictorialChoiceMenu(Platform& platform, Node& parent, int stage, int picture,
                                         std::function<void(bool right)> onAnswer)
    : platform(platform),
      onAnswer(std::move(onAnswer)),
      menu(parent, platform.assets.make("PictoriallChoiceMenu", "pictorialchoicemenu")) {
    int slot = 0;
    for (const int choice : drawChoices(stage, picture, platform.random)) {
        Node& thumbnail = menu["Thumbnail" + std::to_string(++slot)];
        MenuChoiceDisplay(thumbnail, stage, choice);
        hooks += thumbnail.pressed.connect([this, right = choice == picture] { answer(right); });
    }
}

// The figure is laid from the same grid as the board, so the two cannot disagree.
void PictorialChoiceMenu::MenuChoiceDisplay(Node& thumbnail, int stage, int picture) const {
    // value throws if there is no record, so the choices drawn must all be pictures of this stage.
    const SignGrid grid = PictorialArraySelection(stage, picture).value().grid;
    const Node& field = thumbnail["Field"];
    // Signs of different sizes fill the same field: 120 pixels and a side of 6 give squares of 20.
    const double pitch = field.area.width / grid.side();

    Node& figure = thumbnail.add(Node::make("Stage" + std::to_string(stage)))
                       .add(Node::make("P" + std::to_string(picture)));
    figure.moveTo(field.position());
    for (const Cell cell : grid.cells()) {
        Node& square =
            figure.add(platform.assets.make(grid.riverbed(cell) ? "SignsInkedCell" : "SignsBlankCell"));
        square.moveTo({pitch * cell.column, pitch * cell.row});
        square.area = {0, 0, pitch, pitch};
    }
}

void PictorialChoiceMenu::answer(bool right) {
    // Cleared first, so that a second press cannot answer again. `right` was passed by value and
    // does not depend on the handler that brought it.
    hooks.clear();
    Node& mark = menu[right ? "Right" : "Wrong"];
    mark.visible = true;
    mark.timeline().play();
    platform.audio.play(right ? "SignCorrectSFX" : "SignWrongSFX");
    onAnswer(right);
}

} // namespace kestrow::signs
