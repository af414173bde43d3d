/*
 * Parses JSON definitions of symbols and builds a tree of nodes from each. Files are only stored
 * when added; build() then makes the clips, so a symbol may use one from a file added later. A
 * symbol used inside another is built on demand by clipOf(), kept in clips, and cloned where it is
 * used. apply() lays a definition over a node, be it new, cloned or reached through "set", and an
 * absent key leaves the node as it was. Errors travel up as exceptions and gather the names of the
 * symbols around them.
 */
#include "platform/display/symbol_reader.h"

#include "platform/assets.h"
#include "platform/display/timeline.h"

#include <nlohmann/json.hpp>

namespace kestrow {
namespace {

using nlohmann::json;

// A word outside the list throws, so a typo cannot pass as a default. Callers name Value because
// it cannot be deduced from nested braces.
template <typename Value>
Value choose(const std::string& word, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    for (const auto& [name, value] : choices)
        if (name == word)
            return value;
    throw std::runtime_error("unknown word \"" + word + "\"");
}

// An absent key leaves the value alone, which is how a clone keeps what its symbol set and a text
// keeps what its style set.
template <typename Value>
void take(const json& definition, const char* key, Value& value) {
    if (const auto entry = definition.find(key); entry != definition.end())
        entry->get_to(value);
}

// One list serves nodes and styles alike. A new key that apply() or applyStyle() reads has to be
// added here too, or each definition that uses it is refused.
void checkKeys(const json& definition) {
    static constexpr std::string_view Known[] = {
        "name",    "symbol", "children",     "set",     "timeline", "x",         "y",      "scale",
        "scaleX",  "scaleY", "rotation",     "alpha",   "visible",  "touchable", "button", "mask",
        "tint",    "size",   "anchor",       "picture", "slice",    "repeat",    "fill",   "opacity",
        "stroke",  "width",  "dash",         "text",    "style",    "fontSize",  "bold",   "color",
        "outline", "align",  "outlineColor", "valign",  "leading"};
    for (const auto& entry : definition.items())
        if (std::ranges::find(Known, entry.key()) == std::end(Known))
            throw std::runtime_error("unknown key \"" + entry.key() + "\"");
}

Color toColor(const std::string& word) {
    // "#0000FF" has seven characters and gives 255; other words must be in the palette below.
    if (word.size() == 7 && word[0] == '#')
        return static_cast<Color>(std::stoul(word.substr(1), nullptr, 16));
    return choose<Color>(word, {{"ink", 0x2E1A12},
                                {"paper", 0xF8E9C4},
                                {"sand", 0xEEC488},
                                {"wood", 0x7A4526},
                                {"rust", 0xA8482F},
                                {"sage", 0x5F8A4A},
                                {"water", 0x2F8FA3},
                                {"gold", 0xF4C542},
                                {"diamond", 0x7FDCF0},
                                {"white", 0xFFFFFF}});
}

Point toPoint(const json& pair) {
    return {pair.at(0), pair.at(1)};
}

Ease toEase(const std::string& word) {
    return choose<Ease>(word, {{"linear", Ease::Linear},
                               {"quint", Ease::QuintOut},
                               {"in", Ease::In},
                               {"out", Ease::Out},
                               {"inout", Ease::InOut},
                               {"back", Ease::Back},
                               {"hold", Ease::Hold}});
}

void applyStroke(Node& node, const json& definition) {
    Stroke stroke{{}, definition.at("width"), toColor(definition.at("color"))};
    if (definition.contains("dash")) {
        stroke.dash = definition["dash"].at(0);
        stroke.gap = definition["dash"].at(1);
    }
    // Starts from nothing, so that the bounds of a cloned symbol's earlier content do not linger.
    // Each point then adds an empty rectangle grown by half the width plus 1, which is 3 for a
    // width of 4.
    node.area = {};
    for (const json& pair : definition["stroke"]) {
        const Point point = stroke.points.emplace_back(toPoint(pair));
        node.area = node.area.united(Rect{point.x, point.y, 0, 0}.grown(stroke.width / 2 + 1));
    }
    node.content = std::move(stroke);
    // Runs after apply() has read "touchable", so this wins over that key in the same definition.
    // A later "set" from outside can still turn it on.
    node.touchable = false;
}

// A new size keeps the anchor of the old one unless the definition names another.
void applyArea(Node& node, const json& definition) {
    Point anchor;
    // The anchor is a fraction of the size and is stored nowhere, so it is worked back from the
    // area: {-100, -50, 200, 100} gives 100 / 200 = 0.5 and 50 / 100 = 0.5. An empty area has none
    // to give.
    if (!node.area.empty())
        anchor = {-node.area.x / node.area.width, -node.area.y / node.area.height};
    if (definition.contains("anchor"))
        anchor = toPoint(definition["anchor"]);
    Point size{node.area.width, node.area.height};
    if (definition.contains("size"))
        size = toPoint(definition["size"]);
    // Size 80 by 40 with anchor 0.5, 1 gives {-40, -40, 80, 40}: the node's origin lies halfway
    // across and at the far end of the height.
    node.area = {-anchor.x * size.x, -anchor.y * size.y, size.x, size.y};
}

} // namespace

SymbolReader::SymbolReader(const Assets& assets)
    : assets(assets), definitions(std::make_unique<json>()), styles(std::make_unique<json>()) {}

// Defined here because the header only declares json, and a unique_ptr needs the whole type to
// delete it.
SymbolReader::~SymbolReader() = default;

void SymbolReader::addFile(const std::string& file, const std::string& text) {
    try {
        // The last argument lets the files contain comments. The one before makes a syntax error
        // throw.
        json entries = json::parse(text, nullptr, true, true);
        for (auto& [name, definition] : entries.get_ref<json::object_t&>()) {
            const bool isStyle = name.starts_with("style:");
            // Styles lose their prefix and live in a map of their own, so "style:title" is kept as
            // "title" and does not clash with a symbol called title.
            json& slot = isStyle ? (*styles)[name.substr(name.find(':') + 1)] : (*definitions)[name];
            // Indexing creates a null entry for a new name, so anything else there came from an
            // earlier definition, perhaps in another file.
            if (!slot.is_null())
                throw std::runtime_error(name + " is defined twice");
            slot = std::move(definition);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
}

// Call it once, after the last addFile(). The clips are moved out while begun keeps their names,
// so the reader is spent afterwards.
SymbolReader::Clips SymbolReader::build() {
    for (const auto& entry : definitions->items())
        clipOf(entry.key());
    return std::move(clips);
}

const Node& SymbolReader::clipOf(const std::string& symbol) {
    if (const auto built = clips.find(symbol); built != clips.end())
        return *built->second;
    if (!definitions->contains(symbol))
        throw std::runtime_error("missing symbol " + symbol);
    // A name that has begun but is not yet in clips is still being built further up the call
    // stack. If A holds B and B holds A, the second clipOf("A") ends here instead of recursing
    // forever.
    if (!begun.insert(symbol).second)
        throw std::runtime_error(symbol + " contains itself");
    try {
        NodePtr clip = makeNode((*definitions)[symbol]);
        clip->symbol = symbol;
        // Stored only when complete, so a clip found in the map is ready to clone.
        return *(clips[symbol] = std::move(clip));
    } catch (const std::exception& error) {
        // Each level adds its name, so the loop above reads "symbol A: symbol B: A contains
        // itself".
        throw std::runtime_error("symbol " + symbol + ": " + error.what());
    }
}

NodePtr SymbolReader::makeNode(const json& definition) {
    // Works on a clone, so the changes made by this definition do not reach the shared clip.
    NodePtr node = definition.contains("symbol") ? clipOf(definition["symbol"]).clone() : Node::make();
    apply(*node, definition);
    return node;
}

void SymbolReader::apply(Node& node, const json& definition) {
    checkKeys(definition);
    take(definition, "name", node.name);
    take(definition, "x", node.x);
    take(definition, "y", node.y);
    // "scale" sets both axes first and the single axes override it: scale 2 with scaleX 3 gives 3
    // across and 2 down.
    take(definition, "scale", node.scaleX);
    take(definition, "scale", node.scaleY);
    take(definition, "scaleX", node.scaleX);
    take(definition, "scaleY", node.scaleY);
    take(definition, "rotation", node.rotation);
    take(definition, "alpha", node.alpha);
    take(definition, "visible", node.visible);
    take(definition, "touchable", node.touchable);
    take(definition, "button", node.button);
    if (const auto mask = definition.find("mask"); mask != definition.end())
        node.mask = Rect{mask->at(0), mask->at(1), mask->at(2), mask->at(3)};
    if (definition.contains("tint"))
        node.tint = toColor(definition["tint"]);
    applyContent(node, definition);

    if (definition.contains("children"))
        for (const json& child : definition["children"])
            node.add(makeNode(child));
    // Comes after the children, so that a change can also reach one that this definition has just
    // added. Each change is a full definition, and may hold a "set" of its own.
    if (definition.contains("set"))
        for (const auto& change : definition["set"].items())
            apply(node[change.key()], change.value());
    // Last, because the tracks may name children, which must exist by the time a Playhead poses
    // them.
    if (definition.contains("timeline"))
        node.setTimeline(makeTimeline(definition["timeline"]));
}

void SymbolReader::applyContent(Node& node, const json& definition) const {
    if (definition.contains("picture"))
        node.setPicture(assets.picture(definition["picture"].get<std::string>()));
    if (definition.contains("slice")) {
        node.image().fit = Image::Fit::Slice;
        node.image().border = definition["slice"];
    }
    // Read after "slice", so a definition with both ends up repeating.
    if (definition.value("repeat", false))
        node.image().fit = Image::Fit::Repeat;
    if (definition.contains("fill"))
        node.content = Fill{toColor(definition["fill"]), definition.value("opacity", 1.0)};
    if (definition.contains("stroke"))
        applyStroke(node, definition);
    if (definition.contains("text")) {
        // Only a node without content gets a fresh Text. One that was cloned with a text keeps its
        // Text, and with it the style.
        if (std::holds_alternative<std::monostate>(node.content))
            node.content = Text{};
        node.setText(definition["text"].get<std::string>());
    }
    // Asks for the content and not for the "text" key, so that a "set" can change just the colour
    // or size of an inherited text.
    if (std::holds_alternative<Text>(node.content))
        applyStyle(node.textStyle(), definition);
    // Must follow the content, since a stroke computes an area that an explicit size or anchor
    // then adjusts.
    if (definition.contains("size") || definition.contains("anchor"))
        applyArea(node, definition);
    if (!std::holds_alternative<std::monostate>(node.content) && node.area.empty())
        throw std::runtime_error(node.describe() + " needs a size");
}

void SymbolReader::applyStyle(TextStyle& style, const json& definition) const {
    if (definition.contains("style")) {
        const std::string name = definition["style"];
        if (!styles->contains(name))
            throw std::runtime_error("missing style " + name);
        checkKeys(styles->at(name));
        // The named style goes first and the definition's own keys after it: a style with fontSize
        // 30 under a definition with 24 gives 24. A style may build on another in the same way.
        applyStyle(style, styles->at(name));
    }
    take(definition, "fontSize", style.size);
    take(definition, "bold", style.bold);
    take(definition, "outline", style.outline);
    take(definition, "leading", style.leading);
    if (definition.contains("color"))
        style.color = toColor(definition["color"]);
    if (definition.contains("outlineColor"))
        style.outlineColor = toColor(definition["outlineColor"]);
    if (definition.contains("align"))
        style.align = choose<Align>(
            definition["align"], {{"left", Align::Start}, {"centre", Align::Centre}, {"right", Align::End}});
    if (definition.contains("valign"))
        style.valign = choose<Align>(
            definition["valign"], {{"top", Align::Start}, {"centre", Align::Centre}, {"bottom", Align::End}});
}

std::shared_ptr<const Timeline> SymbolReader::makeTimeline(const json& definition) const {
    auto timeline = std::make_shared<Timeline>();
    timeline->frames = definition.at("frames");
    timeline->loops = definition.value("loop", false);
    for (const auto& entry : definition.at("tracks").items()) {
        const std::string& path = entry.key();
        // The last dot splits the path: "arm.hand.x" is property x of child "arm.hand". Without a
        // dot, npos + 1 wraps to 0, so the whole path is the property and the child is the clip
        // itself.
        const std::size_t dot = path.rfind('.');
        const std::string property = path.substr(dot + 1);
        Timeline::Track track;
        track.child = dot == std::string::npos ? "" : path.substr(0, dot);
        // The null member pointer marks a track of pictures; the key rows below and
        // Playhead::pose() both branch on it.
        track.property = choose<double Look::*>(property, {{"x", &Look::x},
                                                           {"y", &Look::y},
                                                           {"alpha", &Look::alpha},
                                                           {"rotation", &Look::rotation},
                                                           {"scale", &Look::scaleX},
                                                           {"scaleX", &Look::scaleX},
                                                           {"scaleY", &Look::scaleY},
                                                           {"picture", nullptr}});
        for (const json& row : entry.value()) {
            Timeline::Key& key = track.keys.emplace_back();
            key.frame = row.at(0);
            if (track.property)
                key.value = row.at(1);
            else
                key.picture = &assets.picture(row.at(1).get<std::string>());
            if (row.size() > 2)
                key.ease = toEase(row[2]);
        }
        // pose() relies on both: it searches the keys by frame and reads one without checking that
        // any exist. Two keys on the same frame are allowed and make a jump.
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Timeline::Key::frame))
            throw std::runtime_error("track " + path + " needs keys in order");
        // Pushes a copy, because a "scale" track is used once more below: it becomes two tracks
        // with the same keys, one for scaleX and one for scaleY.
        timeline->tracks.push_back(track);
        if (property == "scale")
            timeline->tracks.emplace_back(std::move(track)).property = &Look::scaleY;
    }
    return timeline;
}

} // namespace kestrow
