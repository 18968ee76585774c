/*
 * Enlarges a layer in two steps: a layer row is first widened to the target's width, then target
 * rows are copied from it or blended from two neighbouring ones. The column layout is a table of
 * runs that depends only on the two widths, so it outlives a call, while the widened rows do not.
 * `Prepare` must therefore come before any widening. Overlaying also lists the stretches of each
 * layer row that hold something, and works only on the runs that show them. `shownRuns` is shared
 * scratch space that widening overwrites.
 */
#include "engine/graphics/Enlarger.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "engine/graphics/PixelRuns.h"

namespace tarvock {
namespace {

constexpr int kQuad = 4;

std::span<Pixel> Part(std::span<Pixel> row, int begin, int end) {
    return row.subspan(begin, end - begin);
}

}  // namespace

void Enlarger::Copy(const Picture& layer, const PixelRows& target) {
    Copy(layer, target, EveryRowOf(target));
}

void Enlarger::Copy(const Picture& layer, const PixelRows& target, std::span<const int> targetRows) {
    Prepare(layer, target);
    for (const int y : targetRows) {
        const Tap tap = TapAt(y, layer.Height(), target.height);
        const WideRow& row = Widen(layer, tap.source, false);
        if (tap.nextWeight == 0) {
            std::copy(row.pixels.begin(), row.pixels.end(), target.Row(y).data());
        } else {
            // The two layer rows are neighbours and so lie in different slots of `rows`; widening
            // the second leaves `row` intact.
            MixRuns(row.pixels, Widen(layer, tap.source + 1, false).pixels, tap.nextWeight, target.Row(y));
        }
    }
}

void Enlarger::Overlay(const Picture& layer, const PixelRows& target) {
    Overlay(layer, target, EveryRowOf(target));
}

void Enlarger::Overlay(const Picture& layer, const PixelRows& target, std::span<const int> targetRows) {
    Prepare(layer, target);
    FindInkedRows(layer);
    for (const int y : targetRows) {
        const Tap tap = TapAt(y, layer.Height(), target.height);
        const bool isSeam = tap.nextWeight != 0;
        std::span<const Pixel> row = Widen(layer, tap.source, true).pixels;
        std::span<const Pixel> next = isSeam ? Widen(layer, tap.source + 1, true).pixels : row;
        // Must follow both calls of `Widen`, which leave their own result in `shownRuns`. On a
        // seam it takes in the runs of either row, since ink in one blends with clear pixels in
        // the other.
        FindShownRuns(tap.source, isSeam ? tap.source + 1 : tap.source);
        for (const Stretch part : shownRuns) {
            const auto [begin, end] = ColumnsOf(part);
            std::span<const Pixel> front = row.subspan(begin, end - begin);
            if (isSeam) {
                // Blended in a row of its own first, because the result still has to be laid over
                // what the target holds.
                MixRuns(front, next.subspan(begin, end - begin), tap.nextWeight, Part(mixedRow, begin, end));
                front = Part(mixedRow, begin, end);
            }
            LayRun(front, Part(target.Row(y), begin, end));
        }
    }
}

// Enlarging 2 pixels to 5 gives each source pixel 5 units and each screen pixel 2. Screen pixel 2
// covers units 4 to 6, so it starts in source 0 and hangs over by 1 of its 2 units: half the full
// weight goes to source 1. When enlarging, the last screen pixel ends exactly at the layer's edge
// and has no overhang, so the pixel after the last is not asked for.
Enlarger::Tap Enlarger::TapAt(int target, int sourceSize, int targetSize) {
    // Measured in units of which a source pixel has `targetSize` and a screen pixel `sourceSize`.
    const int start = target * sourceSize;
    const int source = start / targetSize;
    const int overhang = std::max(0, start + sourceSize - (source + 1) * targetSize);
    return {target, source, static_cast<unsigned>(overhang) * kFullWeight / static_cast<unsigned>(sourceSize)};
}

void Enlarger::MarkChanges(const Picture& before, const Picture& after, std::vector<bool>& changed) {
    const int targetHeight = static_cast<int>(changed.size());
    if (before.Width() != after.Width() || before.Height() != after.Height()) {
        changed.assign(targetHeight, true);
        return;
    }
    changedRows.resize(after.Height());
    for (int y = 0; y < after.Height(); ++y) changedRows[y] = !std::ranges::equal(before.Row(y), after.Row(y));
    for (int y = 0; y < targetHeight; ++y) {
        const Tap tap = TapAt(y, after.Height(), targetHeight);
        // Flags are only ever set, so that several layers can mark the same list; the caller
        // clears it beforehand.
        if (changedRows[tap.source] || (tap.nextWeight != 0 && changedRows[tap.source + 1])) changed[y] = true;
    }
}

std::span<const int> Enlarger::EveryRowOf(const PixelRows& target) {
    if (std::ssize(everyRow) != target.height) {
        everyRow.resize(target.height);
        std::iota(everyRow.begin(), everyRow.end(), 0);
    }
    return everyRow;
}

void Enlarger::Prepare(const Picture& layer, const PixelRows& target) {
    // Forgotten on every call, even at the same widths, because the layer's pixels may have
    // changed since.
    for (WideRow& row : rows) row.source = -1;
    if (layerWidth == layer.Width() && targetWidth == target.width) return;
    layerWidth = layer.Width();
    targetWidth = target.width;
    runs.clear();
    for (int x = 0; x < targetWidth; ++x) AddColumn(TapAt(x, layerWidth, targetWidth));
    firstRunOf.resize(layerWidth + 1);
    int run = 0;
    for (int column = 0; column <= layerWidth; ++column) {
        while (run < std::ssize(runs) && runs[run].source < column) ++run;
        firstRunOf[column] = run;
    }
    mixedRow.resize(targetWidth);
    seams.resize(layerWidth);
    seamWeights.assign(layerWidth, 0);
    for (const Run& run : runs) seamWeights[run.source] = run.nextWeight | run.nextWeight << 16;
    areRunsShort = std::ranges::all_of(runs, [](const Run& run) { return run.count <= kQuad; });
    for (WideRow& row : rows) row = {-1, {}, std::vector<Pixel>(targetWidth)};
}

// Columns must come from left to right. A seam closes its run, so the next column starts another.
// When 3 pixels are shown on 4 columns, column 2 is the first of source 1 and already a seam: its
// run has a count of 0 and only the weight.
void Enlarger::AddColumn(const Tap& tap) {
    Run* last = runs.empty() ? nullptr : &runs.back();
    if (!last || last->source != tap.source || last->nextWeight != 0) {
        runs.push_back({tap.target, tap.nextWeight == 0, tap.source, tap.nextWeight});
    } else if (tap.nextWeight == 0) {
        ++last->count;
    } else {
        last->nextWeight = tap.nextWeight;
    }
}

const Enlarger::WideRow& Enlarger::Widen(const Picture& layer, int y, bool onlyInked) {
    // Neighbouring layer rows differ in parity, so a seam's two rows are held at once, and target
    // rows that show the same layer row reuse it.
    WideRow& row = rows[y % 2];
    if (row.source == y) return row;
    row.source = y;
    const Stretch all{0, static_cast<int>(runs.size())};
    if (onlyInked) {
        FindShownRuns(y, y);
    } else {
        shownRuns.clear();
        if (!IsClearRun(layer.Row(y))) shownRuns.push_back(all);
    }
    // What the slot held before must be wiped, unless the new row covers every run anyway.
    if (shownRuns.size() != 1 || shownRuns.front() != all) {
        for (const Stretch part : row.written) {
            const auto [begin, end] = ColumnsOf(part);
            std::fill(row.pixels.begin() + begin, row.pixels.begin() + end, kClearPixel);
        }
    }
    row.written = shownRuns;
    for (const Stretch part : row.written) WidenRuns(layer, y, part, row.pixels.data());
    return row;
}

// `part` must hold at least one run, as the first and the last are read straight away.
void Enlarger::WidenRuns(const Picture& layer, int y, Stretch part, Pixel* wide) const {
    const Run* run = runs.data() + part.begin;
    const Run* const last = runs.data() + part.end;
    const int firstSource = run->source;
    const std::span<const Pixel> row = layer.Row(y).subspan(firstSource);
    MixWithNext(row, std::span(seamWeights).subspan(firstSource),
                std::span(seams).first(last[-1].source + 1 - firstSource));
    // Shifted back so that both can be indexed by the layer's column, though they start at the
    // part's first one.
    const Pixel* source = row.data() - firstSource;
    const Pixel* seam = seams.data() - firstSource;

    // Four at a time, and the seam after them even where there is none, for it is then the same pixel: the next run
    // writes over what is too many. Only the last few runs must keep inside.
    const int end = last[-1].End();
    const Run* exact = last;
    while (exact > run && (exact[-1].target + kQuad > end || exact[-1].target + exact[-1].count >= end)) --exact;
    if (!areRunsShort) exact = run;
    for (; run < exact; ++run) {
        const Pixel pixel = source[run->source];
        const Pixel quad[kQuad] = {pixel, pixel, pixel, pixel};
        std::memcpy(wide + run->target, quad, sizeof quad);
        // Written after the four, which may have covered the seam's column.
        wide[run->target + run->count] = seam[run->source];
    }
    for (; run < last; ++run) {
        std::fill_n(wide + run->target, run->count, source[run->source]);
        if (run->nextWeight != 0) wide[run->target + run->count] = seam[run->source];
    }
}

void Enlarger::FindInkedRows(const Picture& layer) {
    // Looked at this many columns at a time; a stretch may take in a few clear ones.
    constexpr int kPiece = 8;
    inked.clear();
    inkedOfRow.clear();
    for (int y = 0; y < layer.Height(); ++y) {
        // Row `y` owns the entries from `inkedOfRow[y]` up to `inkedOfRow[y + 1]`; the extra one
        // added after the loop closes the last row.
        inkedOfRow.push_back(static_cast<int>(inked.size()));
        const std::span<const Pixel> row = layer.Row(y);
        for (int x = 0; x < layerWidth;) {
            x += static_cast<int>(FirstInk(row.subspan(x)));
            if (x == layerWidth) break;
            // Widened to whole pieces: in a row of 20 with ink at columns 10 and 17, the stretch
            // starts at 8, grows past 16 to 24 and is cut to 20.
            const int begin = x / kPiece * kPiece;
            int end = begin + kPiece;
            while (end < layerWidth && !IsClearRun(row.subspan(end, std::min(kPiece, layerWidth - end)))) end += kPiece;
            end = std::min(end, layerWidth);
            inked.push_back({begin, end});
            x = end;
        }
    }
    inkedOfRow.push_back(static_cast<int>(inked.size()));
}

void Enlarger::FindShownRuns(int y, int nextY) {
    shownRuns.clear();
    const auto stretchesOf = [this](int row) {
        return std::span(inked).subspan(inkedOfRow[row], inkedOfRow[row + 1] - inkedOfRow[row]);
    };
    std::span<const Stretch> first = stretchesOf(y);
    std::span<const Stretch> second = nextY == y ? std::span<const Stretch>() : stretchesOf(nextY);
    while (!first.empty() || !second.empty()) {
        // Merges the two sorted lists by taking whichever stretch begins first.
        const bool fromFirst = second.empty() || (!first.empty() && first.front().begin <= second.front().begin);
        std::span<const Stretch>& taken = fromFirst ? first : second;
        const Stretch columns = taken.front();
        taken = taken.subspan(1);
        // A seam before the stretch shows some of it too.
        const Stretch part{firstRunOf[std::max(columns.begin - 1, 0)], firstRunOf[columns.end]};
        if (part.begin >= part.end) continue;
        // Overlapping or touching parts are joined, so no column is laid over the target twice.
        if (!shownRuns.empty() && part.begin <= shownRuns.back().end) {
            shownRuns.back().end = std::max(shownRuns.back().end, part.end);
        } else {
            shownRuns.push_back(part);
        }
    }
}

}  // namespace tarvock
