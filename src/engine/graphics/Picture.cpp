#include "engine/graphics/Picture.h"

#include "engine/data/Resources.h"
#include "engine/graphics/PixelRuns.h"

namespace tarvock {
namespace {

Picture::Cover Examine(std::span<const Pixel> row) {
    if (IsClearRun(row)) return Picture::Cover::Clear;
    const bool isOpaque = std::ranges::all_of(row, [](Pixel pixel) { return AlphaOf(pixel) == AlphaOf(kBlackPixel); });
    return isOpaque ? Picture::Cover::Opaque : Picture::Cover::Unknown;
}

}  // namespace

Asset<Picture> Picture::Load(const std::string& path) {
    for (std::string_view extension : {".xpm", ".png"}) {
        if (const auto file = Use<Resources>().FindFile(path, extension)) {
            return ReadPicture(*file).Packed();
        }
    }
    throw MissingResource(path);
}

void Picture::Reset(int newWidth, int newHeight, Pixel fill) {
    width = newWidth;
    rows.resize(newHeight);
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = {y * width};
    pixels.assign(rows.size() * width, fill);
}

Asset<Picture> Picture::Packed() const {
    const auto packed = std::make_shared<Picture>();
    packed->width = width;
    std::vector<bool> repeats(rows.size());
    for (int y = 1; y < Height(); ++y) repeats[y] = std::ranges::equal(Row(y), Row(y - 1));
    // Sized once, so that the pixels are copied once.
    packed->rows.reserve(rows.size());
    packed->pixels.reserve(std::ranges::count(repeats, false) * static_cast<std::size_t>(width));
    for (int y = 0; y < Height(); ++y) {
        packed->rows.push_back(repeats[y] ? packed->rows.back() : StoredRow{packed->pixels.size(), Examine(Row(y))});
        if (!repeats[y]) packed->pixels.insert(packed->pixels.end(), Row(y).begin(), Row(y).end());
    }
    return packed;
}

}  // namespace tarvock
