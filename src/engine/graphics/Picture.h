#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/Area.h"
#include "engine/graphics/Pixel.h"

namespace tarvock {

/// Rows of pixels that belong to someone else: a picture, a part of one, or the window.
struct PixelRows {
    Pixel* first = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    std::span<Pixel> Row(int y) const { return {first + std::ptrdiff_t{y} * stride, static_cast<std::size_t>(width)}; }
    PixelRows Part(const Area& area) const { return {Row(area.y).data() + area.x, area.width, area.height, stride}; }
};

/// A grid of pixels in memory.
class Picture {
public:
    /// What is known of a row, so that drawing can skip it or copy it outright.
    enum class Cover { Unknown, Clear, Opaque };

    Picture() = default;
    Picture(int width, int height, Pixel fill = kClearPixel) { Reset(width, height, fill); }

    /// Where a picture that is only read takes its rows from, top first.
    struct RowSource {
        int width = 0;
        int height = 0;
        /// Whether row y (never the first) is the same as the one above.
        std::function<bool(int y)> repeatsAbove;
        /// Gives row y its pixels.
        std::function<void(int y, std::span<Pixel> row)> fill;
    };

    /// As a resource: the path's XPM file, or else its PNG file.
    static std::shared_ptr<const Picture> Load(const std::string& path);
    /// A picture that is only read, in which a row that repeats the one above takes no room. Most of a background
    /// layer is empty sky or plain ground.
    static std::shared_ptr<const Picture> Packed(const RowSource& source);

    /// Gives the picture a new size and one colour; allocates only to grow.
    void Reset(int newWidth, int newHeight, Pixel fill = kClearPixel);

    int Width() const { return width; }
    int Height() const { return static_cast<int>(rows.size()); }
    Area Bounds() const { return {0, 0, Width(), Height()}; }

    Pixel At(int x, int y) const { return Row(y)[x]; }
    std::span<const Pixel> Row(int y) const { return std::span(pixels).subspan(rows[y].start, width); }
    Cover CoverOf(int y) const { return rows[y].cover; }
    /// For drawing on the picture.
    PixelRows Rows() { return {pixels.data(), width, Height(), width}; }

private:
    struct StoredRow {
        std::size_t start = 0;
        Cover cover = Cover::Unknown;
    };

    int width = 0;
    std::vector<StoredRow> rows;
    std::vector<Pixel> pixels;
};

/// Reads a PNG or XPM file into a picture that is only read. Throws std::runtime_error when it cannot.
std::shared_ptr<const Picture> ReadPicture(const std::filesystem::path& file);

/// Writes a picture as an opaque PNG file. Throws std::runtime_error when it cannot.
void WritePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace tarvock
