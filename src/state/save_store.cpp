#include "state/save_store.h"

#include "state/recruits.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace kestrow {
namespace {

using nlohmann::json;

// What the game can use of a number.
struct Limits {
    double lowest = -LargestNumber;
    double highest = LargestNumber;
};

Limits limitsOf(std::string_view key) {
    if (key == "characterlevelarray")
        return {0, HighestHeroLevel};
    return {};
}

void forEachKey(auto& state, auto&& visit) {
    visit("leveldiamondarray", state.LevelDiamondArray);
    visit("prospectorleveldiamondarray", state.ProspectorLevelDiamondArray);
    visit("pictorialleveldiamondarray", state.PictorialLevelDiamondArray);
    visit("pursuitleveldiamondarray", state.PursuitLevelDiamondArray);
    visit("totaldiamonds", state.TotalDiamonds);
    visit("totalgold", state.TotalGold);
    visit("upgradearray", state.UpgradeArray);
    visit("itemupgradearray", state.ItemUpgradeArray);
    visit("itemusedarray", state.ItemUsedArray);
    visit("itemsarray", state.ItemsArray);
    visit("menupromptcount", state.MenuPromptCount);
    visit("characterbattlearray", state.CharacterBattleArray);
    visit("characterlevelarray", state.CharacterLevelArray);
    visit("characterunlockedarray", state.CharacterUnlockedArray);
    visit("battlestoryleveldiamondarray", state.BattleStoryLevelDiamondArray);
    visit("battlenormalleveldiamondarray", state.BattleNormalLevelDiamondArray);
    visit("healthitemsarray", state.HealthItemsArray);
    visit("attackitemsarray", state.AttackItemsArray);
    visit("defenseitemsarray", state.DefenseItemsArray);
    for (std::size_t upgrade = 0; upgrade < UpgradeCount; ++upgrade)
        visit(UpgradeSaveKeys[upgrade], state.Purchased[upgrade]);
    visit("awardcounterarray", state.AwardCounterArray);
    visit("awardcompletionarray", state.AwardCompletionArray);
    visit("vantre1storycomplete", state.Vantre1StoryComplete);
    visit("awardnotificationused", state.AwardBadgeNotificationUsed);
    visit("upgradepurchasenotificationused", state.UpgradePurchaseNotificationUsed);
    visit("levelsplayed", state.LevelsPlayed);
}

// Tells whether the value has the field's type, shape and length. If not, the field may be half filled.
template <typename Field>
bool decode(const json& value, Field& field, Limits limits) {
    if constexpr (std::is_same_v<Field, bool>) {
        field = value == true;
        return value.is_boolean();
    } else if constexpr (std::is_arithmetic_v<Field>) {
        if (!value.is_number() ||
            !(value.get<double>() >= limits.lowest && value.get<double>() <= limits.highest))
            return false;
        field = static_cast<Field>(value.get<double>());
        return field == value.get<double>();
    } else {
        bool sound = value.is_array() && value.size() == field.size();
        for (std::size_t i = 0; sound && i < field.size(); ++i)
            sound = decode(value[i], field[i], limits);
        return sound;
    }
}

// Only what decode() takes back is written: a number beyond the limits would be refused at the next launch,
// and cost all that the field held.
template <typename Field>
json encode(const Field& field, Limits limits) {
    if constexpr (std::is_same_v<Field, bool>) {
        return field;
    } else if constexpr (std::is_arithmetic_v<Field>) {
        const double number = std::isnan(static_cast<double>(field))
                                  ? 0
                                  : std::clamp<double>(field, limits.lowest, limits.highest);
        return number == std::floor(number) ? json(static_cast<std::int64_t>(number)) : json(number);
    } else {
        json list = json::array();
        for (const auto& element : field)
            list.push_back(encode(element, limits));
        return list;
    }
}

// Whether an upgrade's step comes before another's in the same family.
bool comesBefore(Upgrade earlier, Upgrade later) {
    for (std::optional<Upgrade> step = prerequisiteOf(later); step; step = prerequisiteOf(*step))
        if (*step == earlier)
            return true;
    return false;
}

// The key whose field holds this part of the state: the field itself, or an entry of it.
std::string_view keyHolding(const GameState& state, const void* part) {
    std::string_view holder;
    forEachKey(state, [&](std::string_view key, const auto& field) {
        const auto start = reinterpret_cast<std::uintptr_t>(&field);
        const auto at = reinterpret_cast<std::uintptr_t>(part);
        if (at >= start && at < start + sizeof field)
            holder = key;
    });
    return holder;
}

// Who has joined, as the rest of the save tells it: Jesse from the start, the apprentices once the battle
// after their scene is won or they have gained a level, and each rule's recruits once they hold a level,
// which they have from the day that they join. Where a rule's level is won and its recruits hold none, the
// map has yet to bring them in, and does so. Sets what it can tell, and tells whether that was all of it.
bool tellTeam(GameState& state, const std::function<bool(std::string_view)>& isLost) {
    if (isLost("characterlevelarray"))
        return false;
    const auto kept = [&](LevelId level) { return !isLost(keyHolding(state, &diamondsOn(state, level))); };
    const auto won = [&](LevelId level) { return kept(level) && diamondsOn(state, level) >= 1; };
    const auto holdsALevel = [&](std::size_t hero) { return state.CharacterLevelArray.at(hero) > 0; };
    decltype(GameState::CharacterUnlockedArray) joined{1};
    bool certain = true;
    if (won(ApprenticesJoinBefore) || std::ranges::any_of(Apprentices, holdsALevel)) {
        for (const std::size_t hero : Apprentices)
            joined.at(hero) = 1;
    } else {
        certain = false; // They may have joined in the scene, and not won the battle yet.
    }
    for (const UnlockRule& rule : unlockRules()) {
        const auto levelled = std::ranges::count_if(
            rule.recruits, [&](const Recruit& recruit) { return holdsALevel(recruit.hero); });
        if (!kept(rule.level) || (levelled > 0 && !won(rule.level)) ||
            (levelled > 0 && levelled < std::ssize(rule.recruits))) {
            certain = false;
            continue;
        }
        for (const Recruit& recruit : rule.recruits)
            joined.at(recruit.hero) = levelled > 0 ? 1 : 0;
    }
    state.CharacterUnlockedArray = joined;
    return certain;
}

// Gives the lost keys whose values the kept ones tell by the game's own rules those values, and returns those
// keys, which are not lost after all. Where the default is what a key must have held, it is not lost either.
std::vector<std::string> recover(GameState& state, const std::vector<std::string>& lost) {
    const std::function<bool(std::string_view)> isLost = [&](std::string_view key) {
        return std::ranges::find(lost, key) != lost.end();
    };
    const auto isRecovered = [&](std::string_view key) {
        if (key == "characterunlockedarray")
            return tellTeam(state, isLost);
        // The story is not complete while its last battle lacks the diamonds that complete it. (The map's
        // notes, though shown only once a level is won, stay seen across a data reset, so no level tells
        // them.)
        if (bool& flag = state.*StoryComplete.flag; key == keyHolding(state, &flag)) {
            if (isLost(keyHolding(state, &diamondsOn(state, StoryComplete.level))) ||
                earned(state, StoryComplete))
                return false;
            flag = false;
            return true;
        }
        // A tier was paid when its counter met it, so a counter that is kept tells its tiers.
        if (key == "awardcompletionarray" && !isLost("awardcounterarray")) {
            for (std::size_t award = 0; award < AwardCount; ++award)
                for (std::size_t tier = 0; tier < TierCount; ++tier)
                    state.AwardCompletionArray[award][tier] =
                        state.AwardCounterArray[award] >= AwardCompletionCountNeededArray[award][tier] ? 1
                                                                                                       : 0;
            return true;
        }
        const auto* upgradeKey = std::ranges::find(UpgradeSaveKeys, key);
        if (upgradeKey == UpgradeSaveKeys.end())
            return false;
        // A step was bought if a later one of its family was, and not if an earlier one was not.
        const auto upgrade = static_cast<Upgrade>(upgradeKey - UpgradeSaveKeys.begin());
        bool bought = false;
        bool notBought = false;
        for (std::size_t other = 0; other < UpgradeCount; ++other) {
            const auto step = static_cast<Upgrade>(other);
            if (isLost(UpgradeSaveKeys[other]))
                continue;
            bought = bought || (comesBefore(upgrade, step) && state.purchased(step));
            notBought = notBought || (comesBefore(step, upgrade) && !state.purchased(step));
        }
        if (bought == notBought)
            return false;
        state.purchased(upgrade) = bought;
        return true;
    };
    std::vector<std::string> told;
    for (const std::string& key : lost)
        if (isRecovered(key))
            told.push_back(key);
    return told;
}

} // namespace

