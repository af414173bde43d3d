#include "platform/sdl/handles.h"

namespace kestrow::sdl {

Texture::Texture(SDL_Renderer* renderer, const Bitmap& bitmap)
    : handle(checked(
          SDL_CreateTexture(renderer, PixelFormat, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
          "cannot make a texture")),
      width(bitmap.width),
      height(bitmap.height),
      opaque(bitmap.opaque()) {
    SDL_UpdateTexture(handle.get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
}

Bitmap toBitmap(SDL_Surface* surface) {
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      PixelFormat, bitmap.pixels.data(), bitmap.pitch());
    return bitmap;
}

} // namespace kestrow::sdl
