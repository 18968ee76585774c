#pragma once

#include <string>
#include <utility>

#include "engine/data/Template.h"
#include "engine/scene/TileGrid.h"

namespace tarvock {

/// A developer's level generator: when its switch is on, the level to play is made of random rooms. It lays the
/// rooms out, stamps one a frame into the rock of a fresh grid, and hands the grid over as the level once all are done.
class RandomLevelManager final : public Component {
public:
    static inline Ref<RandomLevelManager> Me;
    static constexpr int MAX_ROOMS_PER_FRAME = 1;

    /// Holds, somewhere below it, a tilemap named "Solid".
    Asset<Template> gridTemplate;
    Asset<Template> spikeTemplate;
    /// The size of the level, in rooms.
    int LevelWidth = 10;
    int LevelHeight = 6;
    int NumRooms = 12;

    static void Describe(Type<RandomLevelManager>& type);

    void GenerateMap();
    /// Stamps the rooms that are due this frame.
    void CreateLevel();
    /// Stamps one room with its top-left cell at a cell of the grid.
    void CreateRoom(int startX, int startY, const std::string& originalRoomStr);
    void SetTile(Cell pos, char tileType);
    /// The middle of the start cell.
    Vec2 GetStartPos() const;
    void OnGenerateLevelCompleted();

    /// Whether the character stands for something to place, and whether for the start.
    static std::pair<bool, bool> ShouldPlaceTile(char val) { return {val != '0' && val != 's', IsStartTile(val)}; }
    static bool IsStartTile(char val) { return val == 's'; }
    static std::string RemoveWhiteSpace(std::string_view input);

    bool IsGenerating() const { return levelGenerationActive; }

private:
    void OnCreate() override { Me = this; }
    void OnFrame() override;

    Cell startPos;
    Ref<TileGrid> solidTilemap;
    Ref<SceneObject> gridObject;
    bool levelGenerationActive = false;
    int roomCounter = 0;
    std::string levelStr;
    int curLevelX = 0;
    int curLevelY = 0;
    int curLevelIndex = 0;
    double startTime = 0;
};

}  // namespace tarvock
