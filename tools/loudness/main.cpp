// Measures how loud a sound is, for the bake and the tests of the sounds:
//
//     sox SOUND -t f32 - | kestrow-loudness RATE CHANNELS
//
// prints, in LUFS, LU and dB true peak:
//
//     integrated -17.2 range 3.1 momentary -12.4 shortterm -15.0 peak -4.3
//
// "momentary" and "shortterm" are the loudest 400 ms and 3 s windows, slid in steps of 10 ms; silence reads
// -70. One channel is measured as the game plays it, on both speakers at full level.
#include "loudness/loudness.h"

#include <array>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3 || std::atof(argv[1]) < 8000 || std::atoi(argv[2]) < 1) {
        std::fputs("usage: sox SOUND -t f32 - | kestrow-loudness RATE CHANNELS\n", stderr);
        return 2;
    }
    const double rate = std::atof(argv[1]);
    const int channels = std::atoi(argv[2]);

    std::vector<float> samples;
    std::array<float, 4096> buffer{};
    for (std::size_t got; (got = std::fread(buffer.data(), sizeof(float), buffer.size(), stdin)) > 0;)
        samples.insert(samples.end(), buffer.begin(), buffer.begin() + static_cast<long>(got));

    const kestrow::loudness::Figures figures = kestrow::loudness::measure(samples, channels, rate);
    std::printf("integrated %.1f range %.1f momentary %.1f shortterm %.1f peak %.1f\n", figures.integrated,
                figures.range, figures.momentary, figures.shortTerm, figures.peak);
    return 0;
}
