/*
 * Draws boxes, lines, sprites and tiled sprites into a picture's rows, turning places with y
 * pointing up into rows counted from the top. Positions are snapped to whole pixels and the area
 * they cover is cut to the clip. Upright sprites at their own size are then laid row by row, while
 * scaled or turned ones are sampled for each target pixel. Clipped and Faded return changed copies
 * that draw on the same rows. A painter keeps only a view of those rows, so the picture must
 * outlive it and not be resized while it is in use.
 */
#include "engine/graphics/Painter.h"

#include <array>

#include "engine/graphics/PixelRuns.h"

namespace tarvock {
namespace {

/// Pixels are sampled this far past their centres, so that a texel's edge falling on a centre is not left to chance.
constexpr float kNudge = 1.0f / 64;

/// A stretch of a sprite along one axis, and the stretch of the target that its repeats cover.
struct Band {
    int source;
    int sourceLength;
    int target;
    int targetLength;
};

/// The near border, the middle and the far border. Borders that do not fit lose their inner pixels.
std::array<Band, 3> Bands(int sourceLength, int near, int far, int length) {
    // Two borders of 6 in a length of 8 show 8 * 6 / 12 = 4 pixels each, and the middle gets
    // nothing. The far band is taken from the end of the source, so its outer pixels are the ones
    // that stay.
    const int nearShown = near + far > length ? length * near / (near + far) : near;
    const int farShown = std::min(far, length - nearShown);
    return {{{0, nearShown, 0, nearShown},
             {near, sourceLength - near - far, nearShown, length - nearShown - farShown},
             {sourceLength - farShown, farShown, length - farShown, farShown}}};
}

/// Calls `visit(source, length, target)` for every repeat of every band.
void ForEachRepeat(const std::array<Band, 3>& bands, const auto& visit) {
    for (const Band& band : bands) {
        for (int done = 0; done < band.targetLength; done += band.sourceLength) {
            // The last repeat is cut short: a middle of 8 over a stretch of 20 is laid as 8, 8 and
            // 4.
            visit(band.source, std::min(band.sourceLength, band.targetLength - done), band.target + done);
        }
    }
}

void Lay(Pixel pixel, const Ink& ink, Pixel& back) {
    // Laying a clear pixel would change nothing, whatever the ink, so the blending is left out.
    if (pixel != kClearPixel) back = Over(ink.IsPlain() ? pixel : ink.Apply(pixel), back);
}

}  // namespace

Rect Enclose(const Rect& local, const Transform& transform) {
    // Once the rectangle is turned, any of its four corners may be the outermost, so all of them
    // count.
    return Rect::Between(transform.Apply(local.min), transform.Apply(local.max))
        .Including(transform.Apply({local.min.x, local.max.y}))
        .Including(transform.Apply({local.max.x, local.min.y}));
}

Painter::Painter(Picture& target, Vec2 corner) : rows(target.Rows()), origin(corner), clip(target.Bounds()) {}

Painter Painter::Clipped(const Rect& bounds) const {
    Painter clipped = *this;
    // Intersecting with the present clip means that a chain of clips can only narrow the area.
    clipped.clip = clip.Intersection(AreaOf({Snap(bounds.min), Snap(bounds.max)}));
    return clipped;
}

Painter Painter::Faded(float factor) const {
    Painter faded = *this;
    faded.opacity *= factor;
    return faded;
}

void Painter::Fill(const Rect& bounds, Color color) const {
    const Area area = Clipped(bounds).clip;
    const Pixel pixel = ToPixel(color.WithAlpha(color.a * opacity));
    if (area.IsEmpty() || pixel == kClearPixel) return;
    for (int y = area.y; y < area.Bottom(); ++y) LayPixel(pixel, rows.Row(y).subspan(area.x, area.width));
}

void Painter::Line(Vec2 from, Vec2 to, Color color) const {
    if (!View().Overlaps(Rect::Between(from, to))) return;
    // One step for each pixel of the longer side leaves no gaps: from (0, 0) to (6, 2) it takes 6
    // steps and lays 7 squares. The minimum of 1 avoids dividing by zero when both ends are the
    // same.
    const int steps = std::max(1, RoundToInt(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))));
    for (int step = 0; step <= steps; ++step) {
        const Vec2 point = Lerp(from, to, static_cast<float>(step) / steps);
        Fill({point, point + Vec2(1, 1)}, color);
    }
}

void Painter::Draw(const Sprite& sprite, const Transform& transform, const Ink& ink) const {
    if (sprite) Draw(*sprite.picture, sprite.area, -sprite.pivot, transform, ink);
}

