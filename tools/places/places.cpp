/*
 * Replaces markers in braces with level names in a picture's text, and lists the same pairs as
 * lines. Both jobs build a fresh map from the catalogue, holding just the levels that have a
 * marker. The replacement runs left to right into a separate string, so an inserted name is never
 * itself searched for markers.
 */
#include "places/places.h"

#include "map/catalogue.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace kestrow::places {
namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A marker's name is a stem of letters and a number: "BattleStageRandom7".
bool isMarkerName(std::string_view word) {
    const auto number = std::ranges::find_if(word, isDigit);
    return number != word.begin() && std::all_of(word.begin(), number, isLetter) && number != word.end() &&
           std::all_of(number, word.end(), isDigit);
}

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The values are views, so the catalogue's names must outlive the map. With std::less<> a
// string_view can be looked up without making a string; on a duplicate marker, emplace keeps the
// first level.
std::map<std::string, std::string_view, std::less<>> namesByMarker() {
    std::map<std::string, std::string_view, std::less<>> names;
    for (const map::Level& level : map::catalogue())
        if (level.hasMarker())
            names.emplace(map::markerName(level.id), level.name);
    return names;
}

} // namespace

std::string namePlaces(std::string_view picture) {
    const auto names = namesByMarker();
    std::string out;
    out.reserve(picture.size());
    for (std::size_t at = 0; at < picture.size();) {
        const std::size_t open = picture.find('{', at);
        const std::size_t close = picture.find('}', open);
        // Covers a missing '{' too, since a search from npos also gives npos.
        if (close == std::string_view::npos) {
            out += picture.substr(at);
            break;
        }
        const std::string_view word = picture.substr(open + 1, close - open - 1);
        out += picture.substr(at, open - at);
        if (isMarkerName(word)) {
            const auto name = names.find(word);
            if (name == names.end())
                throw std::runtime_error("the map has no marker " + std::string(word));
            out += escaped(name->second);
            at = close + 1;
        } else {
            // Passes over the brace alone, so in "{a{BattleStage4}" the inner marker is still
            // found.
            out += '{';
            at = open + 1;
        }
    }
    return out;
}

std::string placeNames() {
    std::string lines;
    // The map's order sorts the lines by marker, whatever the catalogue's order.
    for (const auto& [marker, name] : namesByMarker())
        lines.append(marker).append("\t").append(name).append("\n");
    return lines;
}

} // namespace kestrow::places
