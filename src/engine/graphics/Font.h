#pragma once

#include <array>

#include "engine/data/Resources.h"
#include "engine/graphics/Painter.h"

namespace tarvock {

/// What keeps letters apart from their background.
enum class TextEdge { Shadow, Outline, None };

struct TextStyle {
    Color color;
    TextEdge edge = TextEdge::Shadow;
    Color edgeColor{0.08f, 0.06f, 0.12f};
    /// Where shorter lines stand: from 0, on the left, to 1, on the right.
    float alignment = 0.5f;
    /// Lines break between words to stay within this; 0 leaves them whole.
    float wrapWidth = 0;

    bool operator==(const TextStyle&) const = default;
};

/// A text made into a picture.
struct Lettering {
    Picture picture;
    /// From the top of the first line's capitals to the last baseline. Tails and edges hang over into `kMargin`.
    Vec2 size;

    static constexpr int kMargin = 3;
};

/// A proportional pixel font: a picture of the printable ASCII characters in 16 columns and 6 rows, each as wide as
/// what is drawn of it. In a text, "<Art/UI/Icons#Coin>" stands for that sprite.
class Font {
public:
    static Asset<Font> Load(const std::string& path);

    void Write(std::string_view text, const TextStyle& style, Lettering& result) const;

private:
    static constexpr int kColumns = 16;
    static constexpr int kRows = 6;

    struct Glyph {
        /// With its pivot at the left end of the baseline.
        Sprite sprite;
        bool isIcon = false;
        bool isSpace = false;
    };
    using Line = std::vector<Glyph>;

    Glyph TakeGlyph(std::string_view& text) const;
    std::vector<Line> BreakLines(std::string_view text, float wrapWidth) const;
    static float WidthOf(const Line& line);
    static float OverhangOf(const Line& line);
    static void DrawLine(const Painter& painter, const Line& line, Vec2 pen, const TextStyle& style);

    std::array<Sprite, kColumns * kRows> letters;
};

}  // namespace tarvock
