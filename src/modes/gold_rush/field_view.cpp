#include "modes/gold_rush/field_view.h"

#include "platform/display/timeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kestrow::gold {
namespace {

constexpr std::array KindNames{"stay", "remove", "gold1", "gold2", "gold3", "sifted"};

// Clear pixels around a drawing, which let its edges be smoothed when it is turned.
constexpr double Margin = 1;
// The earth of a slab ends under the outline, so that it does not show beyond the round corners.
constexpr double EarthInset = 2;

const char* symbolOf(const World::Body& body) {
    switch (body.form) {
    case Form::Wall: return body.width > body.height ? "WallPhys" : "ProspectPost";
    case Form::Plate: return "ProspectPlate";
    case Form::Slab: return "DirtPhys";
    case Form::Ball: return "DirtPhysRad";
    case Form::Nugget: break;
    }
    return body.kind == Kind::Gold1 ? "GoldPhys" : body.kind == Kind::Gold2 ? "GoldPhysMed" : "GoldPhysSmall";
}

// A ball is drawn in three sizes, so that its outline is much the same at every radius.
const char* ballPicture(double across) {
    return across <= 56   ? "gold_rush/dirt#ball56"
           : across <= 76 ? "gold_rush/dirt#ball76"
                          : "gold_rush/dirt#ball100";
}

// Stacked bodies are never quite level. A lean too slight to see is drawn as none, which is crisper and
// cheaper.
double visibleDegrees(const World::Body& body) {
    const double reach = std::max(body.width, body.height) / 2;
    return std::abs(body.degrees()) * std::numbers::pi / 180 * reach < 0.5 ? 0 : body.degrees();
}

} // namespace

FieldView::FieldView(const Assets& assets, Node& parent)
    : assets(assets), bodyLayer(parent, Node::make("Bodies")), dustLayer(parent, Node::make("Dust")) {}

void FieldView::follow(const World& world) {
    std::erase_if(drawings, [&](const auto& entry) {
        return !std::ranges::binary_search(world.bodies(), entry.first, {}, &World::Body::id);
    });
    for (const World::Body& body : world.bodies()) {
        Piece& drawing = drawings[body.id];
        if (!drawing)
            drawing = Piece(*bodyLayer, draw(body));
        drawing->name = KindNames[static_cast<std::size_t>(body.kind)];
        drawing->moveTo(body.centre());
        drawing->rotation = visibleDegrees(body);
    }

    const auto& puffs = dustLayer->children();
    while (!puffs.empty() && !puffs.front()->timeline().playing())
        puffs.front()->detach();
}

void FieldView::raiseDust(Point point) {
    Node& puff = dustLayer->add(assets.make("ProspectDust"));
    puff.moveTo(point);
    puff.timeline().play();
}

// The masks cut nothing off. They have the painter size and join a drawing once, and turn it as one picture.
NodePtr FieldView::draw(const World::Body& body) const {
    NodePtr drawing = assets.make(symbolOf(body));
    const Rect box{-body.width / 2, -body.height / 2, body.width, body.height};
    if (body.form == Form::Wall) {
        (*drawing)["Texture"].area = box;
        (*drawing)["Edge"].area = box;
    } else if (body.form == Form::Ball) {
        drawing->setPicture(assets.picture(ballPicture(body.width)));
        drawing->area = box;
        drawing->mask = box;
    } else if (body.form == Form::Slab) {
        Node& earth = (*drawing)["Texture"];
        earth.area = box.grown(-EarthInset);
        // Each slab is cut from another part of the ground.
        earth.image().scroll = Point{-61, -37} * body.id;
        (*drawing)["Edge"].area = box.grown(Margin);
        drawing->mask = box.grown(Margin);
    }
    return drawing;
}

} // namespace kestrow::gold