SaveStore::SaveStore(GameState& state, const std::filesystem::path& folder, Console console)
    : state(state), file(folder, console) {
    std::vector<std::string> keys;
    forEachKey(state, [&](std::string_view key, const auto&) { keys.emplace_back(key); });
    file.read(keys);
}

// No flush leaves a key without a value, so an empty one or a JSON null is damage like any other.
void SaveStore::load() {
    const SaveFile::Rows& found = file.lastRead();
    std::vector<std::string> damaged;
    std::vector<std::string> missing;
    forEachKey(state, [&](std::string_view key, auto& field) {
        const auto row = found.find(key);
        if (row == found.end()) {
            missing.emplace_back(key);
            return;
        }
        auto value = field;
        if (decode(json::parse(row->second, nullptr, false), value, limitsOf(key)))
            field = value;
        else
            damaged.emplace_back(key);
    });
    std::vector<std::string> lost = damaged;
    if (file.lostWhatIsMissing())
        lost.insert(lost.end(), missing.begin(), missing.end());
    const std::vector<std::string> told = recover(state, lost);
    const auto untold = [&](std::vector<std::string> keys) {
        std::erase_if(keys, [&](const std::string& key) { return std::ranges::count(told, key) > 0; });
        return keys;
    };
    file.sayDamage(untold(damaged), untold(missing), told);
    written = state;
    loaded = true;
}

