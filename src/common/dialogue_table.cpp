/*
 * Reads a tab-separated story file into rows of speaker and words, with an optional plan column in
 * front. The first line settles whether the table has two columns or three, and a line that
 * differs ends the load with an exception naming the file and line.
 */
#include "common/dialogue_table.h"

#include "platform/assets.h"

#include <sstream>
#include <stdexcept>

namespace kestrow {
namespace {

// std::getline gives no cell after a final tab, so "Jesse" and a tab would count as one column
// without the correction below. An empty row yields no columns, which the loader rejects.
std::vector<std::string> columnsOf(const std::string& row) {
    std::vector<std::string> columns;
    std::istringstream cells(row);
    for (std::string cell; std::getline(cells, cell, '\t');)
        columns.push_back(cell);
    // A line may end in a blank, which belongs to it, but not in an empty column.
    if (!row.empty() && row.back() == '\t')
        columns.emplace_back();
    return columns;
}

} // namespace

DialogueTable loadDialogueTable(const Assets& assets, const std::string& name) {
    const std::string file = "story/" + name + ".tsv";
    std::istringstream rows(assets.read(file));
    DialogueTable table;
    std::size_t width = 0;
    for (std::string row; std::getline(rows, row);) {
        std::vector<std::string> columns = columnsOf(row);
        const std::string where = file + ", line " + std::to_string(table.size() + 1);
        const std::string has =
            where + " has " + std::to_string(columns.size()) + (columns.size() == 1 ? " column" : " columns");
        if (columns.size() != 2 && columns.size() != 3)
            throw std::runtime_error(has + ", not 2 or 3");
        if (width != 0 && columns.size() != width)
            throw std::runtime_error(has + ", and line 1 " + std::to_string(width));
        width = columns.size();
        // The plan stands first in the file but last in DialogueRow, hence the changed order for
        // three columns.
        if (width == 2)
            table.push_back({std::move(columns[0]), std::move(columns[1])});
        else
            table.push_back({std::move(columns[1]), std::move(columns[2]), std::move(columns[0])});
    }
    return table;
}

std::runtime_error rowFault(const std::string& table, std::size_t row, const std::string& fault) {
    return std::runtime_error(table + ", row " + std::to_string(row) + ": " + fault);
}

} // namespace kestrow
