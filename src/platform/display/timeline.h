#pragma once

#include "platform/display/node.h"
#include "platform/time/ease.h"

namespace kestrow {

// A symbol's own animation: key frames for the properties of the clip and of its children.
struct Timeline {
    struct Key {
        int frame = 1;
        double value = 0;
        const Picture* picture = nullptr;
        Ease ease = Ease::Linear; // Of the way to this key.
    };
    struct Track {
        std::string child;                // "" for the clip itself.
        double Look::*property = nullptr; // None on a track of pictures.
        std::vector<Key> keys;
    };

    int frames = 1;
    bool loops = false; // A loop plays from the start; anything else waits for play().
    std::vector<Track> tracks;
};

// Where one clip stands in its timeline. It moves only while the clip is showing. Frames count from 1.
class Playhead {
public:
    Playhead(Node& clip, std::shared_ptr<const Timeline> timeline);
    Playhead(Node& clip, const Playhead& original);

    void play(int fromFrame = 1);
    void stopAt(int atFrame);
    bool playing() const { return isPlaying; }
    int frame() const { return current; }

    void advance();

    // A timeline that does not loop has stopped on its last frame.
    Signal<> finished;

private:
    void pose() const;

    Node& clip;
    std::shared_ptr<const Timeline> timeline;
    int current = 1;
    bool isPlaying;
};

} // namespace kestrow
