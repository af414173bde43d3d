/*
 * Draws a tree of nodes through an SDL renderer. A pen passed by value carries the transform,
 * clip, alpha and brightness down the tree, so a change made for one branch never reaches its
 * siblings. What the renderer cannot draw directly goes through drawKept, which looks for a
 * finished texture by fingerprint and otherwise has one made, often by flatten. That runs the same
 * drawing code again with an off-screen texture as the target, and therefore has to set aside the
 * state shared by all methods: the held button, the stage density and the remembered clip.
 */
#include "platform/sdl/painter.h"

#include "platform/display/fingerprint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace kestrow::sdl {
namespace {

// Counted in calls of paint, not in time: an entry goes at the end of the 180th paint in a row
// that did without it.
constexpr int PaintsKept = 180;
constexpr double ButtonTravel = 2;
constexpr Uint8 HeldBrightness = 215;
// Outlines and descenders reach a little beyond a text's area.
constexpr double TextOverhang = 12;

// Halves go up for negative values too, so -2.5 becomes -2 and shapes round alike on both sides of
// zero. The tiny addition catches halves that arithmetic left a hair too low: 2.4999999 still
// becomes 3.
int nearest(double value) {
    return static_cast<int>(std::floor(value + 0.5 + 1e-6));
}

// Edges are rounded, not sizes, so that neighbours meet without a seam.
SDL_Rect toPixels(const Rect& rect) {
    // An area from 0.4 to 1.6 covers pixels 0 to 2, and a neighbour starting at 1.6 begins at 2.
    // Rounding the width of 1.2 to 1 would leave a gap.
    const int left = nearest(rect.x);
    const int top = nearest(rect.y);
    return {left, top, nearest(rect.right()) - left, nearest(rect.bottom()) - top};
}

// The lengths of the two transformed unit vectors, which a turn does not change. The larger one
// counts, so that unevenly stretched content has enough pixels along its longer axis.
double scaleOf(const Transform& transform) {
    return std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
}

Uint8 toByte(double share) {
    return static_cast<Uint8>(nearest(255 * std::clamp(share, 0.0, 1.0)));
}

// The rectangle grown to whole pixels of that density.
Rect snapped(const Rect& rect, double density) {
    // At density 2, an area from 0.3 to 1.2 spans 0.6 to 2.4 pixels, grows to 0 to 3, and comes
    // back as 0 to 1.5.
    const double left = std::floor(rect.x * density);
    const double top = std::floor(rect.y * density);
    return {left / density, top / density, (std::ceil(rect.right() * density) - left) / density,
            (std::ceil(rect.bottom() * density) - top) / density};
}

} // namespace

