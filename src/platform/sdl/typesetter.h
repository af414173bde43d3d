#pragma once

#include "platform/display/bitmap.h"

#include <map>
#include <memory>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): the library's own name.

namespace kestrow {
class Assets;
}

namespace kestrow::sdl {

// Breaks text into lines and turns it into pixels. Lines break the same way at every size of the window.
class Typesetter {
public:
    struct Layout {
        int size; // Less than the style's if the text did not fit.
        std::vector<std::string> lines;
    };
    struct Print {
        Bitmap bitmap;
        Rect area; // Where the bitmap lies, in the node's pixels.
    };

    explicit Typesetter(const Assets& assets);
    ~Typesetter();

    Layout layOut(const Text& text, const Rect& area);
    // `density` is the number of pixels to one of the node's.
    Print print(const Text& text, const Rect& area, double density);

private:
    struct Face {
        bool bold;
        int size;
        double density = 1;
        int outline = 0;

        // NOLINTNEXTLINE(modernize-use-nullptr): it mistakes the comparison's own 0 for a pointer.
        auto operator<=>(const Face&) const = default;
    };

    _TTF_Font* font(const Face& face);
    int widthOf(const std::string& words, const Face& face);
    std::vector<std::string> piecesOf(const std::string& word, const Face& face, double width);
    std::vector<std::string> wrap(const std::string& words, const Face& face, double width);
    void stamp(Bitmap& bitmap, const std::string& line, const Face& face, int left, int top, Color color);

    const Assets& assets;
    std::map<Face, std::shared_ptr<_TTF_Font>> fonts;
};

} // namespace kestrow::sdl
