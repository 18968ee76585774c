#include "engine/graphics/Enlarger.h"

#include <algorithm>

#include "engine/graphics/PixelRuns.h"

namespace tarvock {

void Enlarger::Copy(const Picture& layer, const PixelRows& target) {
    Prepare(layer, target);
    for (int y = 0; y < target.height; ++y) {
        const Tap tap = TapAt(y, layer.Height(), target.height);
        const WideRow& row = Widen(layer, tap.source);
        if (tap.nextWeight == 0) {
            std::copy(row.pixels.begin(), row.pixels.end(), target.Row(y).data());
        } else {
            MixRuns(row.pixels, Widen(layer, tap.source + 1).pixels, tap.nextWeight, target.Row(y));
        }
    }
}

void Enlarger::Overlay(const Picture& layer, const PixelRows& target) {
    Prepare(layer, target);
    for (int y = 0; y < target.height; ++y) {
        const Tap tap = TapAt(y, layer.Height(), target.height);
        const WideRow& row = Widen(layer, tap.source);
        const WideRow& next = tap.nextWeight == 0 ? row : Widen(layer, tap.source + 1);
        if (row.isClear && next.isClear) continue;
        if (tap.nextWeight == 0) {
            LayRun(row.pixels, target.Row(y));
        } else {
            MixRuns(row.pixels, next.pixels, tap.nextWeight, mixedRow);
            LayRun(mixedRow, target.Row(y));
        }
    }
}

Enlarger::Tap Enlarger::TapAt(int target, int sourceSize, int targetSize) {
    // Measured in units of which a source pixel has `targetSize` and a screen pixel `sourceSize`.
    const int start = target * sourceSize;
    const int source = start / targetSize;
    const int overhang = std::max(0, start + sourceSize - (source + 1) * targetSize);
    return {target, source, static_cast<unsigned>(overhang) * kFullWeight / static_cast<unsigned>(sourceSize)};
}

void Enlarger::Prepare(const Picture& layer, const PixelRows& target) {
    for (WideRow& row : rows) row.source = -1;
    if (layerWidth == layer.Width() && std::ssize(columns) == target.width) return;
    layerWidth = layer.Width();
    columns.clear();
    seams.clear();
    for (int x = 0; x < target.width; ++x) {
        const Tap tap = TapAt(x, layerWidth, target.width);
        columns.push_back(tap.source);
        if (tap.nextWeight != 0) seams.push_back(tap);
    }
    mixedRow.resize(columns.size());
    for (WideRow& row : rows) row = {-1, true, std::vector<Pixel>(columns.size())};
}

const Enlarger::WideRow& Enlarger::Widen(const Picture& layer, int y) {
    WideRow& row = rows[y % 2];
    if (row.source == y) return row;
    row.source = y;
    const bool wasClear = row.isClear;
    row.isClear = IsClearRun(layer.Row(y));
    if (wasClear && row.isClear) return row;
    const Pixel* source = layer.Row(y).data();
    Pixel* wide = row.pixels.data();
    std::ranges::transform(columns, wide, [source](int x) { return source[x]; });
    for (const Tap& seam : seams) {
        wide[seam.target] = Mix(source[seam.source], source[seam.source + 1], seam.nextWeight);
    }
    return row;
}

}  // namespace tarvock
