/*
 * Digs a cave in a grid held in memory and then copies it to the tilemap. GenerateLevel fills the
 * grid with rock, GenerateRooms carves a chain of rooms from left to right, and
 * GenerateAndRunWalkers follows that chain to dig the tunnels; WriteTilemap comes last and alone
 * touches the tilemap. All carving goes through SetTiles, which guards the grid's edges. Rows
 * count upwards here. A separate component draws the outlines of a block of rooms.
 */
#include "world/generator/TestSceneEngine.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/graphics/DebugLines.h"
#include "engine/input/InputSystem.h"

namespace tarvock {
namespace {

// This caps the making of rooms and also each walk along the chain, which would circle forever if
// the chain held a single room linked to itself.
constexpr int kMaxRooms = 1000;
/// The chain of rooms drifts up or down by no more than this from one room to the next.
constexpr int kMaxDrift = 16;
constexpr int kRowStep = 8;
constexpr int kLargeRoomReach = 24;
constexpr float kLargeRoomChance = 0.3f;
constexpr int kLargeRoomMargin = 3;
constexpr int kLargeRoomWidth = 18;
constexpr int kLargeRoomHeight = 10;
constexpr int kSmallRoomMargin = 2;
constexpr int kSmallRoomWidth = 8;
constexpr int kSmallRoomHeight = 4;
constexpr int kWalkerStep = 2;
constexpr int kWalkerMaxSteps = 20;
constexpr int kTunnelWidth = 2;

/// Mostly the next room begins this many columns on, and now and then fewer, so that rooms overlap.
int Stride(float shortChance, int longStride, int shortStride) {
    return Random::Value() > shortChance ? longStride : shortStride;
}

float Distance(Cell a, Cell b) {
    return Vec2(static_cast<float>(a.x - b.x), static_cast<float>(a.y - b.y)).Length();
}

}  // namespace

TestSceneEngine::Walker::Walker(Cell position, int step)
    : PositionFloat(static_cast<float>(position.x), static_cast<float>(position.y)),
      Position(position),
      StartPosition(position),
      Step(step) {}

// The exact position is carried along so that fractions add up. With a step of 2, a walker at (6,
// 20) sent along (12, 16) moves by (1.2, 1.6): it reaches cell (7, 21) and then (8, 23), where
// starting again from the rounded cell would give (8, 22).
void TestSceneEngine::Walker::WalkDir(Cell dir) {
    PositionFloat += Vec2(static_cast<float>(dir.x), static_cast<float>(dir.y)).Normalized() * static_cast<float>(Step);
    Position = {static_cast<int>(PositionFloat.x), static_cast<int>(PositionFloat.y)};
}

// This moves Position alone and leaves PositionFloat behind, so its steps do not carry over into
// WalkDir. It goes nowhere when Step is 0.
bool TestSceneEngine::Walker::Walk(Direction dir) {
    Cell next = Position;
    switch (dir) {
        case Direction::Up:
            next.y += Step;
            break;
        case Direction::Down:
            next.y -= Step;
            break;
        case Direction::Left:
            next.x -= Step;
            break;
        case Direction::Right:
            next.x += Step;
            break;
    }
    if (next == Position) return false;
    PrevPositions.push_back(Position);
    Position = next;
    return true;
}

void TestSceneEngine::Describe(Type<TestSceneEngine>& type) {
    type.Field("tilemap", &TestSceneEngine::tilemap);
    type.Operation("GenerateLevel", &TestSceneEngine::GenerateLevel);
    type.Operation("ResetLevel", &TestSceneEngine::ResetLevel);
    type.Operation("GeneratePathWays", &TestSceneEngine::GeneratePathWays);
}

void TestSceneEngine::OnFrame() {
    if (Use<InputSystem>().WasPressed(Key::U)) GenerateLevel();
}

void TestSceneEngine::GenerateLevel() {
    if (!tilemap) return LogError("Tilemap is null!");
    // The rooms are about to be freed, and GenerateRooms sets the start only while it is null, so
    // it has to be cleared here.
    startRoom = nullptr;
    rooms.clear();
    gridTiles.assign(TILEMAP_WIDTH * TILEMAP_HEIGHT, {});
    ResetLevel();
    GenerateRooms();
    GenerateAndRunWalkers();
    WriteTilemap();
}

void TestSceneEngine::ResetLevel() {
    // The last column and row are left unwritten, and so keep whatever the tilemap had there.
    for (int column = 0; column < TILEMAP_WIDTH - 1; ++column) {
        for (int row = 0; row < TILEMAP_HEIGHT - 1; ++row) Tile(column, row).Value = '1';
    }
}

void TestSceneEngine::SetTiles(int startXInTiles, int startYInTiles, int roomWidthInTiles, int roomHeightInTiles,
                               char tileValue) {
    // The rectangle is carved whole or not at all, and the last column and row stay out of reach:
    // 8 columns from 135 end at 142 and pass, while from 136 they are refused.
    if (startXInTiles < 0 || startYInTiles < 0 || startXInTiles + roomWidthInTiles >= TILEMAP_WIDTH ||
        startYInTiles + roomHeightInTiles >= TILEMAP_HEIGHT) {
        return;
    }
    for (int column = startXInTiles; column < startXInTiles + roomWidthInTiles; ++column) {
        for (int row = startYInTiles; row < startYInTiles + roomHeightInTiles; ++row)
            Tile(column, row).Value = tileValue;
    }
}

RandomRoom* TestSceneEngine::CreateRoom(int startXInTiles, int startYInTiles, int roomWidthInTiles,
                                        int roomHeightInTiles) {
    SetEmptyTiles(startXInTiles, startYInTiles, roomWidthInTiles, roomHeightInTiles);
    // The vector owns the rooms through pointers, so the chain's links stay valid as it grows,
    // until the next GenerateLevel. The room is added even where SetTiles refused to carve it.
    return rooms.emplace_back(new RandomRoom{startXInTiles, startYInTiles, roomWidthInTiles, roomHeightInTiles}).get();
}

void TestSceneEngine::SetEmptyTiles(int startXInTiles, int startYInTiles, int roomWidthInTiles, int roomHeightInTiles) {
    SetTiles(startXInTiles, startYInTiles, roomWidthInTiles, roomHeightInTiles, '0');
}

void TestSceneEngine::GenerateRooms() {
    int previousRow = Random::Range(0, 7) * kRowStep;
    RandomRoom* previous = nullptr;
    for (int column = 0; column < TILEMAP_WIDTH && std::ssize(rooms) <= kMaxRooms;) {
        const float draw = Random::Value();
        RandomRoom* room = nullptr;
        int row = 0;
        // The first room is always small. The reach of 24 covers the margin of 3 and the width of
        // 18, so a large room always fits across the grid.
        if (column + kLargeRoomReach < TILEMAP_WIDTH && column != 0 && draw < kLargeRoomChance) {
            // The row is held within 16 of the previous one: after row 48, a draw of 0 becomes 32.
            // Both limits are multiples of the row step, so rows stay on it.
            row = std::max(std::min(Random::Range(0, 6) * kRowStep, previousRow + kMaxDrift), previousRow - kMaxDrift);
            room = CreateRoom(column + kLargeRoomMargin, row + kLargeRoomMargin, kLargeRoomWidth, kLargeRoomHeight);
            // A large room takes up columns 3 to 20 from here, so even the longer stride starts
            // the next room within its columns.
            column += Stride(0.1f, 12, 8);
        } else {
            row = Random::Range(0, 7) * kRowStep;
            if (previous) row = std::max(std::min(row, previousRow + kMaxDrift), previousRow - kMaxDrift);
            room = CreateRoom(column + kSmallRoomMargin, row + kSmallRoomMargin, kSmallRoomWidth, kSmallRoomHeight);
            column += Stride(0.25f, 6, 4);
        }
        if (!startRoom) startRoom = room;
        // The first room counts as its own predecessor, and so gets a tunnel too: a hole at its centre.
        room->NeighborPrev = previous ? previous : room;
        // The first room points to itself until the second replaces that link; the last keeps
        // null, which ends the walks along the chain.
        room->NeighborPrev->NeighborNext = room;
        previousRow = row;
        previous = room;
    }
}

void TestSceneEngine::GenerateAndRunWalkers() {
    RandomRoom* room = startRoom;
    for (int count = 0; room && count < kMaxRooms; ++count, room = room->NeighborNext) {
        Random::Value();
        if (!room->NeighborPrev) continue;
        const Cell from = room->NeighborPrev->Center();
        const Cell target = room->Center();
        Walker walker(from, kWalkerStep);
        for (int step = 0; step < kWalkerMaxSteps; ++step) {
            // The direction stays that of the whole line between the centres, not of what is left
            // of it, so the tunnel runs straight.
            walker.WalkDir({target.x - from.x, target.y - from.y});
            // The hole is 2 by 2 with the walker at its top right: at (7, 21) it opens columns 6
            // and 7 of rows 20 and 21.
            SetEmptyTiles(walker.Position.x - 1, walker.Position.y - 1, kTunnelWidth, kTunnelWidth);
            // Stopping within 4 cells is enough, as rooms are carved before the walkers run.
            if (Distance(walker.Position, target) < 2.0f * walker.Step) break;
        }
    }
}

void TestSceneEngine::WriteTilemap() const {
    for (int column = 0; column < TILEMAP_WIDTH; ++column) {
        for (int row = 0; row < TILEMAP_HEIGHT; ++row) {
            const char value = TileAt(column, row).Value;
            // Cells that are neither rock nor open were never written, and the tilemap keeps its
            // own there.
            if (value == '1' || value == '0') tilemap->SetTile({column, row}, value == '1');
        }
    }
}

void TestSceneEngine::GeneratePathWays() {
    constexpr int kWidth = 8;
    constexpr int kHeight = 3;
    RandomRoom* room = startRoom;
    for (int count = 0; room && count < kMaxRooms; ++count, room = room->NeighborNext) {
        // With a height of 10 and a divisor of 1.6, 6.25 is cut to 6 and the passages start 4 rows
        // above the room's bottom.
        const int row =
            room->StartY + static_cast<int>(static_cast<float>(room->Height) / Random::Range(1.0f, 2.0f)) - 2;
        // Of the 8 columns, 3 lie inside the room and 5 beyond it; on the left it is 4 and 4. The
        // first room starts at column 2, so its left passage would begin at -2 and is refused.
        SetEmptyTiles(room->StartX + room->Width - 3, row, kWidth, kHeight);
        SetEmptyTiles(room->StartX - 4, row, kWidth, kHeight);
    }
}

void LevelGridVisualizer::Describe(Type<LevelGridVisualizer>& type) {
    type.Field("RoomWidth", &LevelGridVisualizer::RoomWidth);
    type.Field("RoomHeight", &LevelGridVisualizer::RoomHeight);
    type.Field("NumRoomX", &LevelGridVisualizer::NumRoomX);
    type.Field("NumRoomY", &LevelGridVisualizer::NumRoomY);
    type.Field("OffsetXRooms", &LevelGridVisualizer::OffsetXRooms);
    type.Field("OffsetYRooms", &LevelGridVisualizer::OffsetYRooms);
}

void LevelGridVisualizer::OnFrame() {
    constexpr Color kCrossColor{0.5f, 0.5f, 0.5f};
    // A default room is 12 * 16 = 192 wide and 128 high, so without offsets the first room of the
    // second row is centred on (96, -192).
    const float width = static_cast<float>(RoomWidth * TILE_SIZE_IN_UNITS);
    const float height = static_cast<float>(RoomHeight * TILE_SIZE_IN_UNITS);
    DebugLines& lines = Use<DebugLines>();
    for (int column = 0; column < NumRoomX; ++column) {
        for (int row = 0; row < NumRoomY; ++row) {
            // Rows go downwards from the offset.
            const Vec2 centre{
                static_cast<float>(OffsetXRooms + column) * width + width / 2,
                static_cast<float>(OffsetYRooms) * height - height / 2 - static_cast<float>(row) * height};
            const Rect room = Rect::Around(centre, {width, height});
            lines.Add(room.min, {room.max.x, room.min.y}, kWhite);
            lines.Add({room.max.x, room.min.y}, room.max, kWhite);
            lines.Add(room.max, {room.min.x, room.max.y}, kWhite);
            lines.Add({room.min.x, room.max.y}, room.min, kWhite);
            // The grey cross splits the room into quarters.
            lines.Add({room.min.x, centre.y}, {room.max.x, centre.y}, kCrossColor);
            lines.Add({centre.x, room.min.y}, {centre.x, room.max.y}, kCrossColor);
        }
    }
}

}  // namespace tarvock
