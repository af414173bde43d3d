#include "shell/save_notice.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kestrow {
namespace {

std::string_view reason(SaveFile::Failure failure) {
    switch (failure) {
    case SaveFile::Failure::DiskFull: return "The disk is full. The game will try again.";
    case SaveFile::Failure::ReadOnly: return "The save is read-only. The game will try again.";
    case SaveFile::Failure::Other: break;
    }
    return "The save could not be written. The game will try again.";
}

// What each key of the save holds, in the player's words. Several keys may hold one thing.
constexpr std::array<std::pair<std::string_view, std::string_view>, 25> Holdings{{
    {"totalgold", "your gold"},
    {"totaldiamonds", "your diamonds"},
    {"leveldiamondarray", "River Rush levels"},
    {"pictorialleveldiamondarray", "Signs levels"},
    {"prospectorleveldiamondarray", "Gold Rush levels"},
    {"pursuitleveldiamondarray", "Catch Me levels"},
    {"battlestoryleveldiamondarray", "Showdown battles"},
    {"battlenormalleveldiamondarray", "Showdown battles"},
    {"characterbattlearray", "your team"},
    {"characterlevelarray", "your team"},
    {"characterunlockedarray", "your team"},
    {"healthitemsarray", "tonics"},
    {"attackitemsarray", "tonics"},
    {"defenseitemsarray", "tonics"},
    {"itemsarray", "River Rush items"},
    {"itemusedarray", "River Rush items"},
    {"itemupgradearray", "River Rush items"},
    {"upgradearray", "upgrades"},
    {"awardcounterarray", "awards"},
    {"awardcompletionarray", "awards"},
    {"awardnotificationused", "awards"},
    {"menupromptcount", "the map's notes"},
    {"upgradepurchasenotificationused", "the store's notes"},
    {"vantre1storycomplete", "the story"},
    {"levelsplayed", "the count of levels played"},
}};

std::string_view holding(std::string_view key) {
    const auto* row = std::ranges::find(Holdings, key, &std::pair<std::string_view, std::string_view>::first);
    if (row != Holdings.end())
        return row->second;
    return key.ends_with("purchased") ? "upgrades" : "other entries";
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
std::optional<SaveFile::Failure> SaveNotice::failing() const {
    if (const auto save = context.savedata1.failing())
        return save;
    return context.service->failing();
}

bool SaveNotice::hasNews() {
    const std::optional<SaveFile::Failure> failure = failing();
    if (failure.has_value() == unsaved)
        return false;
    unsaved = failure.has_value();
    Node& sign = banner.node();
    sign["Unsaved"].visible = unsaved;
    sign["Saved"].visible = !unsaved;
    sign["Title"].setText(unsaved ? "Progress Not Saved" : "Progress Saved");
    sign["Words"].setText(unsaved ? reason(*failure) : "Everything is safe on the disk again.");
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
    if (damage.lost.empty())
        return "All of it could still be read, and all of it is kept.";
    const std::size_t keys = SaveStore::keyCount();
    const std::size_t kept = keys - std::min(keys, damage.lost.size());
    if (kept == 0)
        return "None of your progress in it could be read, so it all starts over.";
    // In the order of the table, gold first, whatever the order of the keys.
    std::vector<std::string_view> lost;
    for (const std::string& key : damage.lost)
        lost.push_back(holding(key));
    const auto rank = [](std::string_view thing) {
        return std::ranges::find(Holdings, thing, &std::pair<std::string_view, std::string_view>::second) -
               Holdings.begin();
    };
    std::ranges::sort(lost, {}, rank);
    lost.erase(std::unique(lost.begin(), lost.end()), lost.end());
    return std::string(kept * 2 >= keys ? "Most" : "Some") +
           " of it could still be read, and is kept: " + std::to_string(kept) + " of its " +
           std::to_string(keys) + " entries. These start over: " + listOf(lost) + ".";
}

std::string DamageNotice::whereItLies(const SaveFile::Damage& damage) {
    if (!damage.copy)
        return "The damaged file could not be copied, so it is left as it is, and nothing is saved until it "
               "can be.";
    return "The damaged file is kept as it was found, in " + damage.copy->string();
}

} // namespace kestrow
