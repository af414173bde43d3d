#pragma once

#include "platform/display/node.h"

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>

namespace kestrow {

class Assets;

// Turns the files of assets/symbols/ into clips, which Assets::make() then copies. The README of that folder
// gives the format. Any mistake throws, with the name of the symbol.
class SymbolReader {
public:
    using Clips = std::map<std::string, NodePtr, std::less<>>;

    explicit SymbolReader(const Assets& assets);
    ~SymbolReader();

    void addFile(const std::string& file, const std::string& text);
    Clips build();

private:
    const Node& clipOf(const std::string& symbol);
    NodePtr makeNode(const nlohmann::json& definition);
    void apply(Node& node, const nlohmann::json& definition);
    void applyContent(Node& node, const nlohmann::json& definition) const;
    void applyStyle(TextStyle& style, const nlohmann::json& definition) const;
    std::shared_ptr<const Timeline> makeTimeline(const nlohmann::json& definition) const;

    const Assets& assets;
    std::unique_ptr<nlohmann::json> definitions;
    std::unique_ptr<nlohmann::json> styles;
    std::set<std::string> begun;
    Clips clips;
};

} // namespace kestrow