void SaveStore::writeField(const void* field, std::size_t size) {
    const std::size_t offset =
        reinterpret_cast<std::uintptr_t>(field) - reinterpret_cast<std::uintptr_t>(&state);
    if (offset >= sizeof state)
        throw std::logic_error("only fields of the game state can be written to the save");
    void* copy = reinterpret_cast<char*>(&written) + offset;
    std::memcpy(copy, field, size);
    erased.erase(copy);
}

void SaveStore::flush() {
    if (!loaded)
        return;
    SaveFile::Rows rows = snapshot();
    forEachKey(written, [&]<typename Field>(std::string_view key, const Field& field) {
        if (erased.contains(&field))
            rows.erase(std::string(key));
        else if (std::is_arithmetic_v<Field>)
            rows[std::string(key)] = encode(field, limitsOf(key)).dump();
    });
    if (file.write(rows, cleared))
        cleared = false;
}

std::vector<std::string_view> SaveStore::unwritten() const {
    std::vector<std::string_view> keys;
    if (!loaded)
        return keys;
    const SaveFile::Rows now = snapshot();
    forEachKey(written, [&]<typename Field>(std::string_view key, const Field& field) {
        if (std::is_arithmetic_v<Field> && !erased.contains(&field) &&
            now.at(std::string(key)) != encode(field, limitsOf(key)).dump())
            keys.push_back(key);
    });
    return keys;
}

void SaveStore::reset() {
    written = {};
    erased = {&written.AwardBadgeNotificationUsed, &written.UpgradePurchaseNotificationUsed,
              &written.LevelsPlayed};
    cleared = true;
    state = {.LevelsPlayed = state.LevelsPlayed,
             .AwardBadgeNotificationUsed = state.AwardBadgeNotificationUsed,
             .UpgradePurchaseNotificationUsed = state.UpgradePurchaseNotificationUsed};
}

SaveFile::Rows SaveStore::snapshot() const {
    SaveFile::Rows rows;
    forEachKey(state, [&](std::string_view key, const auto& field) {
        rows.emplace(key, encode(field, limitsOf(key)).dump());
    });
    return rows;
}

} // namespace kestrow
