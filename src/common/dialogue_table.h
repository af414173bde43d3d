#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrow {

class Assets;

struct DialogueRow {
    std::string speaker;
    std::string line;
    // Where a story's plan shows the row: the segment of a battle's talk ("opening", "turn 2", "victory",
    // "defeat"), or the value of a scene's counter at which it comes ("14"). Empty in a table without a plan.
    std::string when = {};
};

using DialogueTable = std::vector<DialogueRow>;

// Reads assets/story/NAME.tsv: on each line the speaker, a tab, and the words. A story's table puts its plan
// first, and a tab: each line then has three columns.
DialogueTable loadDialogueTable(const Assets& assets, const std::string& name);

// A fault in a table, named by the table and the row that holds it: "battle02, row 3: ...".
std::runtime_error rowFault(const std::string& table, std::size_t row, const std::string& fault);

} // namespace kestrow
