#pragma once

#include <memory>
#include <vector>

#include "engine/scene/TileGrid.h"

namespace tarvock {

/// One cell of the cave being dug: "1" rock, "0" open, and nothing where it was never written.
struct GridTile {
    int X = 0;
    int Y = 0;
    char Value = '\0';
};

/// A room of the cave, from its bottom-left cell, and its neighbours in the chain of rooms.
struct RandomRoom {
    int StartX = 0;
    int StartY = 0;
    int Width = 0;
    int Height = 0;
    RandomRoom* NeighborPrev = nullptr;
    RandomRoom* NeighborNext = nullptr;

    Cell Center() const { return {StartX + Width / 2, StartY + Height / 2}; }
    bool IsStartRoom() const { return NeighborPrev == nullptr; }
    bool IsEndRoom() const { return NeighborNext == nullptr; }
};

/// A test bed for caves: a row of rooms carved from solid rock, left to right, each joined to the one before by a
/// tunnel that a walker digs. U digs a new cave.
class TestSceneEngine final : public Component {
public:
    static constexpr int TILE_SIZE = 16;
    static constexpr int SMALL_ROOM_WIDTH = 12;
    static constexpr int SMALL_ROOM_HEIGHT = 8;
    static constexpr int MEDIUM_ROOM_WIDTH = 24;
    static constexpr int MEDIUM_ROOM_HEIGHT = 16;
    static constexpr int LARGE_ROOM_WIDTH = 36;
    static constexpr int LARGE_ROOM_HEIGHT = 24;
    static constexpr int NUM_ROOM_X = 12;
    static constexpr int NUM_ROOM_Y = 8;
    static constexpr int TILEMAP_WIDTH = 144;
    static constexpr int TILEMAP_HEIGHT = 64;

    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

    /// Digs its way from cell to cell.
    struct Walker {
        Vec2 PositionFloat;
        Cell Position;
        std::vector<Cell> PrevPositions;
        Cell StartPosition;
        int Step = 1;

        Walker(Cell position, int step);
        /// A step along a direction of any length.
        void WalkDir(Cell dir);
        /// A step up, down, left or right; false when it goes nowhere.
        bool Walk(Direction dir);
    };

    /// Where the cave is written.
    Ref<TileGrid> tilemap;

    static void Describe(Type<TestSceneEngine>& type);

    void GenerateLevel();
    /// Writes a value into a rectangle of cells, or, when any of it lies outside the grid's margin, nothing.
    void SetTiles(int startXInTiles, int startYInTiles, int roomWidthInTiles, int roomHeightInTiles, char tileValue);
    RandomRoom* CreateRoom(int startXInTiles, int startYInTiles, int roomWidthInTiles, int roomHeightInTiles);
    void SetEmptyTiles(int startXInTiles, int startYInTiles, int roomWidthInTiles, int roomHeightInTiles);
    void ResetLevel();
    /// Opens short passages out of both sides of every room.
    void GeneratePathWays();

    const GridTile& TileAt(int column, int row) const { return gridTiles[column * TILEMAP_HEIGHT + row]; }
    const RandomRoom* StartRoom() const { return startRoom; }

private:
    void OnStart() override { GenerateLevel(); }
    void OnFrame() override;
    void GenerateRooms();
    void GenerateAndRunWalkers();
    void WriteTilemap() const;
    GridTile& Tile(int column, int row) { return gridTiles[column * TILEMAP_HEIGHT + row]; }

    /// Column by column.
    std::vector<GridTile> gridTiles = std::vector<GridTile>(TILEMAP_WIDTH * TILEMAP_HEIGHT);
    RandomRoom* startRoom = nullptr;
    std::vector<std::unique_ptr<RandomRoom>> rooms;
};

/// Outlines a block of rooms in the development mode, to lay out levels by.
class LevelGridVisualizer final : public Component {
public:
    static constexpr int TILE_SIZE_IN_UNITS = 16;

    int RoomWidth = 12;
    int RoomHeight = 8;
    int NumRoomX = 6;
    int NumRoomY = 4;
    int OffsetXRooms = 0;
    int OffsetYRooms = 0;

    static void Describe(Type<LevelGridVisualizer>& type);

private:
    void OnFrame() override;
};

}  // namespace tarvock
