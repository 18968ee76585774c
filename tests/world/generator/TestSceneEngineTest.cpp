/*
 * Digs caves from many seeds and checks the chain of rooms, the cells carved for them and the
 * tilemap drawn from those cells. In the cells '1' is rock and '0' is open, and rock alone becomes
 * a tile. Walkers and the carving of single rectangles are tested by themselves with exact
 * numbers. The last test digs through a key press in a running scene and compares the tilemap
 * before and after.
 */
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "world/generator/TestSceneEngine.h"

namespace tarvock {
namespace {

constexpr int kColumns = TestSceneEngine::TILEMAP_WIDTH;
constexpr int kRows = TestSceneEngine::TILEMAP_HEIGHT;

using TestSceneEngineTest = EngineTest;

std::vector<const RandomRoom*> Chain(const TestSceneEngine& caves) {
    std::vector<const RandomRoom*> chain;
    // Only the forward links end in null. The first room is its own NeighborPrev, so a walk
    // backwards would never stop by that test.
    for (const RandomRoom* room = caves.StartRoom(); room; room = room->NeighborNext) chain.push_back(room);
    return chain;
}

bool IsCarved(const TestSceneEngine& caves, const RandomRoom& room) {
    for (int x = room.StartX; x < room.StartX + room.Width; ++x) {
        // StartX, StartY, Width and Height describe the open inside of a room, without its border.
        for (int y = room.StartY; y < room.StartY + room.Height; ++y) {
            if (caves.TileAt(x, y).Value != '0') return false;
        }
    }
    return true;
}

TEST_F(TestSceneEngineTest, EveryCaveIsAChainOfRoomsThatDriftsLittleAndLeavesTheLastColumnAndRowAlone) {
    const Ref<SceneObject> scene = Make("components: {TileGrid: {}, TestSceneEngine: {tilemap: .}}");
    TestSceneEngine& caves = *scene->GetComponent<TestSceneEngine>();
    TileGrid& tilemap = *scene->GetComponent<TileGrid>();
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        // One tile is set and one is cleared in the strip that must be left alone, so either
        // filling it or emptying it would be noticed.
        tilemap.SetTile({kColumns - 1, 20}, true);
        tilemap.SetTile({30, kRows - 1}, false);
        Random::Seed(seed);
        caves.GenerateLevel();
        EXPECT_TRUE(tilemap.HasTile({kColumns - 1, 20}));
        EXPECT_FALSE(tilemap.HasTile({30, kRows - 1}));
        EXPECT_EQ(caves.TileAt(kColumns - 1, 5).Value, '\0');

        const std::vector<const RandomRoom*> chain = Chain(caves);
        // An ASSERT, because front() below needs a room.
        ASSERT_GE(chain.size(), 2U);
        EXPECT_EQ(chain.front()->NeighborPrev, chain.front());
        EXPECT_EQ(chain.front()->StartX, 2) << "the first room is a small one";
        EXPECT_EQ(chain.front()->Width, 8);
        for (std::size_t index = 1; index < chain.size(); ++index) {
            const RandomRoom& room = *chain[index];
            const RandomRoom& before = *chain[index - 1];
            EXPECT_EQ(room.NeighborPrev, &before);
            const bool isLarge = room.Width == 18;
            if (isLarge) {
                // A large room has 3 cells of border around its 18, which makes 24. The border on
                // both sides must fit, not just the open part.
                EXPECT_LT(room.StartX - 3 + 24, kColumns) << "large rooms keep off the right edge";
            }
            // The border is taken off first, 3 cells for a large room and 2 for a small one, so
            // that outer corners are compared. A large room at 23 after a small one at 12 gives 20
            // - 10, a drift of 10.
            const int drift = (room.StartY - (isLarge ? 3 : 2)) - (before.StartY - (before.Width == 18 ? 3 : 2));
            EXPECT_LE(std::abs(drift), 16) << index;
            EXPECT_GE(room.StartX, before.StartX) << index;
            // A room is carved unless it would reach the margin.
            if (room.StartX + room.Width < kColumns) {
                EXPECT_TRUE(IsCarved(caves, room)) << index;
            }
        }
        // Stops short of the last column and row, where the tilemap keeps its old tiles and the
        // cells are never filled.
        for (int x = 0; x < kColumns - 1; ++x) {
            for (int y = 0; y < kRows - 1; ++y) {
                ASSERT_EQ(tilemap.HasTile({x, y}), caves.TileAt(x, y).Value == '1') << x << "," << y;
            }
        }
    }
}

TEST_F(TestSceneEngineTest, WalkersStepTheirLengthAndRectanglesOutsideTheMarginAreNotWritten) {
    TestSceneEngine::Walker walker({10, 10}, 2);
    // The direction is brought to length one and then multiplied by 2: (0.6, 0.8) becomes (1.2,
    // 1.6). The cell is cut down, not rounded, so 11.6 gives 11.
    walker.WalkDir({3, 4});
    EXPECT_EQ(walker.Position, (Cell{11, 11}));
    EXPECT_EQ(walker.PositionFloat, (Vec2{11.2f, 11.6f}));
    // A zero direction can't be brought to length one, and must leave the walker where it is.
    walker.WalkDir({0, 0});
    EXPECT_EQ(walker.Position, (Cell{11, 11}));
    EXPECT_TRUE(walker.PrevPositions.empty());

    // Up adds to y. The four moves make a square of side 2 and end where they began, and each one
    // is remembered, unlike the steps of WalkDir.
    for (const auto& [direction, to] : {std::pair{TestSceneEngine::Direction::Up, Cell{11, 13}},
                                        {TestSceneEngine::Direction::Left, Cell{9, 13}},
                                        {TestSceneEngine::Direction::Down, Cell{9, 11}},
                                        {TestSceneEngine::Direction::Right, Cell{11, 11}}}) {
        EXPECT_TRUE(walker.Walk(direction));
        EXPECT_EQ(walker.Position, to);
    }
    EXPECT_EQ(walker.PrevPositions.size(), 4U);
    EXPECT_EQ(walker.StartPosition, (Cell{10, 10}));
    TestSceneEngine::Walker standing({5, 5}, 0);
    EXPECT_FALSE(standing.Walk(TestSceneEngine::Direction::Up));

    const Ref<SceneObject> scene = Make("components: {TileGrid: {}, TestSceneEngine: {tilemap: .}}");
    TestSceneEngine& caves = *scene->GetComponent<TestSceneEngine>();
    caves.ResetLevel();
    // Each rectangle crosses one edge of the margin and is refused whole: the cell probed lies
    // inside both the rectangle and the map, and is still rock.
    for (const auto& [x, y, width, height] : {std::tuple{-1, 5, 3, 3}, {5, -1, 3, 3}, {140, 5, 4, 3}, {5, 60, 3, 4}}) {
        caves.SetTiles(x, y, width, height, '0');
        EXPECT_EQ(caves.TileAt(std::max(x, 0) + 1, std::max(y, 0) + 1).Value, '1') << x << "," << y;
    }
    // This one ends at 143 and 63, one less than the refused 144 and 64, so it is the last that
    // fits, and the probe reads its far corner.
    caves.SetTiles(139, 59, 4, 4, '0');
    EXPECT_EQ(caves.TileAt(142, 62).Value, '0');
}

using CaveSceneTest = GameTest;

TEST_F(CaveSceneTest, UDigsANewCaveInTheTestScene) {
    Play("options --editor --scene CaveTest\nframes 2");
    const Ref<TestSceneEngine> caves = Use<Scene>().FindAll<TestSceneEngine>().at(0);
    const TileGrid& tilemap = *caves->tilemap;
    // Reads the tilemap and not the generator's cells, so it sees what is really drawn.
    const auto Layout = [&] {
        std::string rows;
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < kColumns; ++x) rows += tilemap.HasTile({x, y}) ? '#' : '.';
        }
        return rows;
    };
    const std::string first = Layout();
    EXPECT_NE(first.find('.'), std::string::npos);
    EXPECT_TRUE(Camera::Main()->View().Contains(tilemap.Bounds().max));

    Play("press U\nframes 1");
    const std::string second = Layout();
    EXPECT_NE(second, first);
    // One press digs one cave: another frame without a press must change nothing.
    Play("frames 1");
    EXPECT_EQ(Layout(), second);
}

}  // namespace
}  // namespace tarvock
