/*
 * Rounds doubles and prints them without an exponent, whatever the locale.
 */
#include "platform/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kestrow {

int roundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

std::string decimal(double value) {
    // The largest double has 309 digits before the point, so 400 leaves room.
    std::array<char, 400> buffer{};
    // Adding zero turns -0 into 0.
    const auto end = std::to_chars(buffer.begin(), buffer.end(), value + 0.0, std::chars_format::fixed);
    return {buffer.data(), end.ptr};
}

} // namespace kestrow
