/*
 * Draws a fixed load of pictures with SDL alone, as a yardstick for timing. The constructor sets
 * up a software renderer over a surface in memory and makes the textures once, so draw spends its
 * time on copying. The copies go to the same places on each call, which keeps one frame comparable
 * with the next.
 */
#include "bench/floor.h"

#include <cmath>

namespace kestrow::bench {

Floor::Floor()
    : surface(SDL_CreateRGBSurfaceWithFormat(0, StageWidth, StageHeight, 32, SDL_PIXELFORMAT_RGB888)),
      renderer(SDL_CreateSoftwareRenderer(surface.get())),
      backdrop(makeTexture(2 * StageWidth, 2 * StageHeight, false)),
      large(makeTexture(160, 160, true)),
      small(makeTexture(32, 32, true)) {}

// A blended picture is a disc with a soft edge: clear, solid and in between, as a figure is.
sdl::TexturePtr Floor::makeTexture(int width, int height, bool blended) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance inward from the rim, negative outside it. The soft edge is three pixels
            // wide: 1.5 gives 0.5, and 3 or more gives 1.
            const double inside = width / 2.0 - std::hypot(x - width / 2.0, y - height / 2.0);
            bitmap.blend(x, y, 0xA8482F, blended ? std::min(inside / 3, 1.0) : 1);
        }
    }
    sdl::TexturePtr texture = sdl::Texture(renderer.get(), bitmap).handle;
    SDL_SetTextureBlendMode(texture.get(), blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest); // SDL's default, and its cheapest.
    return texture;
}

void Floor::draw() {
    const auto scatter = [this](const sdl::TexturePtr& texture, int count, int size) {
        for (int i = 0; i < count; ++i) {
            const SDL_Rect place{i * 37 % (StageWidth - size), i * 53 % (StageHeight - size), size, size};
            SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &place);
        }
    };
    SDL_RenderCopy(renderer.get(), backdrop.get(), nullptr, nullptr);
    scatter(large, 75, 80);
    scatter(small, 480, 16);
    // SDL may hold copies back in a queue; flushing puts their cost inside the call being timed.
    SDL_RenderFlush(renderer.get());
}

} // namespace kestrow::bench
