#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Picture.h"

namespace tarvock {

/// Scales a small layer up by any factor so that its pixels stay sharp and all look the same size: only a screen
/// pixel that straddles two of them is blended, by how much of each it covers.
class Enlarger {
public:
    /// Replaces `target` with the layer: all of it, or only the rows listed, in order from the top.
    void Copy(const Picture& layer, const PixelRows& target);
    void Copy(const Picture& layer, const PixelRows& target, std::span<const int> targetRows);
    /// Lays the layer over `target`, all of it or only the rows listed. Only the stretches of it with something in
    /// them cost anything.
    void Overlay(const Picture& layer, const PixelRows& target);
    void Overlay(const Picture& layer, const PixelRows& target, std::span<const int> targetRows);

    /// Marks each row of a target, one flag a row, that shows a row in which the two layers differ. Layers of
    /// different sizes differ everywhere.
    void MarkChanges(const Picture& before, const Picture& after, std::vector<bool>& changed);

private:
    /// Where a screen pixel takes its colour from along one axis: `source`, and `nextWeight` of the one after it.
    struct Tap {
        int target = 0;
        int source = 0;
        unsigned nextWeight = 0;
    };

    /// Screen columns next to each other that show the same pixel of the layer, and then, with a weight for the next
    /// pixel, the one that straddles the two.
    struct Run {
        int target = 0;
        int count = 0;
        int source = 0;
        unsigned nextWeight = 0;

        int End() const { return target + count + (nextWeight != 0); }
    };

    /// From `begin` up to `end`: columns, or runs.
    struct Stretch {
        int begin = 0;
        int end = 0;

        friend bool operator==(const Stretch&, const Stretch&) = default;
    };

    /// One row of the layer, stretched to the screen's width. Outside the runs written it is clear.
    struct WideRow {
        int source = -1;
        std::vector<Stretch> written;
        std::vector<Pixel> pixels;
    };

    static Tap TapAt(int target, int sourceSize, int targetSize);
    std::span<const int> EveryRowOf(const PixelRows& target);
    void Prepare(const Picture& layer, const PixelRows& target);
    void AddColumn(const Tap& tap);
    /// The row `y` of the layer, stretched all along or only where it has something in it.
    const WideRow& Widen(const Picture& layer, int y, bool onlyInked);
    /// Stretches the layer's row `y` into the screen's row `wide`, by the runs from `part.begin` up to `part.end`.
    void WidenRuns(const Picture& layer, int y, Stretch part, Pixel* wide) const;
    Stretch ColumnsOf(Stretch part) const { return {runs[part.begin].target, runs[part.end - 1].End()}; }
    void FindInkedRows(const Picture& layer);
    /// The runs that show the stretches of the layer with something in them in either of two rows.
    void FindShownRuns(int y, int nextY);

    int layerWidth = 0;
    int targetWidth = 0;
    /// Every row of the target, for drawing all of it.
    std::vector<int> everyRow;
    /// For each row of the layer, whether it changed, while changes are marked.
    std::vector<bool> changedRows;
    std::vector<Run> runs;
    /// None of the runs is wider than four columns, as when the layer is enlarged less than four times.
    bool areRunsShort = false;
    /// For each column of the layer, and one past its last, the first run that shows it or what follows it.
    std::vector<int> firstRunOf;
    WideRow rows[2];
    std::vector<Pixel> mixedRow;
    /// For each column of the layer, the weight of the next one in the seam between them, in both halves.
    std::vector<std::uint32_t> seamWeights;
    /// The seams of a row, one after each of its pixels.
    mutable std::vector<Pixel> seams;
    /// For each row of the layer, the stretches of its columns with something in them, in a list of all rows.
    std::vector<Stretch> inked;
    std::vector<int> inkedOfRow;
    std::vector<Stretch> shownRuns;
};

}  // namespace tarvock
