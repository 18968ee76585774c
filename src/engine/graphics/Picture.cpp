/*
 * Loads pictures, sizes those that are drawn on, and packs those that are only read. Every row
 * records where its pixels start, so in a packed picture several rows can share one stretch of
 * pixels, while Reset lays them out evenly, as Rows expects.
 */
#include "engine/graphics/Picture.h"

#include "engine/data/Resources.h"
#include "engine/graphics/PixelRuns.h"

namespace tarvock {
namespace {

Picture::Cover Examine(std::span<const Pixel> row) {
    // Clear is tested first, so an empty row counts as Clear.
    if (IsClearRun(row)) return Picture::Cover::Clear;
    const bool isOpaque = std::ranges::all_of(row, [](Pixel pixel) { return AlphaOf(pixel) == AlphaOf(kBlackPixel); });
    return isOpaque ? Picture::Cover::Opaque : Picture::Cover::Unknown;
}

}  // namespace

Asset<Picture> Picture::Load(const std::string& path) {
    for (std::string_view extension : {".xpm", ".png"}) {
        if (const auto file = Use<Resources>().FindFile(path, extension)) {
            return ReadPicture(*file);
        }
    }
    throw MissingResource(path);
}

void Picture::Reset(int newWidth, int newHeight, Pixel fill) {
    width = newWidth;
    rows.resize(newHeight);
    // Also sets the cover back to Unknown, since later drawing may change the row without updating
    // it.
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = {y * width};
    pixels.assign(rows.size() * width, fill);
}

Asset<Picture> Picture::Packed(const RowSource& source) {
    const auto packed = std::make_shared<Picture>();
    packed->width = source.width;
    std::vector<bool> repeats(source.height);
    for (int y = 1; y < source.height; ++y) repeats[y] = source.repeatsAbove(y);
    // Sized once, so that no pixel is moved twice.
    packed->rows.reserve(source.height);
    packed->pixels.reserve(std::ranges::count(repeats, false) * static_cast<std::size_t>(source.width));
    std::vector<Pixel> row(source.width);
    for (int y = 0; y < source.height; ++y) {
        if (repeats[y]) {
            // Shares the pixels and the cover of the row above. Row 0 is never marked as a repeat,
            // so there is one.
            packed->rows.push_back(packed->rows.back());
            continue;
        }
        source.fill(y, row);
        packed->rows.push_back({packed->pixels.size(), Examine(row)});
        packed->pixels.insert(packed->pixels.end(), row.begin(), row.end());
    }
    return packed;
}

}  // namespace tarvock
