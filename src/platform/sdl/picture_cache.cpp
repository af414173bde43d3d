/*
 * Loads pictures a sheet at a time, on demand or ahead through loadNext, and keeps each as a row
 * of textures from which get picks by density. References from get hold until the textures are
 * cleared, which setStageDensity can also do.
 */
#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

namespace kestrow::sdl {
namespace {

// Pictures up to this size, the figures and icons, are often shown smaller and get copies for that.
constexpr double LargestShrunk = 200;
constexpr int SmallestCopy = 24;

Bitmap cut(SDL_Surface* sheet, const Rect& view) {
    const auto pixels = [](double length) { return static_cast<int>(length * Assets::Density); };
    return toBitmap(sheet, {pixels(view.x), pixels(view.y), pixels(view.width), pixels(view.height)});
}

} // namespace

void PictureCache::setStageDensity(double density) {
    // The switch to full size happens once and is not undone. Textures loaded before it are half
    // size and must go.
    if (density > 1 && !fullSize) {
        fullSize = true;
        clear();
    }
}

void PictureCache::clear() {
    textures.clear();
    sheetsLoaded = 0;
}

LoadProgress PictureCache::loadNext() {
    const auto& sheets = assets.sheets();
    // Asking for the first picture loads its whole sheet, unless an earlier request already did.
    if (sheetsLoaded < sheets.size())
        get(*sheets[sheetsLoaded++].pictures.front(), 1);

    LoadProgress progress;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        progress.bytesTotal += sheets[i].bytes;
        progress.bytesLoaded += i < sheetsLoaded ? sheets[i].bytes : 0;
    }
    return progress;
}

const Texture& PictureCache::get(const Picture& picture, double density) {
    if (!textures.contains(&picture))
        load(assets.sheets()[picture.sheet]);
    const auto& copies = textures.at(&picture);
    std::size_t choice = 0;
    // Half a pixel of slack allows for rounding: with copies 100, 50 and 25 wide, a need of 50.3
    // still takes the 50. If even the largest is too small, it is used anyway.
    while (choice + 1 < copies.size() && copies[choice + 1].width + 0.5 >= picture.view.width * density)
        ++choice;
    return copies[choice];
}

void PictureCache::load(const Assets::Sheet& sheet) {
    const SurfacePtr surface(checked(IMG_Load(sheet.file.c_str()), "cannot read " + sheet.file.string()));
    for (const Picture* picture : sheet.pictures) {
        const Rect& view = picture->view;
        Bitmap bitmap = fullSize ? cut(surface.get(), view) : cut(surface.get(), view).halved();
        auto& copies = textures[picture];
        copies.emplace_back(renderer, bitmap);
        if (view.width > LargestShrunk || view.height > LargestShrunk)
            continue;
        while (bitmap.width >= 2 * SmallestCopy) {
            bitmap = bitmap.halved();
            copies.emplace_back(renderer, bitmap);
        }
    }
}

} // namespace kestrow::sdl