void Painter::Draw(const Picture& picture, const Area& part, Vec2 corner, const Transform& transform,
                   const Ink& ink) const {
    const Ink faded = opacity < 1 ? ink.Faded(opacity) : ink;
    if (faded.IsInvisible()) return;
    // From here on, places count from the picture's bottom-left corner.
    const Transform snapped{Snap(transform.position), transform.scale, transform.rotation};
    if (snapped.rotation != 0 || std::abs(snapped.scale.x) != 1 || snapped.scale.y != 1) {
        return DrawSampled(picture, part, corner, snapped, faded);
    }
    const bool mirrored = snapped.scale.x < 0;
    // Mirroring swaps the sides: a part from -3 to 5 then covers -5 to 3, so its left edge is 3 -
    // 8 = -5.
    const Vec2 offset(mirrored ? -corner.x - part.width : corner.x, corner.y);
    // Halves round down, 2.5 to 2, which picks the same pixels as the nudged centres in
    // DrawSampled.
    const Vec2 start = snapped.position + Vec2(std::ceil(offset.x - 0.5f), std::ceil(offset.y - 0.5f));
    DrawUpright(picture, part, AreaOf({start, start + Vec2(part.width, part.height)}), mirrored, faded);
}

void Painter::Tile(const Sprite& sprite, const Rect& bounds, const Transform& transform, const Ink& ink) const {
    const int width = RoundToInt(bounds.Size().x);
    const int height = RoundToInt(bounds.Size().y);
    if (sprite.area.IsEmpty() || width <= 0 || height <= 0) return;
    const Area& area = sprite.area;
    const Border& border = sprite.border;
    const auto columns = Bands(area.width, border.left, border.right, width);
    ForEachRepeat(Bands(area.height, border.top, border.bottom, height), [&](int y, int tall, int down) {
        ForEachRepeat(columns, [&](int x, int wide, int across) {
            // Bands count down from the top, but a corner is at the bottom left: in a height of
            // 20, the top piece of 3 rows has its corner at 17.
            const Vec2 corner = bounds.min + Vec2(across, height - down - tall);
            Draw(*sprite.picture, {area.x + x, area.y + y, wide, tall}, corner, transform, ink);
        });
    });
}

Vec2 Painter::Snap(Vec2 place) const {
    // Rounding the difference, and not each of the two, keeps scrolling layers from trembling.
    return {std::floor(place.x - origin.x + 0.5f), std::floor(place.y - origin.y + 0.5f)};
}

// Rounds outwards to whole pixels and turns y over: in a picture 100 high, a box from y 10 to 30
// starts at row 70 and is 20 rows tall.
Area Painter::AreaOf(const Rect& snapped) const {
    const int left = FloorToInt(snapped.min.x);
    const int bottom = FloorToInt(snapped.min.y);
    const int right = -FloorToInt(-snapped.max.x);
    const int top = -FloorToInt(-snapped.max.y);
    return {left, rows.height - top, right - left, top - bottom};
}

void Painter::DrawUpright(const Picture& picture, const Area& part, const Area& to, bool mirrored,
                          const Ink& ink) const {
    const Area shown = to.Intersection(clip);
    if (shown.IsEmpty()) return;
    // A mirrored part shows its first columns on the right, so what the clip cuts off there is
    // what the source skips.
    const int skipped = mirrored ? to.Right() - shown.Right() : shown.x - to.x;
    for (int y = shown.y; y < shown.Bottom(); ++y) {
        const int sourceY = part.y + y - to.y;
        if (picture.CoverOf(sourceY) == Picture::Cover::Clear) continue;
        const auto source = picture.Row(sourceY).subspan(part.x + skipped, shown.width);
        const auto target = rows.Row(y).subspan(shown.x, shown.width);
        if (mirrored || !ink.IsPlain()) {
            for (int x = 0; x < shown.width; ++x) Lay(source[mirrored ? shown.width - 1 - x : x], ink, target[x]);
        } else if (picture.CoverOf(sourceY) == Picture::Cover::Opaque) {
            std::copy(source.begin(), source.end(), target.begin());
        } else {
            LayRun(source, target);
        }
    }
}

void Painter::DrawSampled(const Picture& picture, const Area& part, Vec2 corner, const Transform& snapped,
                          const Ink& ink) const {
    // A scale of zero cannot be undone.
    if (snapped.scale.x == 0 || snapped.scale.y == 0) return;
    const Vec2 size(part.width, part.height);
    const Area shown = AreaOf(Enclose({corner, corner + size}, snapped)).Intersection(clip);
    // The way through the sprite for one target pixel to the right. It is the same everywhere, so
    // only the start of each row needs a full Undo.
    const Vec2 step = Transform{{}, snapped.scale, snapped.rotation}.Undo({1, 0});
    for (int y = shown.y; y < shown.Bottom(); ++y) {
        const Vec2 first = snapped.Undo(Vec2(shown.x + 0.5f + kNudge, rows.height - y - 0.5f + kNudge)) - corner;
        for (int x = 0; x < shown.width; ++x) {
            const Vec2 texel = first + step * x;
            // Tested before the casts, which cut towards zero and would turn -0.3 into texel 0.
            if (texel.x < 0 || texel.y < 0 || texel.x >= size.x || texel.y >= size.y) continue;
            const Pixel pixel =
                picture.At(part.x + static_cast<int>(texel.x), part.Bottom() - 1 - static_cast<int>(texel.y));
            Lay(pixel, ink, rows.Row(y)[shown.x + x]);
        }
    }
}

}  // namespace tarvock
