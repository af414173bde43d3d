/*
 * Builds colour matrices for Bitmap::apply.
 */
#include "platform/display/color.h"

namespace kestrow {

// The offset holds middle grey still: 50 gives gain 1.5 and offset -63.75, so 127.5 stays 127.5.
ColorMatrix ColorMatrix::contrast(double amount) {
    const double gain = 1 + amount / 100;
    const double offset = 127.5 * (1 - gain);
    return {{{{gain, 0, 0, offset}, {0, gain, 0, offset}, {0, 0, gain, offset}}}};
}

ColorMatrix ColorMatrix::flat(Color color) {
    const auto channel = [color](unsigned shift) { return static_cast<double>((color >> shift) & 0xFFU); };
    return {{{{0, 0, 0, channel(16)}, {0, 0, 0, channel(8)}, {0, 0, 0, channel(0)}}}};
}

} // namespace kestrow
