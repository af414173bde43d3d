/*
 * Moves one figure of a cutscene: it gives the clip its pictures, turns it, walks it and makes it
 * hop. The walk and the hop share the resting height, which a walk shifts and a hop returns to.
 */
#include "story/cutscenes/character_class.h"

#include "platform/display/timeline.h"

#include <algorithm>
#include <array>

namespace kestrow::story {
namespace {

constexpr double HopHeight = 10;
constexpr double HalfHopSeconds = 0.15;

// clang-format off
constexpr std::array<std::string_view, 26> Characters{
    "Austin", "Bart", "Butch", "Devil", "FellowshipAgent", "Guard", "HeadGuard", "Jace", "Jeb", "Jebediah",
    "Jed", "Jesse", "Jim", "John", "MIRApprentice1", "MIRApprentice2", "MIRApprentice3", "MIRApprentice4",
    "Malcolm", "NPC1", "NPC2", "Paxton", "Powell", "Scott", "Tobias", "Trevor"};
// clang-format on

constexpr std::array<std::pair<Facing, std::string_view>, 4> Poses{{
    {Facing::Down, "Body.Down"},
    {Facing::Up, "Body.Up"},
    {Facing::Left, "Body.Left"},
    {Facing::Right, "Body.Right"},
}};

} // namespace

CharacterClass::CharacterClass(Platform& platform, Node& clip)
    : console(platform.console), clip(clip), ground(clip.y), moves(platform.valueTweens) {
    // The clip's name chooses the figure, and a name that is not listed gets the pictures of
    // "NPC1".
    const std::string character = std::ranges::count(Characters, clip.name) > 0 ? clip.name : "NPC1";
    for (const auto& [facing, pose] : Poses)
        clip[pose].setPicture(figureOf(platform.assets, character, facing));
    clip.timeline().stopAt(1);
}

void CharacterClass::face(Facing facing) {
    for (const auto& [posed, pose] : Poses)
        clip[pose].visible = posed == facing;
}

void CharacterClass::walk(double dx, double dy, double seconds, std::function<void()> arrived) {
    // Changes at once, not on arrival: with a ground of 200 and a dy of 30, a hop started on the
    // way already comes down to 230.
    ground += dy;
    clip.timeline().play();
    moves.to(clip, &Node::y, ground, seconds, Ease::Linear);
    // Both moves take the same time, so this one alone reports the arrival. The callback must not
    // be empty, or calling it throws.
    moves.to(clip, &Node::x, clip.x + dx, seconds, Ease::Linear, [this, arrived = std::move(arrived)] {
        clip.timeline().stopAt(1);
        arrived();
    });
}

// Each hop calls leaving, but landing is called just once, in the last one. Two hops take four
// halves of 0.15 seconds, 0.6 in all, and a count below 1 still gives one hop.
void CharacterClass::hop(int times, const std::function<void()>& leaving,
                         const std::function<void()>& landing) {
    leaving();
    // The callbacks arrive by reference and are copied into the lambda, because it runs after this
    // call has returned.
    moves.to(clip, &Node::y, ground - HopHeight, HalfHopSeconds, Ease::Linear, [=, this] {
        console.debug("COMPLETED");
        if (times > 1) {
            moves.to(clip, &Node::y, ground, HalfHopSeconds, Ease::Linear,
                     [=, this] { hop(times - 1, leaving, landing); });
        } else {
            moves.to(clip, &Node::y, ground, HalfHopSeconds, Ease::Linear);
            landing();
        }
    });
}

} // namespace kestrow::story
