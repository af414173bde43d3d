#include "common/dialogue_table.h"

#include "platform/assets.h"

#include <sstream>

namespace kestrow {

DialogueTable loadDialogueTable(const Assets& assets, const std::string& name) {
    const std::string file = "story/" + name + ".tsv";
    std::istringstream rows(assets.read(file));
    DialogueTable table;
    for (std::string row; std::getline(rows, row);) {
        const std::size_t tab = row.find('\t');
        if (tab == std::string::npos)
            throw std::runtime_error(file + " has no tab on line " + std::to_string(table.size() + 1));
        table.push_back({row.substr(0, tab), row.substr(tab + 1)});
    }
    return table;
}

} // namespace kestrow
