/*
 * Wraps a Box2D world so that the game can work in pixels. add turns a record into an engine body
 * and an entry in list, step moves the engine, and each Body reads its place back through its
 * handle. New ids go to the end, so list stays sorted by id, which FieldView's binary search
 * depends on.
 */
#include "modes/gold_rush/world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <numbers>

namespace kestrow::gold {
namespace {

// Pixels in one metre: a length of 60 pixels is 2 metres to the engine.
constexpr double PIXEL_TO_METRE = 30;
constexpr float GRAVITY_X = 0;
constexpr float GRAVITY_Y = 10;
constexpr int SolverIterations = 5;

float metres(double pixels) {
    return static_cast<float>(pixels / PIXEL_TO_METRE);
}

b2Vec2 metres(Point point) {
    return {metres(point.x), metres(point.y)};
}

// The engine reports by bounding boxes, so each find is held against the shape itself.
struct PointQuery : b2QueryCallback {
    explicit PointQuery(b2Vec2 point) : point(point) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->TestPoint(point))
            found = fixture->GetBody();
        // Returning false ends the query, so the first body that passes the test is kept.
        return found == nullptr;
    }

    b2Vec2 point;
    b2Body* found = nullptr;
};

} // namespace

Point World::Body::centre() const {
    const b2Vec2& position = handle->GetPosition();
    return Point{position.x, position.y} * PIXEL_TO_METRE;
}

double World::Body::degrees() const {
    return handle->GetAngle() * 180 / std::numbers::pi;
}

World::World() : engine(std::make_unique<b2World>(b2Vec2(GRAVITY_X, GRAVITY_Y))) {}

World::~World() = default;

void World::add(const BodyRecord& record) {
    b2BodyDef definition;
    definition.type =
        record.form == Form::Wall || record.form == Form::Plate ? b2_staticBody : b2_dynamicBody;
    definition.position = metres(record.box.centre());
    definition.angle = static_cast<float>(record.angle);

    b2CircleShape circle;
    circle.m_radius = metres(record.box.width / 2);
    b2PolygonShape box;
    // SetAsBox takes half sizes, so a box of 60 by 30 pixels is passed as 1 by 0.5 metres.
    box.SetAsBox(metres(record.box.width / 2), metres(record.box.height / 2));

    b2FixtureDef fixture;
    fixture.shape = record.form == Form::Ball ? static_cast<b2Shape*>(&circle) : &box;
    fixture.density = static_cast<float>(record.material.density);
    fixture.friction = static_cast<float>(record.material.friction);
    fixture.restitution = static_cast<float>(record.material.restitution);

    // Growing the list may move its entries, so a Body pointer or reference from before must not
    // be used after add.
    Body& body = list.emplace_back();
    body.id = made++;
    body.form = record.form;
    body.kind = record.kind;
    body.width = record.box.width;
    body.height = record.box.height;
    body.handle = engine->CreateBody(&definition);
    body.handle->CreateFixture(&fixture);
}

void World::remove(const Body& body) {
    engine->DestroyBody(body.handle);
    // The entry goes last, since the handle and the id are read from it. The caller's reference is
    // no longer good after this.
    list.erase(std::ranges::find(list, body.id, &Body::id));
}

void World::step(double seconds) {
    engine->Step(static_cast<float>(seconds), SolverIterations, SolverIterations);
}

const World::Body* World::bodyAt(Point point) const {
    PointQuery query(metres(point));
    engine->QueryAABB(&query, {query.point, query.point});
    return query.found ? &*std::ranges::find(list, query.found, &Body::handle) : nullptr;
}

} // namespace kestrow::gold
