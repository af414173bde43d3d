#pragma once

#include "platform/sdl/painter.h"

namespace kestrow::sdl {

// The stage drawn into memory by the software renderer, with no window.
class Canvas {
public:
    explicit Canvas(const Assets& assets);

    void paint(const Stage& stage);
    Color colorAt(int x, int y) const;
    void savePng(const std::filesystem::path& file) const;

    SDL_Renderer* renderer() const { return software.get(); }
    PictureCache& pictures() { return painter.pictures(); }

private:
    SurfacePtr surface;
    RendererPtr software;
    Painter painter;
};

} // namespace kestrow::sdl
