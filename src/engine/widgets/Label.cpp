/*
 * Writes a text into a picture and draws that. `Paint` and the size methods go through `Written`,
 * which writes again only when the text or its style changes. It holds a single result, so a call
 * with another wrapping width replaces what an earlier reference showed.
 */
#include "engine/widgets/Label.h"

#include "engine/data/Type.h"

namespace tarvock {

void Label::Describe(Type<Label>& type) {
    type.Base<Widget>();
    type.Field("text", &Label::text);
    type.Field("color", &Label::color);
    type.Field("fontSize", &Label::fontSize);
    type.Field("edge", &Label::edge);
    type.Field("edgeColor", &Label::edgeColor);
    type.Field("align", &Label::align);
    type.Field("wrap", &Label::wrap);
}

void Label::Paint(const Painter& painter, const Frame& frame) const {
    const Picture& picture = Written(frame.size.x).picture;
    const Vec2 corner = Align(TextSize(frame.size.x), frame.Local(), align.value_or(anchor));
    // Alpha is applied here and left out of the style, so a fading text is not written again.
    painter.Faded(color.a).Draw(picture, picture.Bounds(), -Vec2(Lettering::kMargin, Lettering::kMargin),
                                Combine(frame.place, {corner, Vec2(fontSize, fontSize)}), {});
}

std::optional<float> Label::ContentWidth() const {
    // The size of a wrapped text depends on the width, so it cannot ask for one.
    return wrap ? std::nullopt : std::optional(TextSize(0).x);
}

const Lettering& Label::Written(float width) const {
    // The wrapping width is in font pixels: 120 at a font size of 2 gives 60.
    const TextStyle style{color.WithAlpha(1), edge, edgeColor, FractionOf(align.value_or(anchor)).x,
                          wrap ? width / fontSize : 0};
    if (cache.font && cache.text == text && cache.style == style) return cache.lettering;
    if (!cache.font) cache.font = Use<Resources>().Load<Font>("Art/Fonts/Text");
    cache.text = text;
    cache.style = style;
    cache.font->Write(text, style, cache.lettering);
    return cache.lettering;
}

}  // namespace tarvock
