/*
 * Checks random levels at three stages: the walk that lays out rooms as a string with one
 * character each, the hand-drawn rooms those characters stand for, and the manager that stamps
 * them into a tile grid over many frames. The walk is random, so it is run over many fixed seeds
 * and held to rules instead of to one expected result. A character that the walk can produce must
 * also have a room, which ties the first two stages together.
 */
#include <regex>

#include "core/GameManager.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "world/generator/RandomLevelManager.h"
#include "world/generator/RandomLevelUtil.h"
#include "world/generator/Rooms.h"

namespace tarvock {
namespace {

constexpr int kWidth = 10;
constexpr int kHeight = 6;

char RoomAt(const std::string& layout, int x, int y) {
    // Outside the map counts as empty, so callers may ask for neighbours without checking bounds.
    // Rows follow one another in the string: column 1 of row 1 is character 11.
    return x < 0 || y < 0 || x >= kWidth || y >= kHeight ? '0' : layout[x + y * kWidth];
}

/// What every walk must give, whatever its draws.
void ExpectSoundLayout(const std::string& layout) {
    // The size comes first because the lookups below index the string by it. A failed ASSERT
    // leaves just this function, so the caller goes on to its next seed.
    ASSERT_EQ(layout.size(), static_cast<std::size_t>(kWidth * kHeight));
    EXPECT_TRUE(std::regex_match(layout, std::regex("[0a1234]*"))) << layout;
    ASSERT_EQ(std::ranges::count(layout, 'a'), 1) << layout;
    const int start = static_cast<int>(layout.find('a'));
    // With the start in column 1, the character after it is still in the same row, so the next
    // check needs no bounds test.
    EXPECT_EQ(start % kWidth, 1) << layout;
    EXPECT_NE(layout[start + 1], '0') << "the first move goes right: " << layout;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const char room = RoomAt(layout, x, y);
            if (x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1) {
                EXPECT_EQ(room, '0') << x << "," << y;
            }
            if (room == '0' || room == 'a') continue;
            // Rooms that meet above or below one another open to each other.
            if (RoomAt(layout, x, y + 1) != '0') {
                // The neighbour at y + 1 is looked at first, so a room with neighbours on both
                // sides must be a 3, and a 2 is left for one that has a neighbour at y - 1 alone.
                EXPECT_EQ(room, '3') << x << "," << y << " " << layout;
            } else if (RoomAt(layout, x, y - 1) != '0') {
                EXPECT_EQ(room, '2') << x << "," << y << " " << layout;
            }
        }
    }
}

TEST(RandomLevelUtilTest, EveryWalkStaysInsideTheRimAndOpensStackedRooms) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        // Sixty rooms are asked for, but the rim leaves space for 8 by 4, or 32, so these walks
        // have to end before they have placed them all.
        const std::optional<std::string> layout =
            RandomLevelUtil::GenerateRandomLevel(kWidth, kHeight, kWidth * kHeight, 0, -1);
        ASSERT_TRUE(layout);
        ExpectSoundLayout(*layout);
    }
}

TEST(RandomLevelUtilTest, AShortWalkPlacesWhatIsAskedAndARandomStartKeepsInsideTheRim) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random::Seed(seed);
        const std::string shortWalk = *RandomLevelUtil::GenerateRandomLevel(kWidth, kHeight, 2, 0, 0);
        // Two rooms are asked for and the start is not counted among them, which makes three.
        EXPECT_EQ(shortWalk.size() - std::ranges::count(shortWalk, '0'), 3U) << shortWalk;
        // A start of 0 means the first column or row inside the rim, here character 11, while the
        // -1 below leaves it to the draw.
        EXPECT_EQ(shortWalk.find('a'), static_cast<std::size_t>(1 + kWidth));

        const std::string anywhere = *RandomLevelUtil::GenerateRandomLevel(kWidth, kHeight, 20, -1, -1);
        const int start = static_cast<int>(anywhere.find('a'));
        EXPECT_GE(start % kWidth, 1);
        EXPECT_LE(start % kWidth, kWidth - 2);
        EXPECT_GE(start / kWidth, 1);
        EXPECT_LE(start / kWidth, kHeight - 2);
    }
}

