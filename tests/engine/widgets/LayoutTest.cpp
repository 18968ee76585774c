/*
 * Checks where widgets end up on a canvas and how a canvas in the world is drawn. The first test
 * compares computed rectangles with ones worked out by hand, then changes the screen's shape; the
 * second reads single pixels of a captured picture. Rectangles count y upwards, the picture's rows
 * downwards.
 */
#include "engine/widgets/Layout.h"

#include "engine/graphics/Compositor.h"
#include "support/EngineTest.h"

namespace tarvock {
namespace {

using LayoutTest = EngineTest;

TEST_F(LayoutTest, RectanglesFollowAnchorsContentsAndArrangements) {
    const auto canvas = Make(R"(
        components: {Canvas: {}}
        children:
          Whole: {}
          Corner: {at: [-4, -6], components: {Widget: {anchor: TopRight, size: [20, 10]}}}
          Inset: {components: {Widget: {anchor: Bottom, size: [-20, 30]}}}
          Doubled: {scale: [2, 2], components: {Image: {sprite: Art/UI/Icons#Coin}}}
          Row:
            components: {Widget: {anchor: BottomLeft}, Row: {spacing: 2, padding: 1}}
            children:
              Tall: {components: {Widget: {size: [10, 20]}}}
              Hidden: {active: false, components: {Widget: {size: [50, 50]}}}
              Short: {components: {Widget: {size: [10, 4], anchor: Top}}}
          Grid:
            components: {Grid: {rows: 2, spacing: 0, align: TopLeft}}
            children:
              A: {components: {Widget: {size: [10, 10]}}}
              B: {components: {Widget: {size: [10, 10]}}}
              C: {components: {Widget: {size: [10, 10]}}})");
    // Corner ends at (480 - 4, 270 - 6). Inset is 480 - 20 wide, as a size along a stretched side
    // adds to the parent's. Row is 1 + 10 + 2 + 10 + 1 = 24 wide, since Hidden takes no room, and
    // 20 + 2 high. The grid fills its rows from the left: A and B, then C.
    const std::pair<const char*, Rect> cases[] = {
        {"Whole", {{0, 0}, {480, 270}}},       {"Corner", {{456, 254}, {476, 264}}}, {"Inset", {{10, 0}, {470, 30}}},
        {"Doubled", {{224, 119}, {256, 151}}}, {"Row", {{0, 0}, {24, 22}}},          {"Short", {{13, 17}, {23, 21}}},
        {"B", {{10, 260}, {20, 270}}},         {"C", {{0, 250}, {10, 260}}},
    };
    for (const auto& [name, bounds] : cases) {
        EXPECT_EQ(FrameOf(*canvas->Find(name)).Bounds().min, bounds.min) << name;
        EXPECT_EQ(FrameOf(*canvas->Find(name)).Bounds().max, bounds.max) << name;
    }

    Engine::Get().GetDevice().screenSize = {800, 600};
    // The canvas keeps its height of 270 and becomes 270 * 800 / 600 = 360 wide, so the middle of
    // Corner is at (360 - 4 - 10, 270 - 6 - 5).
    EXPECT_EQ(CanvasPosition(*canvas->Find("Corner")), Vec2(346, 259));
    SetCanvasPosition(*canvas->Find("Corner"), {120, 48});
    EXPECT_EQ(CanvasPosition(*canvas->Find("Corner")), Vec2(120, 48));
}

TEST_F(LayoutTest, ACanvasInTheWorldFadesFillsAndClips) {
    Make(R"(
        at: [100, 50]
        components: {Canvas: {stage: World}, Widget: {anchor: BottomLeft, size: [4, 2]}}
        children:
          Bar: {components: {Image: {mode: Solid, anchor: Top, size: [0, 1], fill: 0.5}}}
          View:
            components: {Widget: {anchor: BottomLeft, size: [3, 1]}, ScrollView: {}, AlphaGroup: {alpha: 0.5}}
            children: {Long: {components: {Image: {mode: Solid, anchor: Left, size: [40, 1]}}}})");
    const Picture seen = Use<Compositor>().CaptureWorld({{100, 50}, {104, 52}});
    // The bar is 4 wide and half filled, so white ends at x = 2.
    EXPECT_EQ(seen.At(1, 0), kWhitePixel);
    EXPECT_EQ(seen.At(2, 0), kBlackPixel);
    // Half alpha over black gives 0x80 grey. The view cuts the 40 wide image at 3, which leaves
    // the last pixel black.
    EXPECT_EQ(seen.At(2, 1), 0xff808080);
    EXPECT_EQ(seen.At(3, 1), kBlackPixel);
}

}  // namespace
}  // namespace tarvock
