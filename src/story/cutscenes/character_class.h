#pragma once

#include "common/cast.h"
#include "platform/platform.h"

namespace kestrow::story {

// A figure in a scene: it turns, walks and hops. The instance name of its clip says which character it is.
class CharacterClass {
public:
    CharacterClass(Platform& platform, Node& clip);

    void face(Facing facing);
    void walk(double dx, double dy, double seconds, std::function<void()> arrived);
    // `leaving` runs as each hop starts, `landing` as the last one begins to fall.
    void hop(int times, const std::function<void()>& leaving, const std::function<void()>& landing);

private:
    const Console& console;
    Node& clip;
    double ground; // Its y when at rest, so that a move begun in mid-hop still ends on its feet.
    Tweener moves;
};

} // namespace kestrow::story
