/*
 * Lays out text and renders it with SDL_ttf. print first has layOut choose a font size and line
 * breaks, measured at density 1 whatever the target, and then measures the finished lines again at
 * the real density to place them. The lines are stamped into one bitmap just large enough for
 * them. Fonts are opened on first use and shared by all steps through a cache.
 */
#include "platform/sdl/typesetter.h"

#include "platform/assets.h"
#include "platform/sdl/handles.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>
#include <utility>

namespace kestrow::sdl {
namespace {

constexpr int SmallestSize = 8;
constexpr std::size_t MostOpenFonts = 64;
// Lines are centred on their capitals, which looks right whatever room the font leaves for accents.
constexpr double CapHeight = 0.71;

double shareOf(Align align) {
    // The enumerator's number is halved, so 0, 1 and 2 put none, half or all of the free room
    // before the text.
    return static_cast<int>(align) / 2.0;
}

double heightOf(std::size_t lines, int size, const TextStyle& style) {
    // The last line adds only its size, not its leading: three lines of size 20 with leading 1.2
    // take 68.
    return size * (1 + style.leading * (static_cast<double>(lines) - 1));
}

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

Typesetter::Typesetter(const Assets& assets) : assets(assets) {
    TTF_Init();
}

Typesetter::~Typesetter() {
    // Fonts must be closed while the library is still running, and the member itself would only be
    // destroyed after this body.
    fonts.clear();
    TTF_Quit();
}

TTF_Font* Typesetter::font(const Face& face) {
    if (const auto open = fonts.find(face); open != fonts.end())
        return open->second.get();
    // Emptying the cache closes every font, so a returned pointer must not be held across another
    // call. Callers ask again for each use.
    if (fonts.size() >= MostOpenFonts)
        fonts.clear();
    const std::string file = assets.font(face.bold);
    // At 72 dots per inch a point is one pixel. Density 1.5 gives 108, so size 20 is drawn 30
    // pixels high.
    const auto dpi = static_cast<unsigned>(std::max(1, nearest(72 * face.density)));
    TTF_Font* font = checked(TTF_OpenFontDPI(file.c_str(), face.size, dpi, dpi), "cannot open " + file);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(font, face.outline);
    fonts[face].reset(font, TTF_CloseFont);
    return font;
}

int Typesetter::widthOf(const std::string& words, const Face& face) {
    int width = 0;
    TTF_SizeUTF8(font(face), words.c_str(), &width, nullptr);
    return width;
}

// A word wider than the line, such as the path of a file, may break after each of its slashes.
std::vector<std::string> Typesetter::piecesOf(const std::string& word, const Face& face, double width) {
    if (word.find('/') == std::string::npos || widthOf(word, face) <= width)
        return {word};
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < word.size();) {
        const std::size_t slash = word.find('/', start);
        // The slash stays at the end of its piece: "a/bc/d" becomes "a/", "bc/" and "d".
        const std::size_t end = slash == std::string::npos ? word.size() : slash + 1;
        pieces.push_back(word.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::vector<std::string> Typesetter::wrap(const std::string& words, const Face& face, double width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(words);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream stream(paragraph);
        lines.emplace_back();
        for (std::string word; std::getline(stream, word, ' ');) {
            // Only the first piece of a word is set off by a space; the others join on directly.
            std::string_view gap = " ";
            for (const std::string& piece : piecesOf(word, face, width)) {
                std::string longer = lines.back();
                longer.append(longer.empty() ? "" : gap).append(piece);
                // The first piece on a line is taken even if it is too wide. layOut notices this
                // and tries a smaller size.
                if (lines.back().empty() || widthOf(longer, face) <= width)
                    lines.back() = std::move(longer);
                else if (!piece.empty())
                    lines.push_back(piece);
                gap = "";
            }
        }
    }
    return lines;
}

Typesetter::Layout Typesetter::layOut(const Text& text, const Rect& area) {
    for (int size = text.style.size;; --size) {
        const Face face{text.style.bold, size};
        auto lines = wrap(text.words, face, area.width);
        // The height is only checked from two lines on, so a single line may be taller than its
        // area.
        const bool fits =
            (lines.size() < 2 || heightOf(lines.size(), size, text.style) <= area.height) &&
            std::ranges::all_of(lines, [&](const auto& line) { return widthOf(line, face) <= area.width; });
        // The smallest size is accepted whether it fits or not, which ends the loop.
        if (fits || size <= SmallestSize)
            return {size, std::move(lines)};
    }
}

Typesetter::Print Typesetter::print(const Text& text, const Rect& area, double density) {
    const TextStyle& style = text.style;
    const auto [size, lines] = layOut(text, area);
    const Face face{style.bold, size, density};
    const int outline = style.outline > 0 ? std::max(1, nearest(style.outline * density)) : 0;

    const double top = area.y + (area.height - heightOf(lines.size(), size, style)) * shareOf(style.valign);
    std::vector<Rect> boxes;
    // One pixel stands in for text without lines, so that the bitmap has a size. The first line
    // replaces it.
    Rect ink{std::round(area.centre().x * density), std::round(top * density), 1, 1};
    for (const std::string& line : lines) {
        const double width = widthOf(line, face);
        // At size 20 the baseline lies 17.1 below the line's top. Capitals are 14.2 high and so
        // leave 2.9 free above and below.
        const double baseline =
            top + size * ((1 + CapHeight) / 2 + style.leading * static_cast<double>(boxes.size()));
        // Positions are rounded to whole pixels, which keeps the glyphs sharp.
        boxes.push_back({std::round(area.x * density + (area.width * density - width) * shareOf(style.align)),
                         std::round(baseline * density) - TTF_FontAscent(font(face)), width,
                         static_cast<double>(TTF_FontHeight(font(face)))});
        ink = (boxes.size() == 1 ? Rect{} : ink).united(boxes.back().grown(outline + 1));
    }

    Bitmap bitmap(nearest(ink.width), nearest(ink.height));
    const auto stampAll = [&, &lines = lines](int grow, Color color) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            stamp(bitmap, lines[i], {face.bold, face.size, density, grow}, nearest(boxes[i].x - ink.x) - grow,
                  nearest(boxes[i].y - ink.y) - grow, color);
    };
    // All outlines come before any fill, so that no outline covers the letters of a neighbouring
    // line.
    if (outline > 0)
        stampAll(outline, style.outlineColor);
    stampAll(0, style.color);
    return {std::move(bitmap), Transform::placing({}, 1 / density, 1 / density)(ink)};
}

void Typesetter::stamp(Bitmap& bitmap, const std::string& line, const Face& face, int left, int top,
                       Color color) {
    // Rendered in white because only the alpha is used, as coverage; blend brings in the colour.
    const SurfacePtr surface(TTF_RenderUTF8_Blended(font(face), line.c_str(), {255, 255, 255, 255}));
    if (!surface) // An empty line.
        return;
    const Bitmap glyphs = toBitmap(surface.get(), {0, 0, surface->w, surface->h});
    for (int y = 0; y < glyphs.height; ++y)
        for (int x = 0; x < glyphs.width; ++x)
            if (const int coverage = glyphs.at(x, y).a; coverage > 0)
                bitmap.blend(left + x, top + y, color, coverage / 255.0);
}

} // namespace kestrow::sdl
