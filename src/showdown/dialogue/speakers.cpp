/*
 * Looks up speakers by their exact spelling in the dialogue tables, and stops a table's load at
 * the first row whose speaker is in neither Speakers nor Strangers.
 */
#include "showdown/dialogue/speakers.h"

#include <algorithm>
#include <array>

namespace kestrow::showdown {
namespace {

constexpr std::array<Speaker, 9> Speakers{{
    {"Jesse", "Jesse", 0x191970},
    {"Man in Red", "Devil", 0xB0171F},
    {"Butch", "Butch"},
    {"Drifter", "Nell"},
    {"Guard", "Guard"},
    {"Head Guard", "HeadGuard"},
    {"Hired Gun", "FellowshipAgent"},
    {"John", "John"},
    {"Obediah", "Jebediah"},
}};

constexpr std::array<std::string_view, 2> Strangers{"????", "???"};

} // namespace

// The pointer leads into the constant table, so it stays valid and the caller must not free it.
const Speaker* speakerOf(std::string_view name) {
    const auto* speaker = std::ranges::find(Speakers, name, &Speaker::name);
    return speaker == Speakers.end() ? nullptr : speaker;
}

void checkSpeakers(const DialogueTable& table, const std::string& name) {
    for (std::size_t row = 0; row < table.size(); ++row) {
        const std::string& speaker = table[row].speaker;
        // An empty name fails as well, being in neither list.
        if (!speakerOf(speaker) && std::ranges::find(Strangers, speaker) == Strangers.end())
            throw rowFault(name, row, "no portrait knows the speaker \"" + speaker + "\"");
    }
}

} // namespace kestrow::showdown
