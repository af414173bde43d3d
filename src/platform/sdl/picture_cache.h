#pragma once

#include "platform/assets.h"
#include "platform/device.h"
#include "platform/sdl/handles.h"

#include <unordered_map>

namespace kestrow::sdl {

// The library's pictures as textures. A stage of ordinary size keeps them at half their baked size, which
// takes a quarter of the memory and lets most of them be copied pixel for pixel.
class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, const Assets& assets) : renderer(renderer), assets(assets) {}

    // The number of pixels that one pixel of the stage is drawn with.
    void setStageDensity(double density);
    void clear();

    // Loads the next sheet. A picture that is needed sooner is loaded on the spot.
    LoadProgress loadNext();

    // The smallest copy that is at least that dense.
    const Texture& get(const Picture& picture, double density);

private:
    void load(const Assets::Sheet& sheet);

    SDL_Renderer* renderer;
    const Assets& assets;
    std::unordered_map<const Picture*, std::vector<Texture>> textures; // From large to small.
    std::size_t sheetsLoaded = 0;
    bool fullSize = false;
};

} // namespace kestrow::sdl
