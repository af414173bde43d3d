/*
 * Turns a line of text into a call on the Driver, and the outcome into JSON. run splits the line
 * into a name and words, and a command without blanks in its argument must match in both name and
 * number of words. Questions return their answer at once; actions fall through to the end, where
 * the answer tells whether the game has quit. Bad input is thrown as std::runtime_error, which
 * runCommand turns into an error answer.
 */
#include "drive/commands.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <sstream>

namespace kestrow {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

template <typename Number>
Number toNumber(const std::string& word) {
    Number number{};
    // from_chars stops at the first character it cannot use, so the end must be checked too: as an
    // int, "12x" and "1.5" would otherwise pass as 12 and 1. It also reads "inf" and "nan" as
    // doubles, which the last test refuses.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc{} || end != word.data() + word.size() ||
        !std::isfinite(static_cast<double>(number)))
        throw std::runtime_error("not a number that fits here: " + word);
    return number;
}

Point toPoint(const Words& words) {
    return {toNumber<double>(words[0]), toNumber<double>(words[1])};
}

Json number(double value) {
    // A whole value is written as an integer: 240.0 comes out as 240, while 0.5 stays as it is.
    return value == std::floor(value) ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

Json describe(const Node& node) {
    const Rect box = node.stageBounds();
    Json description{{"name", node.name},
                     {"symbol", node.symbol},
                     {"x", number(node.x)},
                     {"y", number(node.y)},
                     {"bounds", {number(box.x), number(box.y), number(box.width), number(box.height)}},
                     {"visible", node.visible},
                     {"alpha", number(node.alpha)}};
    if (std::holds_alternative<Text>(node.content))
        description["text"] = node.text();
    // A hidden node is listed without "children"; a showing one that has none gets an empty array,
    // so the two can be told apart.
    if (node.visible) {
        Json& children = description["children"] = Json::array();
        for (const NodePtr& child : node.children())
            children.push_back(describe(*child));
    }
    return description;
}

Json savedFields(const Driver& driver) {
    Json fields = Json::object();
    // The snapshot holds values as JSON text. Parsing them keeps numbers and arrays from coming
    // out as quoted strings.
    for (const auto& [key, value] : driver.context().savedata1.snapshot())
        fields[key] = Json::parse(value);
    return fields;
}

int frameCount(const std::string& word) {
    const int count = toNumber<int>(word);
    if (count < 0)
        throw std::runtime_error("time does not run backwards");
    return count;
}

Json run(Driver& driver, const std::string& line) {
    // A file's name would end at it.
    if (line.find('\0') != std::string::npos)
        throw std::runtime_error("a command holds no NUL");
    std::istringstream stream(line);
    std::string name;
    std::string rest;
    // The rest is kept whole for shot, with the blanks inside it; other commands use the split
    // words. With nothing after the name it stays empty.
    std::getline(stream >> name >> std::ws, rest);
    std::istringstream restStream(rest);
    const Words words(std::istream_iterator<std::string>(restStream), {});
    const auto is = [&](std::string_view command, std::size_t count) {
        return name == command && words.size() == count;
    };

    if (is("tree", 0))
        return describe(driver.context().stage.root());
    if (is("tree", 1))
        return describe(driver.node(words[0]));
    if (is("state", 0))
        return savedFields(driver);
    if (is("sounds", 0))
        return {{"sounds", driver.sounds()}};

    if (is("frames", 1)) {
        const int count = frameCount(words[0]);
        // Too few frames are an error unless the game quit, which the common answer at the end
        // reports instead.
        if (const int run = driver.frames(count); run < count && !driver.quitting())
            throw std::runtime_error("asked to end after " + std::to_string(run) + " of " + words[0] +
                                     (count == 1 ? " frame" : " frames"));
    } else if (is("press", 2))
        driver.press(toPoint(words));
    else if (is("move", 2))
        driver.move(toPoint(words));
    else if (is("release", 2))
        driver.release(toPoint(words));
    else if (is("tap", 1))
        driver.tap(words[0]);
    else if (is("back", 0))
        driver.back();
    else if (is("activate", 0) || is("deactivate", 0))
        driver.setActive(name == "activate");
    else if (is("catch-me", 1))
        driver.enterCatchMe(toNumber<int>(words[0]));
    else if (name == "shot" && !words.empty()) // A file's name may have blanks in it.
        driver.shot(rest.substr(0, rest.find_last_not_of(" \t\r") + 1));
    else
        throw std::runtime_error("unknown command, or the wrong number of words: " + line);
    return driver.quitting() ? Json{{"quit", true}} : Json::object();
}

} // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    Json answer;
    try {
        answer = run(driver, line);
    } catch (const std::runtime_error& error) {
        answer = {{"error", error.what()}};
    }
    // An error may repeat the command's own bytes. Replacing invalid UTF-8 keeps dump from
    // throwing on them, and line breaks inside strings are escaped, so the answer stays on one
    // line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace kestrow
