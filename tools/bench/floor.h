#pragma once

#include "platform/sdl/handles.h"

namespace kestrow::bench {

// What a busy frame costs this machine with no game at all: a bare SDL loop that draws one opaque backdrop,
// 75 blended pictures of 80 x 80 and 480 of 16 x 16, from textures of twice those sizes.
class Floor {
public:
    Floor();
    void draw();

private:
    sdl::TexturePtr makeTexture(int width, int height, bool blended);

    sdl::SurfacePtr surface;
    sdl::RendererPtr renderer;
    sdl::TexturePtr backdrop;
    sdl::TexturePtr large;
    sdl::TexturePtr small;
};

} // namespace kestrow::bench
