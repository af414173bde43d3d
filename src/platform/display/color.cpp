#include "platform/display/color.h"

namespace kestrow {

ColorMatrix ColorMatrix::contrast(double amount) {
    const double gain = 1 + amount / 100;
    const double offset = 127.5 * (1 - gain);
    return {{{{gain, 0, 0, offset}, {0, gain, 0, offset}, {0, 0, gain, offset}}}};
}

ColorMatrix ColorMatrix::saturation(double amount) {
    const double gain = 1 + amount / 100;
    const double r = 0.299 * (1 - gain);
    const double g = 0.587 * (1 - gain);
    const double b = 0.114 * (1 - gain);
    return {{{{r + gain, g, b, 0}, {r, g + gain, b, 0}, {r, g, b + gain, 0}}}};
}

ColorMatrix ColorMatrix::flat(Color color) {
    const auto channel = [color](unsigned shift) { return static_cast<double>((color >> shift) & 0xFFU); };
    return {{{{0, 0, 0, channel(16)}, {0, 0, 0, channel(8)}, {0, 0, 0, channel(0)}}}};
}

} // namespace kestrow
