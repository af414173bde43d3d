/*
 * Plays background tracks in four slots and fades between them. A fade only tweens a channel's
 * volume number; everyFrame() carries it to the playback, so it must be called for the fade to be
 * heard. pause() notes the positions and stops all slots, while ResumeBGM() restarts just the
 * tracks that wantedTracks() picks from the audience and the selection.
 */
#include "shell/music.h"

namespace kestrow {
namespace {

constexpr int ManyLoops = 99;
constexpr double FadeInSeconds = 2.75;
// A slot that has faded out rests just above 0, so that it is stopped only once.
constexpr double RestingVolume = 0.01;

} // namespace

Music::Music(Context& context, std::function<Audience()> audience)
    : context(context), audience(std::move(audience)), fades(context.valueTweens) {
    start(Slot::MainMenu, Track::MainMenu, 0, ManyLoops);
    hookCompletion(Slot::MainMenu);
    // The other slots begin with a stopped playback, so that every slot always has one.
    for (const auto& [slot, track] : {std::pair{Slot::Map, Track::Map},
                                      {Slot::Gameplay, Track::RiverRush},
                                      {Slot::Theme1, Track::Theme1}}) {
        channel(slot).volume = 0;
        start(slot, track, 0, 1);
        channel(slot).playback->stop();
    }
}

void Music::crossFade(Slot from, Slot to, std::string_view track, double fadeOutSeconds) {
    fades.to(channel(from).volume, 0, fadeOutSeconds, Ease::Linear);
    // A fade-out that has only just ended would have the next frame stop the new track.
    channel(to).volume = std::max(channel(to).volume, RestingVolume);
    start(to, track, 0, ManyLoops);
    // If both slots are the same, this replaces the fade-out begun above, and the volume simply
    // goes to 1.
    fades.to(channel(to).volume, 1, FadeInSeconds, Ease::Linear);
}

void Music::everyFrame() {
    for (Channel& each : channels) {
        // An exact test is enough, since a tween that arrives writes its target itself, here 0.
        if (each.volume == 0) {
            each.playback->stop();
            each.volume = RestingVolume;
        }
        each.playback->setVolume(each.volume);
    }
}

void Music::pause() {
    for (Channel& each : channels) {
        each.position = each.playback->position();
        each.playback->stop();
    }
}

void Music::ResumeBGM() {
    for (const auto& [slot, track] : wantedTracks()) {
        // Plays once from where the pause found it; when that ends, PlaybackComplete() starts the
        // track from 0 with many loops.
        start(slot, track, channel(slot).position, 1);
        hookCompletion(slot);
    }
}

// Restarts all the wanted tracks, not only the one that ended, and leaves them without a
// completion hook, as start() drops it.
void Music::PlaybackComplete() {
    context.console.debug("Playback Complete");
    for (const auto& [slot, track] : wantedTracks())
        start(slot, track, 0, ManyLoops);
}

void Music::start(Slot slot, std::string_view track, double position, int loops) {
    Channel& target = channel(slot);
    target.completion.reset();
    target.playback.reset();
    // Begins at the channel's present volume, so a caller that wants another must set it first.
    target.playback = context.audio.startTrack(track, position, loops, target.volume);
}

void Music::hookCompletion(Slot slot) {
    channel(slot).completion = channel(slot).playback->completed.connect([this] { PlaybackComplete(); });
}

std::vector<std::pair<Music::Slot, std::string_view>> Music::wantedTracks() const {
    const Audience shown = audience();
    const LevelSelection& selection = context.selection;
    std::vector<std::pair<Slot, std::string_view>> wanted;
    const auto want = [&](bool condition, Slot slot, std::string_view track) {
        if (condition)
            wanted.emplace_back(slot, track);
    };
    want(shown.map, Slot::Map, Track::Map);
    want(shown.menus, Slot::MainMenu, Track::MainMenu);
    // The four games share one slot. Were two of these values above 0, the later track would stay,
    // as each start() replaces the slot's playback.
    want(selection.StageSelectValue > 0, Slot::Gameplay, Track::RiverRush);
    want(selection.PicStageSelectValue > 0, Slot::Gameplay, Track::Signs);
    want(selection.ProspectorStageSelectValue > 0, Slot::Gameplay, Track::GoldRush);
    want(selection.BattleStageSelectValue > 0, Slot::Gameplay, Track::Showdown);
    return wanted;
}

} // namespace kestrow
