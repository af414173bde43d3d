#pragma once

#include "platform/display/geometry.h"

#include <memory>
#include <vector>

class b2Body;
class b2World;

namespace kestrow::gold {

// What a body is to the rules. The nuggets run from the biggest to the smallest.
enum class Kind { Stay, Remove, Gold1, Gold2, Gold3, Sifted };

// What a body is made as. Walls and plates stand still, the rest falls, and only a ball is round.
enum class Form { Wall, Plate, Slab, Nugget, Ball };

struct Material {
    double density = 1;
    double friction = 0.4;
    double restitution = 0.05;
};

struct BodyRecord {
    Form form;
    Kind kind;
    Rect box; // Before it is turned.
    Material material = {};
    double angle = 0; // Radians, clockwise.
};

// The rigid bodies of one level. It speaks in stage pixels, and is all that knows of Box2D and its metres.
class World {
public:
    class Body {
    public:
        Point centre() const;
        double degrees() const;

        int id; // Counts up from 0 in the order of making.
        Form form;
        Kind kind;
        double width;
        double height;

    private:
        friend class World;
        b2Body* handle = nullptr;
    };

    World();
    ~World();

    void add(const BodyRecord& record);
    // Wakes whatever touched it.
    void remove(const Body& body);
    void step(double seconds);

    // The first body that the engine finds at that point, if any.
    const Body* bodyAt(Point point) const;

    // From the oldest to the newest.
    const std::vector<Body>& bodies() const { return list; }
    std::vector<Body>& bodies() { return list; }

private:
    std::unique_ptr<b2World> engine;
    std::vector<Body> list;
    int made = 0;
};

} // namespace kestrow::gold
