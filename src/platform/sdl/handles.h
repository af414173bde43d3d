#pragma once

// Owners for SDL's objects, and the ways between its pixels and ours.

#include "platform/display/bitmap.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace kestrow::sdl {

template <auto Destroy>
struct Destroyer {
    void operator()(auto* object) const { Destroy(object); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, Destroyer<SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, Destroyer<SDL_DestroyTexture>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Destroyer<SDL_DestroyRenderer>>;
using WindowPtr = std::unique_ptr<SDL_Window, Destroyer<SDL_DestroyWindow>>;

// The layout of Bitmap::Pixel.
inline constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_BGRA32;

// Passes on what SDL made, or throws with SDL's reason.
template <typename Object>
Object* checked(Object* object, const std::string& failure) {
    if (!object)
        throw std::runtime_error(failure + ": " + SDL_GetError());
    return object;
}

struct Texture {
    Texture() = default;
    Texture(SDL_Renderer* renderer, const Bitmap& bitmap);

    TexturePtr handle;
    int width = 0;
    int height = 0;
    bool opaque = false; // It can be copied without blending, which is several times as fast in software.
};

Bitmap toBitmap(SDL_Surface* surface, const SDL_Rect& part);

} // namespace kestrow::sdl
