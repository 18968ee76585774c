/*
 * Draws tiny sprites, tiles and text and compares the result pixel by pixel, with pictures spelled
 * as strings of letters. The fixture writes a 3x3 sheet in which every opaque pixel has a grey of
 * its own, so that an expected string shows which pixel of the sheet went where. Objects are
 * described in YAML, made in the scene and captured through the Compositor. The Enlarger tests
 * need no engine and work on bare pictures.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Compositor.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/PixelRuns.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sheet.h"
#include "engine/scene/TileGrid.h"
#include "support/EngineTest.h"

namespace tarvock {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Every colour of the test picture is a grey whose level is its own letter.
constexpr const char* kLetters = R"(/* XPM */
static const char* Letters[] = {"3 3 9 1",
"a c #616161", "b c #626262", "c c #636363", "d c #646464", "e c #656565", "f c #666666", "g c #676767",
"h c #686868", ". c None",
"abc",
"def",
"gh."};
)";

/// The rows of a picture as letters, top first; "." is black and "#" white.
std::string Spell(const Picture& picture) {
    std::string rows;
    for (int y = 0; y < picture.Height(); ++y) {
        if (y > 0) rows += ' ';
        for (const Pixel pixel : picture.Row(y)) {
            // In a grey all channels are equal, so the lowest byte is enough: #616161 gives 0x61,
            // the letter "a". Blended greys come out as raw bytes such as \x7f.
            rows += pixel == kBlackPixel ? '.' : pixel == kWhitePixel ? '#' : static_cast<char>(pixel & 0xff);
        }
    }
    return rows;
}

class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        WriteData("Art/Letters.xpm", kLetters);
        // Cells of 1x1 cut the sheet into nine sprites numbered from the top left in reading
        // order, so #0 is "a" and #4 is "e". Wide takes the two upper rows, and its pivot is its
        // lower left corner.
        WriteData("Art/Letters.yaml", R"(
            cell: [1, 1]
            sprites:
              Wide: {rect: [0, 0, 3, 2], pivot: [0, 0]}
              Framed: {rect: [0, 0, 3, 3], pivot: [0, 0], border: [1, 1, 1, 1]})");
    }

    // In world space y points up, while the string starts with the top row. The bounds (0, 0) to
    // (4, 4) therefore give four groups of four letters, the last of them for y = 0.
    static std::string See(const Rect& bounds) { return Spell(Use<Compositor>().CaptureWorld(bounds)); }
};

TEST_F(DrawingTest, SpritesFollowTheirObject) {
    // With scale -1 at x = 5 the sprite runs leftwards over x = 4, 3 and 2, and a view that ends
    // at 4 shows only "cb" and "fe". The position (0.6, 1.4) lands on the same pixels as (1, 1). A
    // size larger than the sprite repeats it from the top left, whereas a bordered sprite keeps
    // its corners single and repeats what lies between them.
    const struct {
        const char* object;
        const char* renderer;
        const char* seen;
    } cases[] = {
        {"at: [1, 1]", "sprite: Art/Letters#Wide", ".... .abc .def ...."},
        {"at: [0.6, 1.4]", "sprite: Art/Letters#Wide", ".... .abc .def ...."},
        {"at: [-1, -1]", "sprite: Art/Letters#Wide", ".... .... .... bc.."},
        {"at: [5, 1], scale: [-1, 1]", "sprite: Art/Letters#Wide", ".... ..cb ..fe ...."},
        {"at: [0, 3]", "sprite: Art/Letters#Wide, flipY: true", ".... def. abc. ...."},
        {"at: [2, 0], rotation: 90", "sprite: Art/Letters#Wide", ".... cf.. be.. ad.."},
        {"scale: [2, 2]", "sprite: Art/Letters#Wide", "aabb aabb ddee ddee"},
        {"at: [0, 0]", "sprite: Art/Letters#Wide, size: [4, 3]", ".... abca defd abca"},
        {"at: [0, 0]", "sprite: Art/Letters#Framed, size: [4, 4]", "abbc deef deef ghh."},
    };
    for (const auto& [object, renderer, seen] : cases) {
        // Doubled braces are literal braces to fmt; the single pairs take the object's fields and
        // the renderer's.
        const auto made = Make(fmt::format("{{{}, components: {{SpriteRenderer: {{{}}}}}}}", object, renderer));
        EXPECT_EQ(See({{0, 0}, {4, 4}}), seen) << object << ", " << renderer;
        // Without this the sprite would still be in the picture of the next case.
        made->Destroy();
    }
}