TEST(RoomsTest, EveryRoomIsAFullMapAndEveryKindTheWalkMakesHasOne) {
    for (const auto& [id, rooms] : Rooms::roomDict()) {
        for (const Rooms::Room* room : rooms) {
            const std::string cells = RandomLevelManager::RemoveWhiteSpace(room->RoomStr);
            EXPECT_EQ(cells.size(), static_cast<std::size_t>(Rooms::ROOM_WIDTH * Rooms::ROOM_HEIGHT)) << id;
            EXPECT_TRUE(std::regex_match(cells, std::regex("[01ms]*"))) << id;
            // The start cell belongs to the start room alone: a second one would leave the hero's
            // place undecided.
            EXPECT_EQ(std::ranges::count(cells, 's'), id == "a" ? 1 : 0) << id;
        }
    }
    for (char id : std::string("a1234")) EXPECT_NO_THROW(Rooms::GetRoom(id)) << id;
    EXPECT_EQ(Rooms::roomDict().at("1").size(), 2U);
    // EXPECT_THROW also accepts types derived from logic_error, such as out_of_range.
    EXPECT_THROW(Rooms::GetRoom('9'), std::logic_error);
    EXPECT_EQ(Rooms::GetSolidRoom(), std::string(135, '1'));
}

using RandomLevelManagerTest = GameTest;

TEST_F(RandomLevelManagerTest, StampsARoomAFrameThenHandsOverALevelWalledInRock) {
    Play("frames 1");
    RandomLevelManager& generator = *RandomLevelManager::Me;
    generator.GenerateMap();
    // The map has 60 rooms, so after each of the first 59 frames the work must still be going on,
    // and the 60th ends it.
    for (int frame = 1; frame < kWidth * kHeight; ++frame) {
        RunFrames(1);
        ASSERT_TRUE(generator.IsGenerating()) << frame;
    }
    RunFrames(1);
    ASSERT_FALSE(generator.IsGenerating());

    const Ref<SceneObject> level = GameManager::Me->CurrentLevel();
    ASSERT_TRUE(level);
    const TileGrid& rock = *level->Find("Solid")->GetComponent<TileGrid>();
    const int columns = kWidth * Rooms::ROOM_WIDTH;
    const int rows = kHeight * Rooms::ROOM_HEIGHT;
    for (int x = 0; x < columns; ++x) {
        // Rows count downwards from 0. These are the outer and inner edges of the top and bottom
        // layers of rooms, the rim that the walk leaves empty.
        for (int y : {0, -Rooms::ROOM_HEIGHT + 1, -rows + 1, -rows + Rooms::ROOM_HEIGHT}) {
            ASSERT_TRUE(rock.HasTile({x, y})) << x << "," << y;
        }
    }
    for (int y = -rows + 1; y <= 0; ++y) {
        // The same two edges for the leftmost and rightmost rooms.
        for (int x : {0, Rooms::ROOM_WIDTH - 1, columns - Rooms::ROOM_WIDTH, columns - 1}) {
            ASSERT_TRUE(rock.HasTile({x, y})) << x << "," << y;
        }
    }

    // The hero starts on the start room's start cell, in the second column of rooms.
    const Vec2 spawn = level->Find("LevelSpawnPoint")->Position();
    // One room's width skips the rim, 11 is the cell within the start room counted from zero, and
    // 8 is half a 16-pixel tile, which centres the hero in it.
    EXPECT_EQ(spawn.x, (Rooms::ROOM_WIDTH + 11) * 16 + 8);
    EXPECT_FALSE(rock.HasTile(rock.CellAt(spawn)));
    EXPECT_EQ(Logged("Level generated in"), 1);
}

}  // namespace
}  // namespace tarvock
