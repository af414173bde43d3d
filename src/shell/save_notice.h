#pragma once

#include "shell/banner.h"

namespace kestrow {

// Tells the player on the stage that progress could not be saved, and why where a few words can say it: once
// for each run of flushes that fail, and once more when a flush goes through again. The achievements that the
// game service keeps beside the save count as progress too. It hangs lower than the corner banners, so that
// it is seen beside them, and play goes on under it. Every flush tries again.
class SaveNotice {
public:
    explicit SaveNotice(Context& context);

    // What of the progress is not on the disk, and why.
    struct Unsaved {
        SaveFile::Failure failure;
        bool achievementsOnly; // The save itself went through.
    };

    // Tells whether the flushes since the last frame have news, and makes the banner say it: that progress
    // is not saved, that the save failed where only the achievements had, or the other way round, or that
    // all is saved again.
    bool hasNews();
    // The save's failure before the achievements'; nothing once all of it is on the disk.
    std::optional<Unsaved> failing() const;

    Banner banner;

private:
    Context& context;
    std::optional<bool> told; // While progress is not saved: whether the sign told of the achievements alone.
};

// Tells the player, over the main menu and before anything there can be touched, that the save was found
// damaged: what of it could still be read and is kept, what starts over, and where the file as found lies.
class DamageNotice {
public:
    // Comes up on `shell` at once if the save's load found damage.
    DamageNotice(Context& context, Node& shell);

    bool shown() const { return dialog->attached(); }
    void close() { dialog->detach(); }
    // Whatever comes up while it is shown, a banner or the offer to sign in, goes under it.
    void keepOnTop();

    // What the notice says of the damage, and of where the file as found lies.
    static std::string whatWasKept(const SaveFile::Damage& damage);
    static std::string whereItLies(const SaveFile::Damage& damage);

private:
    NodePtr dialog;
    Connections hooks;
};

} // namespace kestrow
