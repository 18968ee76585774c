#pragma once

#include "engine/graphics/Font.h"
#include "engine/widgets/Widget.h"

namespace tarvock {

/// A text in the game's font.
class Label final : public Widget {
public:
    std::string text;
    Color color;
    /// How many pixels wide each pixel of the font is drawn.
    int fontSize = 1;
    TextEdge edge = TextEdge::Shadow;
    Color edgeColor = TextStyle().edgeColor;
    /// Where the text stands in the rectangle; at the widget's anchor if left out.
    std::optional<Anchor> align;
    /// Breaks lines at the rectangle's width, which then no longer follows the text.
    bool wrap = false;

    static void Describe(Type<Label>& type);
    void Paint(const Painter& painter, const Frame& frame) const override;

    /// How much room the text takes in a rectangle of that width.
    Vec2 TextSize(float width) const { return Written(width).size * fontSize; }

private:
    std::optional<float> ContentWidth() const override;
    std::optional<float> ContentHeight(float width) const override { return TextSize(width).y; }
    const Lettering& Written(float width) const;

    /// The picture of the text, kept until what it was made from changes.
    struct Cache {
        Asset<Font> font;
        std::string text;
        TextStyle style;
        Lettering lettering;
    };
    mutable Cache cache;
};

}  // namespace tarvock
