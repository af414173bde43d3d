#pragma once

#include "modes/gold_rush/prospector_arrays.h"
#include "platform/random.h"

namespace kestrow::gold {

inline constexpr int NuggetCount = 3;
// The world runs at twice the speed of the clock.
inline constexpr double Timestep = 1.0 / 30;

// Whether a body of that kind is a nugget that lies in its own bin.
bool inOwnBin(Kind kind, Point centre);
// Across the field, the middle of the gap in the shelf through which a nugget falls into its own bin.
double binMouth(Kind nugget);

// The rules of one Gold Rush level, with no display and no clock: the walls and what lies between them, the
// balls that drop in, the dirt that is tapped away and the nuggets that reach their bins.
class Field {
public:
    explicit Field(int level);

    // The field's part of a frame: moves the world on, and tells which nuggets have come into their bins.
    std::vector<Kind> update(double seconds) {
        physics.step(seconds);
        return sift();
    }
    // Whether that took a piece of dirt or a plate away.
    bool dig(Point point);
    // Drops the schedule's next ball, if it has one left.
    void dropDirt(Random& random);

    const World& world() const { return physics; }
    int dropInterval() const { return schedule.interval; }
    bool dropsLeft() const { return DirtDroppedAmount < schedule.chutes.size(); }
    int goldSifted() const { return GoldSifted; }
    int dirtDestroyed() const { return DirtDestroyed; }

private:
    std::vector<Kind> sift();

    World physics;
    ProspectorArrays::DropSchedule schedule;
    std::size_t DirtDroppedAmount = 0;
    int GoldSifted = 0;
    int DirtDestroyed = 0;
};

} // namespace kestrow::gold
