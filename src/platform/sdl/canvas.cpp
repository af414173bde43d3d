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
    SDL_RenderFlush(software.get());
}

Color Canvas::colorAt(int x, int y) const {
    return static_cast<const Uint32*>(surface->pixels)[y * StageWidth + x] & 0xFFFFFFU;
}

void Canvas::savePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace kestrow::sdl