TEST_F(DrawingTest, OrderThenAgeDecidesWhatIsInFrontEvenAfterSwitchingOffAndOn) {
    const auto root = Make(R"(
        children:
          Near: {components: {SpriteRenderer: {sprite: Art/Letters#0, order: 1}}}
          Older: {components: {SpriteRenderer: {sprite: Art/Letters#1}}}
          Newer: {components: {SpriteRenderer: {sprite: Art/Letters#2}}})");
    // A one-pixel sprite without a pivot of its own, on an object at the origin, covers the pixel
    // just left of and below it. All three sprites compete for that pixel.
    const Rect pixel{{-1, -1}, {0, 0}};
    EXPECT_EQ(See(pixel), "a");
    // With Near gone, Older and Newer have equal order. Switching Older off and on must not make
    // it count as the younger one, so "c" stays in front.
    root->Find("Near")->SetActive(false);
    root->Find("Older")->SetActive(false);
    root->Find("Older")->SetActive(true);
    EXPECT_EQ(See(pixel), "c");
}

TEST_F(DrawingTest, AFlashCoversTheShapeForAMoment) {
    Make("components: {SpriteRenderer: {sprite: Art/Letters#Framed}}")->GetComponent<Renderer>()->Flash(0.1f);
    // Only the shape turns white: the clear pixel at the lower right still shows the black behind
    // it.
    EXPECT_EQ(See({{0, 0}, {3, 3}}), "### ### ##.");
    RunSeconds(0.2);
    EXPECT_EQ(See({{0, 0}, {3, 3}}), "abc def gh.");
}

TEST_F(DrawingTest, VisibilityIsGeometryAgainstTheCamera) {
    Make("components: {Camera: {size: 90}}");
    // The pivot is at the left edge, so the sprite begins at x = 159. A 16:9 view with a half
    // height of 90 reaches 90 * 16 / 9 = 160, which leaves one column inside; two units further
    // right nothing is left.
    const auto object = Make("{at: [159, 0], components: {SpriteRenderer: {sprite: Art/Letters#Wide}}}");
    EXPECT_TRUE(object->GetComponent<Renderer>()->IsVisible());
    object->Translate({2, 0});
    EXPECT_FALSE(object->GetComponent<Renderer>()->IsVisible());
}

TEST_F(DrawingTest, TilesAreChosenByTheirOpenSidesAndMeltIntoWhatTheyJoin) {
    // The names tell which sides of a cell are open. "none" has all four sides closed but a corner
    // open, and "deep" has its corners closed as well. The numbers pick letters: none is "a", N is
    // "b" and deep is "e".
    WriteData("Tilesets/Letters.yaml", "{sheet: Art/Letters, tiles: {none: 0, N: 1, NE: 2, NW: 3, deep: 4}}");
    const auto level = Make(R"(
        children:
          Solid:
            components:
              TileGrid: {rows: "#.#.\n####"}
              TilemapRenderer: {tileset: Tilesets/Letters, endless: true}
          Cover:
            at: [16, 16]
            active: false
            components:
              TileGrid: {rows: "#"}
              TilemapRenderer: {tileset: Tilesets/Letters, joins: Solid, order: 1})");
    // Cells are 16 units wide and the tile sprites one pixel, so one pixel at the lower left
    // corner of a cell tells its tile. The sample at x = -16 lies outside the grid and shows how
    // an endless map goes on.
    const auto row = [](float y) {
        std::string letters;
        for (float x : {-16, 0, 16, 32, 48}) letters += See({{x, y}, {x + 1, y + 1}});
        return letters;
    };
    EXPECT_EQ(row(0), "eabab");
    // Cover fills the gap at column 1 of the upper row. Below it "b" becomes "e" because its top
    // is now closed, and so does the "a" at column 0, whose upper right corner was the gap.
    // Joining thus changes the tiles of Solid as well as those of Cover.
    level->Find("Cover")->SetActive(true);
    EXPECT_EQ(row(16), "eaba.");
    EXPECT_EQ(row(0), "eeeab");
}

TEST_F(DrawingTest, CellsThatAnotherTilemapCoversAreLeftToIt) {
    WriteData("Tilesets/Letters.yaml", "{sheet: Art/Letters, tiles: {none: 0}}");
    WriteData("Tilesets/Other.yaml", "{sheet: Art/Letters, tiles: {none: 6}}");
    const auto level = Make(R"(
        children:
          Solid:
            components:
              TileGrid: {rows: "###"}
              TilemapRenderer: {tileset: Tilesets/Letters, endless: true, coveredBy: Wood}
          Wood:
            components:
              TileGrid: {rows: ".#"}
              TilemapRenderer: {tileset: Tilesets/Other, order: -1})");
    // Wood has the lower order and would be hidden behind Solid. Its "g" can show only because
    // Solid draws nothing in the cells that Wood fills.
    const auto row = [] { return See({{0, 0}, {1, 1}}) + See({{16, 0}, {17, 1}}) + See({{32, 0}, {33, 1}}); };
    EXPECT_EQ(row(), "aga");
    // Column 2 lies beyond the two columns that Wood was written with, and Solid has to give up
    // that cell at once.
    level->Find("Wood")->GetComponent<TileGrid>()->SetTile({2, 0}, true);
    EXPECT_EQ(row(), "agg");
}

TEST_F(DrawingTest, MistakesInASheetNameTheirLine) {
    // The first rect starts at 2 and is 2 wide, which reaches 4 in a picture 3 wide. The border
    // takes 1 from each side of a sprite 2 wide and leaves 0 for the middle. Nine cells are
    // numbered 0 to 8, so there is no sprite 9.
    const std::pair<const char*, const char*> cases[] = {
        {"sprites: {A: [2, 0, 2, 1]}", "outside the picture"},
        {"sprites: {A: {rect: [0, 0, 2, 2], border: [1, 0, 1, 0]}}", "no middle"},
        {"cell: [0, 1]", "a width and a height"},
        {"{cell: [1, 1], clips: {A: {frames: [9]}}}", "no sprite \"9\""},
        {"{cell: [1, 1], clips: {A: {frames: [0], next: B}}}", "no clip \"B\""},
        {"{cell: [1, 1], clips: {A: {frames: [0], fps: 0}}}", "rate"},
    };
    for (const auto& [yaml, complaint] : cases) {
        WriteData("Art/Letters.yaml", yaml);
        Restart();
        EXPECT_THAT([] { Sprite::Named("Art/Letters"); },
                    ThrowsMessage<DataError>(testing::AllOf(HasSubstr("Letters.yaml:1"), HasSubstr(complaint))));
    }
}

TEST_F(DrawingTest, TextWrapsBetweenWordsAndMakesRoomForIcons) {
    const auto sizeOf = [](std::string_view text, float wrapWidth = 0) {
        Lettering lettering;
        Use<Resources>().Load<Font>("Art/Fonts/Text")->Write(text, {.wrapWidth = wrapWidth}, lettering);
        return lettering.size;
    };
    EXPECT_LT(sizeOf("ill").x, sizeOf("mow").x);
    // A wrap width of exactly "one two" must still hold both words, and the space at the break
    // must not widen the line. A word with no space in it is broken between its letters, as the
    // next line checks.
    EXPECT_EQ(sizeOf("one two three", sizeOf("one two").x), sizeOf("one two\nthree"));
    EXPECT_EQ(sizeOf("mmm", sizeOf("mm").x), sizeOf("mm\nm"));
    EXPECT_EQ(sizeOf("<Art/UI/Icons#Coin>"), Vec2(16, 13));
    // The length is given because a single char has no terminating zero. The range covers every
    // printable ASCII character but the space.
    for (char letter = '!'; letter <= '~'; ++letter) EXPECT_GT(sizeOf({&letter, 1}).x, 0) << letter;
}

TEST_F(DrawingTest, AWindowOfAnExtremeShapeGetsBars) {
    // The canvas is 270 high in each case and its width follows the viewport: 270 * 1280 / 720 =
    // 480, 270 * 400 / 300 = 360 and 270 * 700 / 300 = 630. The bars share the rest evenly, as in
    // (700 - 300) / 2 = 200.
    const struct {
        Vec2 window;
        Area viewport;
        float canvasWidth;
    } cases[] = {{{1280, 720}, {0, 0, 1280, 720}, 480},
                 {{400, 700}, {0, 200, 400, 300}, 360},
                 {{1000, 300}, {150, 0, 700, 300}, 630}};
    for (const auto& [window, viewport, canvasWidth] : cases) {
        Engine::Get().GetDevice().screenSize = window;
        EXPECT_EQ(Screen::Viewport(window.x, window.y), viewport);
        // The top of the viewport has the smallest y in the window but maps to 270, so the canvas
        // counts upwards from its lower edge.
        EXPECT_EQ(Screen::ToCanvas(Vec2(viewport.Right(), viewport.y), window.x, window.y), Vec2(canvasWidth, 270));
    }
}

TEST_F(DrawingTest, DrawingOnlyWhatChangedLeavesTheWholeFrame) {
    Engine::Get().GetDevice().screenSize = {400, 225};
    Make("components: {Camera: {size: 7}}");
    const auto moved = Make("{at: [-2, -3], components: {SpriteRenderer: {sprite: Art/Letters#Framed}}}");
    Make("{at: [1, 0], components: {SpriteRenderer: {sprite: Art/Letters#Wide, order: 1}}}");
    Compositor& compositor = Use<Compositor>();
    Picture window(400, 225);
    // DrawChanges touches only part of the window, so the window must hold a whole frame before
    // the first step.
    compositor.Draw(window.Rows());
    const auto expectWhole = [&](const char* after) {
        Picture whole(400, 225);
        compositor.Draw(whole.Rows());
        for (int y = 0; y < whole.Height(); ++y) {
            // ASSERT_TRUE leaves only this lambda: the first wrong row is reported and the
            // remaining steps still run.
            ASSERT_TRUE(std::ranges::equal(window.Row(y), whole.Row(y))) << after << ", row " << y;
        }
    };
    // Up, right, and down and left again by a pixel each, so that the rows blended at seams change too.
    for (const Vec2 step : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 0)}) {
        moved->Translate(step);
        compositor.DrawChanges(window.Rows());
        expectWhole("a step");
    }
    // The capture comes between the move and DrawChanges. It must not use up the pending change,
    // or the window would keep the sprite at its old place.
    moved->Translate({0, 1});
    compositor.CaptureScreen();
    compositor.DrawChanges(window.Rows());
    expectWhole("a capture of the screen");
}

TEST(Enlarger, EveryPixelCoversTheSameAreaAndOnlySeamsAreBlended) {
    Picture layer(2, 2, kBlackPixel);
    layer.Rows().Row(0)[0] = kWhitePixel;
    Picture screen(5, 5);
    // Each layer pixel covers 5 / 2 = 2.5 screen pixels, so the third row and column are shared
    // half and half. White and black give 0x7f there, and the crossing, a quarter white, gives
    // 0x3f.
    Enlarger().Copy(layer, screen.Rows());
    EXPECT_EQ(Spell(screen), "##\x7f.. ##\x7f.. \x7f\x7f\x3f.. ..... .....");

    // One column stretches over the full width, and five rows meet five rows without seams. Half
    // black halves the first row, from 0xff to 0x7f and from 0x7f to 0x3f; the untouched pixels of
    // the overlay change nothing.
    Picture overlay(1, 5);
    overlay.Rows().Row(0)[0] = ToPixel(kBlack.WithAlpha(0.5f));
    Enlarger().Overlay(overlay, screen.Rows());
    EXPECT_EQ(Spell(screen), "\x7f\x7f\x3f.. ##\x7f.. \x7f\x7f\x3f.. ..... .....");
}

TEST(Enlarger, OverlayingASparseLayerLaysItsWholeEnlargementOver) {
    // The sizes include uneven enlargements, an exact fourfold one (16x9 to 64x36) and one that
    // shrinks (20x10 to 13x7).
    const struct {
        int layerWidth, layerHeight, screenWidth, screenHeight;
    } sizes[] = {{30, 20, 97, 61}, {7, 5, 23, 17}, {16, 9, 64, 36}, {3, 2, 17, 11}, {20, 10, 13, 7}};
    for (const auto& size : sizes) {
        Picture layer(size.layerWidth, size.layerHeight);
        // A few marks, some of them see-through, at the edges and between the pieces that are looked at together.
        for (const auto& [x, y] :
             {std::pair{0, 0}, {size.layerWidth - 1, 1}, {7, 2}, {8, 2}, {16, 3}, {23, 4}, {3, size.layerHeight - 1}}) {
            // Marks that a small layer has no room for are skipped. The colour is multiplied by
            // its alpha, so no channel may exceed 0x80; the largest x is 29, which gives 0x40 +
            // 0x1d = 0x5d.
            if (x < size.layerWidth && y < size.layerHeight) layer.Rows().Row(y)[x] = 0x80402010U + 0x10101 * x;
        }
        const auto background = [&] {
            Picture screen(size.screenWidth, size.screenHeight, 0xff336699);
            screen.Rows().Row(0)[0] = kWhitePixel;
            return screen;
        };
        // The expected picture takes the slow way: enlarge the whole layer, then lay every row
        // over the background. Overlay has to match it to the last bit.
        Picture expected = background();
        Picture enlarged(size.screenWidth, size.screenHeight);
        Enlarger().Copy(layer, enlarged.Rows());
        for (int y = 0; y < size.screenHeight; ++y) LayRun(enlarged.Row(y), expected.Rows().Row(y));

        Picture screen = background();
        Enlarger().Overlay(layer, screen.Rows());
        for (int y = 0; y < size.screenHeight; ++y) {
            EXPECT_TRUE(std::ranges::equal(screen.Row(y), expected.Row(y)))
                << size.layerWidth << "x" << size.layerHeight << " onto " << size.screenWidth << "x"
                << size.screenHeight << ", row " << y;
        }
    }
}

}  // namespace
}  // namespace tarvock
