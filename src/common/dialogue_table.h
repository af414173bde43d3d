#pragma once

#include <string>
#include <vector>

namespace kestrow {

class Assets;

struct DialogueRow {
    std::string speaker;
    std::string line;
};

using DialogueTable = std::vector<DialogueRow>;

// Reads assets/story/NAME.tsv: on each line the speaker, a tab, and the words.
DialogueTable loadDialogueTable(const Assets& assets, const std::string& name);

} // namespace kestrow
