#include "shell/save_notice.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kestrow {
namespace {

std::string_view what(const SaveNotice::Unsaved& unsaved) {
    switch (unsaved.failure) {
    case SaveFile::Failure::DiskFull:
        return unsaved.achievementsOnly ? "The disk is full: your achievements are not saved."
                                        : "The disk is full.";
    case SaveFile::Failure::ReadOnly:
        return unsaved.achievementsOnly ? "The achievements file is read-only." : "The save is read-only.";
    case SaveFile::Failure::Other: break;
    }
    return unsaved.achievementsOnly ? "Your achievements could not be saved."
                                    : "The save could not be written.";
}

// Every flush tries again.
std::string reason(const SaveNotice::Unsaved& unsaved) {
    return std::string(what(unsaved)) + " The game will try again.";
}

// What the player sees of the save, in the player's words, in the order in which the notice names them.
constexpr std::array<std::string_view, 12> Things{
    "your gold", "your diamonds", "River Rush levels", "Signs levels", "Gold Rush levels", "Showdown battles",
    "your team", "tonics",        "upgrades",          "awards",       "the map's notes",  "the story",
};

// What each key of the save holds of them. Several keys may hold one thing. The count of levels played, the
// array that nothing raises, and Catch Me's levels and the River Rush items, to which no marker or control
// leads, hold nothing that the player sees, so the notice does not name them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> Holdings{{
    {"totalgold", "your gold"},
    {"totaldiamonds", "your diamonds"},
    {"leveldiamondarray", "River Rush levels"},
    {"pictorialleveldiamondarray", "Signs levels"},
    {"prospectorleveldiamondarray", "Gold Rush levels"},
    {"battlestoryleveldiamondarray", "Showdown battles"},
    {"battlenormalleveldiamondarray", "Showdown battles"},
    {"characterbattlearray", "your team"},
    {"characterlevelarray", "your team"},
    {"characterunlockedarray", "your team"},
    {"healthitemsarray", "tonics"},
    {"attackitemsarray", "tonics"},
    {"defenseitemsarray", "tonics"},
    {"awardcounterarray", "awards"},
    {"awardcompletionarray", "awards"},
    {"menupromptcount", "the map's notes"},
    {"awardnotificationused", "the map's notes"},
    {"upgradepurchasenotificationused", "the map's notes"},
    {"vantre1storycomplete", "the story"},
}};

// Nothing for a key that holds nothing that the player sees.
std::optional<std::string_view> holding(std::string_view key) {
    const auto* row = std::ranges::find(Holdings, key, &std::pair<std::string_view, std::string_view>::first);
    if (row != Holdings.end())
        return row->second;
    if (key.ends_with("purchased"))
        return "upgrades";
    return std::nullopt;
}

// "a", "a and b", "a, b and c".
std::string listOf(const std::vector<std::string_view>& things) {
    std::string list;
    for (std::size_t i = 0; i < things.size(); ++i)
        list.append(i == 0 ? "" : i + 1 == things.size() ? " and " : ", ").append(things[i]);
    return list;
}

} // namespace

SaveNotice::SaveNotice(Context& context)
    : banner(context, context.assets.make("SaveNotice", "savenotice"), Banner::Place::Middle),
      context(context) {}

// The achievements kept beside the save are progress too, and fail for the same reasons.
std::optional<SaveNotice::Unsaved> SaveNotice::failing() const {
    if (const auto save = context.savedata1.failing())
        return Unsaved{*save, false};
    if (const auto achievements = context.service->failing())
        return Unsaved{*achievements, true};
    return std::nullopt;
}

bool SaveNotice::hasNews() {
    const std::optional<Unsaved> unsaved = failing();
    const std::optional<bool> news = unsaved ? std::optional(unsaved->achievementsOnly) : std::nullopt;
    if (news == told)
        return false;
    told = news;
    Node& sign = banner.node();
    sign["Unsaved"].visible = unsaved.has_value();
    sign["Saved"].visible = !unsaved;
    sign["Title"].setText(unsaved ? "Progress Not Saved" : "Progress Saved");
    sign["Words"].setText(unsaved ? reason(*unsaved) : "Everything is safe on the disk again.");
    return true;
}

DamageNotice::DamageNotice(Context& context, Node& shell)
    : dialog(context.assets.make("DamageNotice", "damagenotice")) {
    hooks += (*dialog)["Panel.GoOn"].released.connect([this] { close(); });
    const std::optional<SaveFile::Damage>& damage = context.savedata1.damage();
    if (!damage)
        return;
    (*dialog)["Panel.Kept"].setText(whatWasKept(*damage));
    (*dialog)["Panel.Where"].setText(whereItLies(*damage));
    shell.add(dialog);
}

void DamageNotice::keepOnTop() {
    if (const Node* shell = dialog->parent(); shell && shell->children().back() != dialog)
        dialog->raiseToTop();
}

std::string DamageNotice::whatWasKept(const SaveFile::Damage& damage) {
    if (damage.newGame)
        return "Nothing in it could be read, so this is a new game.";
    // In the order of the things, gold first, whatever the order of the keys.
    std::vector<std::string_view> lost;
    for (const std::string_view thing : Things)
        if (std::ranges::any_of(damage.lost, [&](const std::string& key) { return holding(key) == thing; }))
            lost.push_back(thing);
    // Where the lost keys were told by the rest, or there were none, the player has lost nothing, unless
    // what was kept may be older than the last play.
    if (lost.empty())
        return damage.mayBeOlder
                   ? "Some of it was damaged. All that could be read is kept, but some of it may "
                     "be older than your last play."
                   : "Some of it was damaged, but all of your progress in it is kept.";
    const std::size_t kept = Things.size() - lost.size();
    if (kept == 0)
        return "None of your progress in it could be read, so it all starts over.";
    return std::string(kept * 2 >= Things.size() ? "Most" : "Some") +
           " of it could still be read: " + std::to_string(kept) + " of the " +
           std::to_string(Things.size()) + " parts of your progress " + (kept == 1 ? "is" : "are") + " kept" +
           (damage.mayBeOlder ? ", though some of what is kept may be older than your last play" : "") +
           ". Starting over: " + listOf(lost) + ".";
}

std::string DamageNotice::whereItLies(const SaveFile::Damage& damage) {
    if (!damage.copy)
        return "The damaged file could not be copied, so it is left as it is, and nothing is saved until it "
               "can be.";
    return "The damaged file is kept as it was found, in " + damage.copy->string();
}

} // namespace kestrow
