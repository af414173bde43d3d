#pragma once

#include "state/context.h"

namespace kestrow {

// The background music: a few slots with one track each, and the fades between them.
class Music {
public:
    enum class Slot { MainMenu, Map, Gameplay, Theme1 };

    // Which screens are shown, and so which tracks belong to this moment.
    struct Audience {
        bool map;
        bool menus;
    };

    // Starts the main menu's track.
    Music(Context& context, std::function<Audience()> audience);

    void crossFade(Slot from, Slot to, std::string_view track, double fadeOutSeconds);
    // Stops what has faded out and hands the volumes to the playbacks.
    void everyFrame();

    void pause();
    void ResumeBGM();

private:
    struct Channel {
        std::shared_ptr<Playback> playback;
        Connection completion;
        double volume = 1;
        double position = 0; // Where the last pause found it.
    };

    Channel& channel(Slot slot) { return channels[static_cast<std::size_t>(slot)]; }
    void start(Slot slot, std::string_view track, double position, int loops);
    void hookCompletion(Slot slot);
    void PlaybackComplete();
    std::vector<std::pair<Slot, std::string_view>> wantedTracks() const;

    Context& context;
    std::function<Audience()> audience;
    std::array<Channel, 4> channels;
    Tweener fades;
};

namespace Track {
inline constexpr std::string_view MainMenu = "KestrowMainMenu";
inline constexpr std::string_view Map = "KestrowMap";
inline constexpr std::string_view RiverRush = "KestrowGame";
inline constexpr std::string_view Signs = "KestrowPictorialGame";
inline constexpr std::string_view GoldRush = "KestrowProspectorGame";
inline constexpr std::string_view Showdown = "KestrowBattleGame";
inline constexpr std::string_view Theme1 = "KestrowTheme1";
} // namespace Track

} // namespace kestrow
