#pragma once

#include "state/game_state.h"
#include "state/save_file.h"

#include <set>
#include <vector>

namespace kestrow {

// Mirrors the game state on disk, one key for each field. Every flush stores all the arrays as they stand. A
// number or a flag is stored as it was when it was last written.
//
// The game leans on both halves. Tonics, recruits and used items reach the disk with no write, by the next
// flush of anyone; and the shell moves the map's prompt step on entering the map without a write, so that a
// restart brings the welcome back to a player who never saw it. A write that a writer forgets is as silent,
// so unwritten() names what would be lost, and the whole game's tests look at it.
class SaveStore {
public:
    // Reads the file at once, and throws if it cannot be read.
    SaveStore(GameState& state, const std::filesystem::path& folder, Console console);

    // Fills the state. A key that is missing or damaged gets its default.
    void load();

    // Takes the present values of these numbers and flags of the state: `write(state.TotalGold)`.
    template <typename... Fields>
    void write(const Fields&... fields) {
        static_assert((std::is_arithmetic_v<Fields> && ...), "arrays need no write");
        (writeField(&fields, sizeof fields), ...);
    }

    // Does nothing before load(). A flush that fails leaves the values in memory, and the next one tries
    // again.
    void flush();
    // What damage that load() found cost, if it found any, so that the player is told before play goes on.
    // Its lost keys are those whose values the keys that were kept do not tell.
    const std::optional<SaveFile::Damage>& damage() const { return file.damageSaid(); }

    // Why the last flush failed; nothing once one has gone through.
    std::optional<SaveFile::Failure> failing() const { return file.failing(); }

    // The keys of the numbers and flags that the state holds otherwise than they were last written, and that
    // a flush would therefore store as they were. Those that a reset keeps in memory alone are not among
    // them.
    std::vector<std::string_view> unwritten() const;

    // Makes it a new game, at the next flush on disk too. The notices already seen and the count of levels
    // played stay in memory, and are stored again only once they are written.
    void reset();

    // The saved fields as the game holds them now, by key, as JSON.
    SaveFile::Rows snapshot() const;

private:
    void writeField(const void* field, std::size_t size);

    GameState& state;
    GameState written; // Only its numbers and flags count.
    std::set<const void*> erased;
    SaveFile file;
    bool loaded = false;
    bool cleared = false;
};

} // namespace kestrow
