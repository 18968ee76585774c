#pragma once

#include <cstddef>
#include <filesystem>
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
    Picture() = default;
    Picture(int width, int height, Pixel fill = kClearPixel) { Reset(width, height, fill); }

    /// As a resource: the path's XPM file, or else its PNG file.
    static std::shared_ptr<const Picture> Load(const std::string& path);

    /// Gives the picture a new size and one colour; allocates only to grow.
    void Reset(int newWidth, int newHeight, Pixel fill = kClearPixel) {
        width = newWidth;
        height = newHeight;
        pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    }

    int Width() const { return width; }
    int Height() const { return height; }
    Area Bounds() const { return {0, 0, width, height}; }

    Pixel At(int x, int y) const { return Row(y).data()[x]; }
    std::span<const Pixel> Row(int y) const {
        return {pixels.data() + std::ptrdiff_t{y} * width, static_cast<std::size_t>(width)};
    }
    PixelRows Rows() { return {pixels.data(), width, height, width}; }

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Reads a PNG or XPM file. Throws std::runtime_error when it cannot.
Picture ReadPicture(const std::filesystem::path& file);

/// Writes a picture as an opaque PNG file. Throws std::runtime_error when it cannot.
void WritePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace tarvock
