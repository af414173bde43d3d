#pragma once

#include "platform/display/stage.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/typesetter.h"

namespace kestrow::sdl {

// Draws the display tree. Whatever is costly to make (text, lines, sliced panels, filtered clips) is made
// once, kept under its fingerprint, and dropped when it has not been drawn for a while.
class Painter {
public:
    Painter(SDL_Renderer* renderer, const Assets& assets);

    // `frame` is where the stage lies in the renderer's pixels.
    void paint(const Stage& stage, const Rect& frame);
    // After the renderer has lost its textures.
    void forget();

    PictureCache& pictures() { return pictureCache; }

private:
    // What a node inherits from those around it.
    struct Pen {
        Transform transform;
        Rect clip;
        double alpha = 1;
        Uint8 brightness = 255;
    };
    struct Kept {
        Texture texture;
        Rect area;
        int lastDrawn = 0;
    };

    void drawNode(const Node& node, Pen pen);
    void drawTree(const Node& node, Pen pen);
    void drawContent(const Node& node, const Pen& pen);
    void drawImage(const Image& image, const Rect& area, const Pen& pen);
    void drawSliced(const Image& image, const Rect& area, const Pen& pen);
    void drawRepeated(const Image& image, const Rect& area, Pen pen);
    void drawFill(const Fill& fill, const Rect& area, const Pen& pen);
    void drawKept(std::uint64_t fingerprint, const Pen& pen, const std::function<Typesetter::Print()>& make);
    void copy(const Texture& texture, const SDL_Rect* part, const Rect& area, const Pen& pen);
    void clipTo(const Rect& clip);

    Typesetter::Print flatten(const Rect& area, double density, const std::function<void(const Pen&)>& draw);
    Typesetter::Print printContent(const Node& node, double density);
    double densityFor(const Pen& pen) const;

    SDL_Renderer* renderer;
    PictureCache pictureCache;
    Typesetter typesetter;
    std::unordered_map<std::uint64_t, Kept> kept;
    std::optional<Rect> currentClip;
    const Node* heldButton = nullptr;
    double stageDensity = 1;
    int paints = 0;
};

} // namespace kestrow::sdl