Painter::Painter(SDL_Renderer* renderer, const Assets& assets)
    : renderer(renderer), pictureCache(renderer, assets), typesetter(assets) {
    // SDL takes this hint into account when a texture is created, so it must be set before the
    // first one is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

void Painter::paint(const Stage& stage, const Rect& frame) {
    // The width alone decides the density, so the frame should have the proportions of the stage.
    stageDensity = frame.width / StageWidth;
    pictureCache.setStageDensity(stageDensity);
    heldButton = stage.heldButton();

    SDL_RenderSetClipRect(renderer, nullptr);
    // clipTo skips a clip equal to the remembered one, so the memory must be dropped whenever the
    // renderer's clip is changed elsewhere.
    currentClip.reset();
    SDL_SetRenderDrawColor(renderer, 0x1A, 0x0F, 0x0A, 255);
    SDL_RenderClear(renderer);
    drawNode(stage.root(), {Transform::placing({frame.x, frame.y}, stageDensity, stageDensity), frame});

    ++paints;
    std::erase_if(kept, [this](const auto& entry) { return paints - entry.second.lastDrawn > PaintsKept; });
}

void Painter::forget() {
    kept.clear();
    pictureCache.clear();
}

void Painter::drawNode(const Node& node, Pen pen) {
    pen.alpha *= node.alpha;
    // An alpha that rounds to zero hides the whole branch, children included.
    if (!node.visible || toByte(pen.alpha) == 0)
        return;
    pen.transform = pen.transform * node.toParent();
    if (&node == heldButton) {
        // Added after the node's own transform, so the button sinks straight down however it is
        // turned or scaled. Its children inherit the shift and the darker shade through the pen.
        pen.transform.ty += ButtonTravel * stageDensity;
        pen.brightness = HeldBrightness;
    }

    // The renderer can only clip to upright rectangles, so a turned mask is applied before turning.
    if (!node.tint && !node.colorMatrix && !node.glow && (!node.mask || pen.transform.upright())) {
        drawTree(node, pen);
        return;
    }
    const Rect bounds = node.bounds();
    if (!pen.transform(bounds).overlaps(pen.clip))
        return;
    const double density = densityFor(pen);
    // drawTree is used here, not drawNode, so the node's own transform and alpha stay out of the
    // print. They are applied when it is copied, and a clip that moves or fades can go on using
    // the same print.
    drawKept(treeFingerprint(node, density), pen, [&] {
        auto print = flatten(bounds, density, [&](const Pen& flat) { drawTree(node, flat); });
        // Each effect works on the result of the one before, so changing their order changes the
        // picture.
        if (node.tint)
            print.bitmap.apply(ColorMatrix::flat(*node.tint));
        if (node.colorMatrix)
            print.bitmap.apply(*node.colorMatrix);
        if (node.glow)
            print.bitmap.apply(*node.glow, density);
        return print;
    });
}

void Painter::drawTree(const Node& node, Pen pen) {
    if (node.mask) {
        // The transform is upright here, since drawNode flattens a masked node that is turned. The
        // narrower clip holds for the content and all children.
        pen.clip = pen.clip.intersection(pen.transform(*node.mask));
        if (pen.clip.empty())
            return;
    }
    drawContent(node, pen);
    for (const NodePtr& child : node.children())
        drawNode(*child, pen);
}

void Painter::drawContent(const Node& node, const Pen& pen) {
    const auto* image = std::get_if<Image>(&node.content);
    const auto* text = std::get_if<Text>(&node.content);
    const auto* fill = std::get_if<Fill>(&node.content);
    if (std::holds_alternative<std::monostate>(node.content) || node.area.empty() ||
        (text && text->words.empty()) || (fill && fill->opacity <= 0) ||
        !pen.transform(node.area.grown(text ? TextOverhang : 0)).overlaps(pen.clip))
        return;

    const bool upright = pen.transform.upright();
    // A stretched image is a single copy, which can be turned. Tiles need an upright clip and
    // fills an upright rectangle, so turned ones are printed first, as are text, strokes and
    // sliced images at any angle.
    if (image && (image->fit == Image::Fit::Stretch || (image->fit == Image::Fit::Repeat && upright))) {
        drawImage(*image, node.area, pen);
    } else if (fill && upright) {
        drawFill(*fill, node.area, pen);
    } else {
        const double density = densityFor(pen);
        drawKept(contentFingerprint(node, density), pen, [&] { return printContent(node, density); });
    }
}

Typesetter::Print Painter::printContent(const Node& node, double density) {
    if (const auto* text = std::get_if<Text>(&node.content))
        return typesetter.print(*text, node.area, density);
    if (const auto* stroke = std::get_if<Stroke>(&node.content)) {
        const Rect area = snapped(node.area, density);
        Bitmap bitmap(nearest(area.width * density), nearest(area.height * density));
        // The shift moves the corner of the area to pixel 0, 0 of the bitmap.
        bitmap.draw(*stroke, Transform::placing(Point{area.x, area.y} * -density, density, density));
        return {std::move(bitmap), area};
    }
    return flatten(node.area, density, [&](const Pen& flat) {
        if (const auto* fill = std::get_if<Fill>(&node.content))
            drawFill(*fill, node.area, flat);
        else
            drawImage(std::get<Image>(node.content), node.area, flat);
    });
}

void Painter::drawImage(const Image& image, const Rect& area, const Pen& pen) {
    const Rect& view = image.picture->view;
    // An image drawn larger than its view needs a denser texture: a view 100 wide on an area 150
    // wide, at scale 2, asks for density 3.
    const double stretch = std::max(area.width / view.width, area.height / view.height);
    switch (image.fit) {
    case Image::Fit::Stretch:
        copy(pictureCache.get(*image.picture, scaleOf(pen.transform) * stretch), nullptr, area, pen);
        break;
    case Image::Fit::Slice: drawSliced(image, area, pen); break;
    case Image::Fit::Repeat: drawRepeated(image, area, pen); break;
    }
}

void Painter::drawSliced(const Image& image, const Rect& area, const Pen& pen) {
    const Texture& texture = pictureCache.get(*image.picture, scaleOf(pen.transform));
    // The border in pixels of the texture: with a view 100 wide and a texture 50 wide, a border of
    // 20 is cut at 10.
    const int cut = nearest(image.border * texture.width / image.picture->view.width);
    // On a small area the borders shrink so that opposite corners do not overlap. A width of 30
    // turns a border of 20 into 15, and the middle column becomes empty, which copy skips.
    const double border = std::min({image.border, area.width / 2, area.height / 2});
    const std::array fromX{0, cut, texture.width - cut, texture.width};
    const std::array fromY{0, cut, texture.height - cut, texture.height};
    const std::array toX{area.x, area.x + border, area.right() - border, area.right()};
    const std::array toY{area.y, area.y + border, area.bottom() - border, area.bottom()};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const SDL_Rect part{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                                fromY[row + 1] - fromY[row]};
            copy(texture, &part,
                 {toX[column], toY[row], toX[column + 1] - toX[column], toY[row + 1] - toY[row]}, pen);
        }
    }
}

