#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Picture.h"

namespace tarvock {

/// Scales a small layer up by any factor so that its pixels stay sharp and all look the same size: only a screen
/// pixel that straddles two of them is blended, by how much of each it covers.
class Enlarger {
public:
    /// Replaces `target` with the layer.
    void Copy(const Picture& layer, const PixelRows& target);
    /// Lays the layer over `target`. Rows with nothing in them cost next to nothing.
    void Overlay(const Picture& layer, const PixelRows& target);

private:
    /// Where a screen pixel takes its colour from along one axis: `source`, and `nextWeight` of the one after it.
    struct Tap {
        int target = 0;
        int source = 0;
        unsigned nextWeight = 0;
    };

    /// One row of the layer, stretched to the screen's width.
    struct WideRow {
        int source = -1;
        bool isClear = false;
        std::vector<Pixel> pixels;
    };

    static Tap TapAt(int target, int sourceSize, int targetSize);
    void Prepare(const Picture& layer, const PixelRows& target);
    const WideRow& Widen(const Picture& layer, int y);

    int layerWidth = 0;
    std::vector<int> columns;
    std::vector<Tap> seams;
    WideRow rows[2];
    std::vector<Pixel> mixedRow;
};

}  // namespace tarvock
