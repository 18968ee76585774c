/*
 * Turns text into a picture: the glyph sheet is cut into sprites once, at loading, and each Write
 * then breaks its text into lines of glyphs, measures them, sizes the picture and draws them with
 * a Painter. Letters and inline icons become the same kind of glyph early on, so wrapping,
 * measuring and drawing treat them alike. Write goes over the lines twice, to size the picture and
 * to place each line, and both loops must count gaps and overhang in the same way.
 */
#include "engine/graphics/Font.h"

namespace tarvock {
namespace {

constexpr int kCapitalHeight = 7;
constexpr int kLineGap = 4;
constexpr int kLetterGap = 1;
constexpr int kSpaceWidth = 2;
constexpr std::string_view kIconStart = "<Art/";

// With y pointing up, the shadow falls below and to the lower right. The arrays are static because
// the span that is returned only points at them.
std::span<const Vec2> OffsetsOf(TextEdge edge) {
    static constexpr Vec2 kShadow[] = {{0, -1}, {1, -1}};
    static constexpr Vec2 kOutline[] = {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    if (edge == TextEdge::Shadow) return kShadow;
    if (edge == TextEdge::Outline) return kOutline;
    return {};
}

// Each row is searched from the width found so far, as only ink further right can widen it. A cell
// without ink gives 0.
int InkedWidth(const Picture& picture, const Area& cell) {
    int width = 0;
    for (int y = cell.y; y < cell.Bottom(); ++y) {
        for (int x = width; x < cell.width; ++x) {
            if (picture.At(cell.x + x, y) != kClearPixel) width = x + 1;
        }
    }
    return width;
}

}  // namespace

Asset<Font> Font::Load(const std::string& path) {
    const auto picture = Use<Resources>().Load<Picture>(path);
    const int width = picture->Width() / kColumns;
    const int height = picture->Height() / kRows;
    const auto font = std::make_shared<Font>();
    for (int index = 0; index < std::ssize(font->letters); ++index) {
        Area cell{index % kColumns * width, index / kColumns * height, width, height};
        // An empty cell would measure 0, so the space gets a width of its own.
        cell.width = index == 0 ? std::min(width, kSpaceWidth) : InkedWidth(*picture, cell);
        // Puts the baseline 7 rows below the top of the cell: in a cell 10 high the pivot is at 3,
        // which leaves 3 rows for tails.
        font->letters[index] = {picture, cell, Vec2(0, height - kCapitalHeight)};
    }
    return font;
}

void Font::Write(std::string_view text, const TextStyle& style, Lettering& result) const {
    const std::vector<Line> lines = BreakLines(text, style.wrapWidth);
    // Starts a gap short because every line adds one: two plain lines make -4 + 11 + 11 = 18.
    // Empty text still has one line, 7 high.
    Vec2& size = result.size = Vec2(0, -kLineGap);
    for (const Line& line : lines) {
        size = {std::max(size.x, WidthOf(line)), size.y + kCapitalHeight + 2 * OverhangOf(line) + kLineGap};
    }
    result.picture.Reset(RoundToInt(size.x) + 2 * Lettering::kMargin, RoundToInt(size.y) + 2 * Lettering::kMargin);

    const Painter painter(result.picture, -Vec2(Lettering::kMargin, Lettering::kMargin));
    float top = size.y;
    for (const Line& line : lines) {
        const float baseline = top - OverhangOf(line) - kCapitalHeight;
        DrawLine(painter, line, {std::floor((size.x - WidthOf(line)) * style.alignment), baseline}, style);
        top = baseline - OverhangOf(line) - kLineGap;
    }
}

Font::Glyph Font::TakeGlyph(std::string_view& text) const {
    // Without a closing '>' the text is drawn letter by letter. The text must not be empty here.
    if (const std::size_t end = text.starts_with(kIconStart) ? text.find('>') : std::string_view::npos;
        end != std::string_view::npos) {
        Sprite icon = Sprite::Named(std::string(text.substr(1, end - 1)));
        icon.pivot = Vec2(0, (icon.area.height - kCapitalHeight) / 2);
        text.remove_prefix(end + 1);
        return {.sprite = icon, .isIcon = true};
    }
    // Goes by bytes, so a character of several bytes becomes as many question marks.
    const char letter = text.front() >= ' ' && text.front() <= '~' ? text.front() : '?';
    text.remove_prefix(1);
    return {.sprite = letters[letter - ' '], .isSpace = letter == ' '};
}

std::vector<Font::Line> Font::BreakLines(std::string_view text, float wrapWidth) const {
    std::vector<Line> lines(1);
    while (!text.empty()) {
        if (text.front() == '\n') {
            text.remove_prefix(1);
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        line.push_back(TakeGlyph(text));
        // A single glyph stays even if it is too wide; moving it down would leave an empty line
        // behind.
        if (wrapWidth <= 0 || line.size() == 1 || WidthOf(line) <= wrapWidth) continue;

        // The last word moves down, or the last letter of a word that fills the line alone.
        const auto space = std::ranges::find(line.rbegin(), line.rend(), true, &Glyph::isSpace);
        const bool hasSpace = space != line.rend();
        // `base()` points just past the space, so the space itself belongs to neither line.
        const auto carried = hasSpace ? space.base() : line.end() - 1;
        Line next(carried, line.end());
        line.erase(hasSpace ? carried - 1 : carried, line.end());
        lines.push_back(std::move(next));
    }
    return lines;
}

float Font::WidthOf(const Line& line) {
    int width = 0;
    for (const Glyph& glyph : line) width += glyph.sprite.area.width + kLetterGap;
    return std::max(0, width - kLetterGap);
}

/// How much more room than its letters a line's icons need, above and below. They may use half of the gap.
float Font::OverhangOf(const Line& line) {
    int overhang = 0;
    for (const Glyph& glyph : line) {
        // An icon 12 high has 5 rows to spare; 4 fit into the halves of the gap, and the last one,
        // rounded up, makes an overhang of 1.
        if (glyph.isIcon) overhang = std::max(overhang, (glyph.sprite.area.height - kCapitalHeight - kLineGap + 1) / 2);
    }
    return overhang;
}

void Font::DrawLine(const Painter& painter, const Line& line, Vec2 pen, const TextStyle& style) {
    const auto draw = [&](Vec2 at, const Ink& ink, bool withIcons) {
        for (const Glyph& glyph : line) {
            if (!glyph.isIcon || withIcons) painter.Draw(glyph.sprite, {at}, glyph.isIcon ? Ink() : ink);
            at.x += glyph.sprite.area.width + kLetterGap;
        }
    };
    // All edges go down before any letter, so that no edge covers a neighbouring letter. Icons
    // have no edge and keep their own colours, but still move the pen.
    for (const Vec2 offset : OffsetsOf(style.edge)) draw(pen + offset, Ink(style.edgeColor), false);
    draw(pen, Ink(style.color), true);
}

}  // namespace tarvock