void Painter::drawRepeated(const Image& image, const Rect& area, Pen pen) {
    pen.clip = pen.clip.intersection(pen.transform(area));
    const auto toLocal = pen.transform.inverse();
    if (!toLocal)
        return;
    // The visible part in the node's own coordinates, so that only tiles that can be seen are
    // copied.
    const Rect seen = (*toLocal)(pen.clip);
    const Texture& texture = pictureCache.get(*image.picture, scaleOf(pen.transform));
    const Rect& tile = image.picture->view;
    const Point origin = Point{area.x, area.y} + image.scroll;
    const auto index = [](double distance, double side) {
        // Rounding down matters left of the origin: with the origin at 30, tiles 20 wide and the
        // view starting at 0, -1.5 becomes -2, whose tile covers -10 to 10. Cutting off the
        // fraction would start at 10 and leave a gap.
        return static_cast<int>(std::floor(distance / side));
    };
    for (int row = index(seen.y - origin.y, tile.height); origin.y + row * tile.height < seen.bottom(); ++row)
        for (int column = index(seen.x - origin.x, tile.width); origin.x + column * tile.width < seen.right();
             ++column)
            copy(texture, nullptr,
                 {origin.x + column * tile.width, origin.y + row * tile.height, tile.width, tile.height},
                 pen);
}

void Painter::drawFill(const Fill& fill, const Rect& area, const Pen& pen) {
    const SDL_Rect target = toPixels(pen.transform(area));
    const Uint8 alpha = toByte(pen.alpha * fill.opacity);
    const auto channel = [&](unsigned shift) {
        // Fills have no texture to modulate, so the brightness is multiplied in here: 200 at
        // brightness 215 becomes 168.
        return static_cast<Uint8>(((fill.color >> shift) & 0xFFU) * pen.brightness / 255);
    };
    clipTo(pen.clip);
    SDL_SetRenderDrawBlendMode(renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, channel(16), channel(8), channel(0), alpha);
    SDL_RenderFillRect(renderer, &target);
}

void Painter::drawKept(std::uint64_t fingerprint, const Pen& pen,
                       const std::function<Typesetter::Print()>& make) {
    auto entry = kept.find(fingerprint);
    if (entry == kept.end()) {
        // Making a print can lead back here through flatten and add other entries, which may
        // invalidate iterators. That is why the entry is added afterwards and its iterator taken
        // from emplace.
        const auto print = make();
        entry = kept.emplace(fingerprint, Kept{Texture(renderer, print.bitmap), print.area}).first;
    }
    // Prints nested inside another are only stamped while the outer one is being made, so they may
    // be dropped while it lives on.
    entry->second.lastDrawn = paints;
    copy(entry->second.texture, nullptr, entry->second.area, pen);
}

