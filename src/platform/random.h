#pragma once

#include <cstdint>
#include <random>

namespace kestrow {

// The game's one source of chance. The same seed gives the same draws on every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine(seed) {}

    // Uniform in [0, 1).
    double fraction() { return static_cast<double>(engine() >> 11U) * 0x1p-53; }

    // Uniform from low to high, both included.
    int RandomNumber(int low, int high) { return low + static_cast<int>(fraction() * (high - low + 1)); }

private:
    std::mt19937_64 engine;
};

} // namespace kestrow
