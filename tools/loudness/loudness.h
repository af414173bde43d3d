#pragma once

// Measures how loud a sound is, as ITU-R BS.1770 and EBU Tech 3342 do: the bake levels the effects by it, and
// the tests hold the sounds and the game's mixes to their levels with it. A sound is measured as the game
// plays it, so one channel counts as the two that the mixer makes of it, each at full level.

#include <vector>

namespace kestrow::loudness {

// In LUFS, LU and dB true peak. "momentary" and "shortTerm" are the loudest 400 ms and 3 s windows, slid in
// steps of 10 ms. Silence reads -70.
struct Figures {
    double integrated;
    double range;
    double momentary;
    double shortTerm;
    double peak;
};

// Samples interleaved, from -1 to 1.
Figures measure(const std::vector<float>& samples, int channels, double rate);

} // namespace kestrow::loudness
