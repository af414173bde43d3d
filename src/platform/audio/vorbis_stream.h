#pragma once

#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace kestrow {

// Every baked sound has this rate, and everything is mixed in stereo.
inline constexpr int SampleRate = 44100;

struct StereoSample {
    float left = 0;
    float right = 0;
};

// Decodes a track piece by piece, so that starting one costs next to nothing. Times are in milliseconds.
class VorbisStream {
public:
    explicit VorbisStream(const std::filesystem::path& file);
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    double length() const;
    double position() const;
    void seek(double position);
    // Fills as much of the buffer as the track has left, and tells how much that was.
    std::size_t read(std::span<StereoSample> buffer);

private:
    std::unique_ptr<OggVorbis_File> vorbis;
};

} // namespace kestrow
