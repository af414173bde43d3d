/*
 * Reads a track through vorbisfile, turning its seconds and samples into the milliseconds and
 * stereo pairs that the outputs use.
 */
#include "platform/audio/vorbis_stream.h"

#include <algorithm>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace kestrow {

VorbisStream::VorbisStream(const std::filesystem::path& file) : vorbis(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(file.c_str(), vorbis.get()) != 0)
        throw std::runtime_error("damaged track " + file.string());
}

VorbisStream::~VorbisStream() {
    ov_clear(vorbis.get());
}

double VorbisStream::length() const {
    return 1000 * ov_time_total(vorbis.get(), -1);
}

double VorbisStream::position() const {
    return 1000 * ov_time_tell(vorbis.get());
}

void VorbisStream::seek(double position) {
    const auto sample = static_cast<ogg_int64_t>(position * SampleRate / 1000);
    // ov_pcm_seek refuses a place outside the track and would leave the stream where it was, so
    // the target is clamped to its ends.
    ov_pcm_seek(vorbis.get(), std::clamp<ogg_int64_t>(sample, 0, ov_pcm_total(vorbis.get(), -1)));
}

std::size_t VorbisStream::read(std::span<StereoSample> buffer) {
    // A mono track gives its one channel to both sides.
    const int right = ov_info(vorbis.get(), -1)->channels > 1 ? 1 : 0;
    std::size_t filled = 0;
    // One call may decode less than was asked, hence the loop. A short result therefore means the
    // end of the track or a decoding error.
    while (filled < buffer.size()) {
        float** channels = nullptr;
        const long count =
            ov_read_float(vorbis.get(), &channels, static_cast<int>(buffer.size() - filled), nullptr);
        if (count <= 0)
            break;
        for (long i = 0; i < count; ++i)
            buffer[filled++] = {channels[0][i], channels[right][i]};
    }
    return filled;
}

} // namespace kestrow
