#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

namespace kestrow::sdl {
namespace {

// Pictures up to this size, the figures and icons, are often shown smaller and get copies for that.
constexpr double LargestShrunk = 200;
constexpr int SmallestCopy = 24;

Bitmap decode(const std::filesystem::path& file) {
    const SurfacePtr surface(checked(IMG_Load(file.c_str()), "cannot read " + file.string()));
    return toBitmap(surface.get());
}

} // namespace

void PictureCache::setStageDensity(double density) {
    if (density > 1 && !fullSize) {
        fullSize = true;
        clear();
    }
}

LoadProgress PictureCache::loadNext() {
    const auto& sheets = assets.sheets();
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
    while (choice + 1 < copies.size() && copies[choice + 1].width + 0.5 >= picture.view.width * density)
        ++choice;
    return copies[choice];
}

void PictureCache::load(const Assets::Sheet& sheet) {
    const Bitmap whole = fullSize ? decode(sheet.file) : decode(sheet.file).halved();
    const auto pixels = [this](double length) {
        return static_cast<int>(length * (fullSize ? Assets::Density : 1));
    };
    for (const Picture* picture : sheet.pictures) {
        const Rect& view = picture->view;
        Bitmap bitmap =
            whole.cropped(pixels(view.x), pixels(view.y), pixels(view.width), pixels(view.height));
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
