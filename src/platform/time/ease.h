#pragma once

namespace kestrow {

enum class Ease { Linear, QuintOut, In, Out, InOut, Back, Hold };

// How far along its way a motion is when the share t of its time has passed.
constexpr double eased(Ease ease, double t) {
    const double rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::QuintOut: return 1 - rest * rest * rest * rest * rest;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - rest * rest;
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::Back: return 1 - rest * rest * (2.7 * rest - 1.7);
    case Ease::Hold: return t < 1 ? 0 : 1;
    }
    return t;
}

} // namespace kestrow
