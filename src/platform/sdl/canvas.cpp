/*
 * Paints a stage into a surface in memory, from which single colours can be read or the whole
 * saved as a PNG.
 */
#include "platform/sdl/canvas.h"

#include <SDL_image.h>

namespace kestrow::sdl {

Canvas::Canvas(const Assets& assets)
    : surface(checked(SDL_CreateRGBSurfaceWithFormat(0, StageWidth, StageHeight, 32, SDL_PIXELFORMAT_RGB888),
                      "cannot make a canvas")),
      software(checked(SDL_CreateSoftwareRenderer(surface.get()), "cannot make a renderer")),
      painter(software.get(), assets) {}

void Canvas::paint(const Stage& stage) {
    painter.paint(stage, StageArea);
    // SDL queues draw commands, so the surface that colorAt and savePng read is only up to date
    // after this flush.
    SDL_RenderFlush(software.get());
}

Color Canvas::colorAt(int x, int y) const {
    return static_cast<const Uint32*>(surface->pixels)[y * StageWidth + x] & 0xFFFFFFU;
}

// The file is written through a buffer, so a full disk shows only when it is closed.
void Canvas::savePng(const std::filesystem::path& file) const {
    SDL_RWops* out = SDL_RWFromFile(file.c_str(), "wb");
    const bool written = out && IMG_SavePNG_RW(surface.get(), out, 0) == 0;
    // The close is tried before `written` is looked at, so the file is closed even when encoding
    // failed.
    if (!(out && SDL_RWclose(out) == 0 && written))
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

} // namespace kestrow::sdl
