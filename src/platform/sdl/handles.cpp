/*
 * Carries pixels both ways: a bitmap is uploaded into a texture, and part of a surface is
 * converted into a bitmap.
 */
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

Bitmap toBitmap(SDL_Surface* surface, const SDL_Rect& part) {
    // The offset is in bytes: whole rows by the pitch, which may include padding, then pixels by
    // their size. The part must lie within the surface.
    const char* first = static_cast<const char*>(surface->pixels) + std::ptrdiff_t{part.y} * surface->pitch +
                        part.x * surface->format->BytesPerPixel;
    Bitmap bitmap(part.w, part.h);
    SDL_ConvertPixels(part.w, part.h, surface->format->format, first, surface->pitch, PixelFormat,
                      bitmap.pixels.data(), bitmap.pitch());
    return bitmap;
}

} // namespace kestrow::sdl