void Painter::copy(const Texture& texture, const SDL_Rect* part, const Rect& area, const Pen& pen) {
    const Transform& t = pen.transform;
    SDL_Texture* handle = texture.handle.get();
    const Uint8 alpha = toByte(pen.alpha);
    const bool plain = t.upright() && t.a > 0 && t.d > 0;
    // These settings stay with the texture, which may be shared by many nodes, so they are set
    // anew for each copy.
    SDL_SetTextureAlphaMod(handle, alpha);
    SDL_SetTextureColorMod(handle, pen.brightness, pen.brightness, pen.brightness);
    SDL_SetTextureBlendMode(handle, plain && texture.opaque && alpha == 255 ? SDL_BLENDMODE_NONE
                                                                            : SDL_BLENDMODE_BLEND);
    clipTo(pen.clip);

    if (plain) {
        const SDL_Rect target = toPixels(t(area));
        // A sliced image without a border has empty parts, and a thin area may round to nothing.
        if (!SDL_RectEmpty(&target) && (!part || !SDL_RectEmpty(part)))
            SDL_RenderCopy(renderer, handle, part, &target);
        return;
    }
    // A mirrored transform is a flip across the x axis followed by a turn.
    const bool mirrored = t.a * t.d - t.b * t.c < 0;
    const Point centre = t(area.centre());
    const double width = area.width * std::hypot(t.a, t.b);
    const double height = area.height * std::hypot(t.c, t.d);
    if (width < 1 || height < 1)
        return;
    // SDL turns the target about its centre, so it is laid out unturned around the transformed
    // centre.
    const SDL_FRect target{static_cast<float>(centre.x - width / 2),
                           static_cast<float>(centre.y - height / 2), static_cast<float>(width),
                           static_cast<float>(height)};
    SDL_RenderCopyExF(renderer, handle, part, &target, std::atan2(t.b, t.a) * 180 / std::numbers::pi, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Painter::clipTo(const Rect& clip) {
    if (currentClip == clip)
        return;
    currentClip = clip;
    const SDL_Rect pixels = toPixels(clip);
    SDL_RenderSetClipRect(renderer, &pixels);
}

// Draws off the screen and reads the pixels back.
Typesetter::Print Painter::flatten(const Rect& area, double density,
                                   const std::function<void(const Pen&)>& draw) {
    const Rect covered = snapped(area, density);
    // SDL refuses a texture without width or height, hence at least one pixel.
    Bitmap bitmap(std::max(1, nearest(covered.width * density)),
                  std::max(1, nearest(covered.height * density)));
    const TexturePtr target(checked(
        SDL_CreateTexture(renderer, PixelFormat, SDL_TEXTUREACCESS_TARGET, bitmap.width, bitmap.height),
        "cannot draw off the screen"));
    SDL_Texture* outer = SDL_GetRenderTarget(renderer);
    // The print is kept under a fingerprint that is not told of the held button, so its pressed
    // look must not be baked in. With the density exchanged as well, nested prints are made for
    // this target's pixels.
    const Node* outerButton = std::exchange(heldButton, nullptr);
    const double outerDensity = std::exchange(stageDensity, density);

    SDL_SetRenderTarget(renderer, target.get());
    // The remembered clip belonged to the other target. It is dropped again on the way back.
    currentClip.reset();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    draw({Transform::placing(Point{covered.x, covered.y} * -density, density, density),
          {0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)}});
    // Reads from the current target, so it has to come before the outer one is restored.
    SDL_RenderReadPixels(renderer, nullptr, PixelFormat, bitmap.pixels.data(), bitmap.pitch());

    SDL_SetRenderTarget(renderer, outer);
    currentClip.reset();
    heldButton = outerButton;
    stageDensity = outerDensity;
    // Blending onto transparent black leaves colours multiplied by their alpha: white at alpha 128
    // is read back as grey 128. Without dividing it out, the later copy would multiply again and
    // darken soft edges.
    bitmap.unpremultiply();
    return {std::move(bitmap), covered};
}

// A clip that grows or shrinks is made anew in steps, not in every frame.
double Painter::densityFor(const Pen& pen) const {
    // Steps are quarters of the stage density, rounded up so that prints are shrunk rather than
    // enlarged. At stage density 2, a scale of 2.2 gives 4.4, so 5 steps and a density of 2.5. The
    // result stays between a quarter and four times the stage density.
    const double steps = std::ceil(4 * scaleOf(pen.transform) / stageDensity - 1e-6);
    return stageDensity * std::clamp(steps, 1.0, 16.0) / 4;
}

} // namespace kestrow::sdl
