#pragma once

#include "modes/gold_rush/world.h"
#include "platform/assets.h"

#include <map>

namespace kestrow::gold {

// Shows a world: one drawing for each body, named by the body's kind, with the newest on top.
class FieldView {
public:
    FieldView(const Assets& assets, Node& parent);

    // Makes, moves and drops drawings until they are as the bodies are.
    void follow(const World& world);
    // A puff of dust where something has been dug away.
    void raiseDust(Point point);

private:
    NodePtr draw(const World::Body& body) const;

    const Assets& assets;
    Piece bodyLayer;
    Piece dustLayer;
    std::map<int, Piece> drawings; // By the id of the body.
};

} // namespace kestrow::gold
