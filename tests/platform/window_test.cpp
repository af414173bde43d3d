#include "platform/sdl/window.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

namespace kestrow {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string withoutSpaces(std::string text) {
    std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\n'; });
    return text;
}

// The box of a refused start grows as wide as its longest line, and a line of a path made it wider than the
// screen.
TEST(Window, BoxBreaksALongLineAtSpacesAndAfterSlashes) {
    const std::string line =
        "cannot read the save /home/margaret.whitfield/.local/share/kestrow/KestrowSave1.db: "
        "it links to /media/margaret.whitfield/travel-disk/kestrow/KestrowSave1.db, which is "
        "not there; it is left as it is";
    const std::string sentence = sdl::boxSentence(line);
    const std::vector<std::string> lines = linesOf(sentence);
    EXPECT_THAT(lines, testing::Each(testing::SizeIs(testing::Le(48U))));
    EXPECT_GE(lines.size(), 5U);
    EXPECT_EQ(withoutSpaces(sentence), withoutSpaces("C" + line.substr(1) + "."));
    EXPECT_THAT(lines, testing::Contains("/home/margaret.whitfield/.local/share/kestrow/"));
    EXPECT_THAT(lines, testing::Contains("KestrowSave1.db: it links to"));
}

TEST(Window, BoxKeepsWhatFits) {
    const struct {
        std::string line;
        std::string sentence;
    } cases[] = {
        {"no display to open a window on", "No display to open a window on."},
        {"another copy of the game is using the save in /home/ann/.local/share/kestrow",
         "Another copy of the game is using the save in\n/home/ann/.local/share/kestrow."},
        // A word with no slash is cut where the line ends, and a letter of UTF-8 is not cut in two.
        {"at " + std::string(50, 'x'), "At\n" + std::string(48, 'x') + "\nxx."},
        {"at " + std::string(47, 'x') + "\xC3\xA9xx", "At\n" + std::string(47, 'x') + "\n\xC3\xA9xx."},
    };
    for (const auto& each : cases)
        EXPECT_EQ(sdl::boxSentence(each.line), each.sentence) << each.line;
}

} // namespace
} // namespace kestrow
