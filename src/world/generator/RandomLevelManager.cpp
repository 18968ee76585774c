/*
 * Builds a level room by room over successive frames. GenerateMap asks RandomLevelUtil for a
 * layout string, makes a fresh grid and resets the progress; OnFrame then calls CreateLevel, which
 * goes on through that string until its last character. Rooms turns a layout character into a
 * room's text, and CreateRoom turns that text into rock, spikes and the start cell. The string,
 * the place reached in it and the grid carry over between frames, so LevelWidth must not change
 * while a level is being stamped.
 */
#include "world/generator/RandomLevelManager.h"

#include <cctype>

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/physics/Colliders.h"
#include "world/generator/RandomLevelUtil.h"
#include "world/generator/Rooms.h"

namespace tarvock {
namespace {

bool IsLetterOrDigit(char character) {
    // The cast is needed because isalnum is undefined for a negative value, which a plain char may
    // hold. RemoveWhiteSpace casts for the same reason.
    return std::isalnum(static_cast<unsigned char>(character)) != 0;
}

/// Makes the level's camera boundary cover the rooms, so that the view does not keep to the last level's.
void FitCameraBoundary(SceneObject& grid, const TileGrid& rooms) {
    const Ref<BoxCollider> boundary = Utils::FindChildComponent<BoxCollider>(&grid, "CameraBoundary");
    if (!boundary) return;
    boundary->SetSize(rooms.Bounds().Size());
    // The offset counts from the owner, so rooms centred on x 75 with the owner at x 5 give 70.
    boundary->SetOffset(rooms.Bounds().Centre() - boundary->Owner().Position());
}

}  // namespace

void RandomLevelManager::Describe(Type<RandomLevelManager>& type) {
    type.Field("gridTemplate", &RandomLevelManager::gridTemplate);
    type.Field("spikeTemplate", &RandomLevelManager::spikeTemplate);
    type.Field("LevelWidth", &RandomLevelManager::LevelWidth);
    type.Field("LevelHeight", &RandomLevelManager::LevelHeight);
    type.Field("NumRooms", &RandomLevelManager::NumRooms);
    type.Property("levelGenerationActive", &RandomLevelManager::IsGenerating);
    type.Operation("GenerateMap", &RandomLevelManager::GenerateMap);
}

std::string RandomLevelManager::RemoveWhiteSpace(std::string_view input) {
    std::string stripped(input);
    std::erase_if(stripped, [](char character) { return std::isspace(static_cast<unsigned char>(character)); });
    return stripped;
}

void RandomLevelManager::GenerateMap() {
    if (!gridTemplate || !spikeTemplate) return LogError("GenerateMap: the grid or the spike template is not set");
    const std::optional<std::string> layout =
        RandomLevelUtil::GenerateRandomLevel(LevelWidth, LevelHeight, LevelWidth * LevelHeight, 0, -1);
    // Both checks come before any member changes, so a failed call leaves the current grid and
    // progress as they were.
    if (!layout || layout->empty()) return LogError("GenerateMap: Level string is null!");

    startTime = Time::Now();
    gridObject = gridTemplate->Instantiate({.position = Vec2{}});
    gridObject->SetActive(true);
    solidTilemap = Utils::FindChildComponent<TileGrid>(gridObject, "Solid");
    solidTilemap->ClearAllTiles();

    levelGenerationActive = true;
    levelStr = RemoveWhiteSpace(*layout);
    roomCounter = curLevelX = curLevelY = curLevelIndex = 0;
    startPos = {};
}

void RandomLevelManager::OnFrame() {
    if (levelGenerationActive) CreateLevel();
}

void RandomLevelManager::CreateLevel() {
    while (curLevelIndex < std::ssize(levelStr)) {
        // The layout goes row by row from the top, and the rooms of the next row lie below.
        if (curLevelIndex > 0 && curLevelIndex % LevelWidth == 0) {
            curLevelX = 0;
            curLevelY -= Rooms::ROOM_HEIGHT;
        }
        const char type = levelStr[curLevelIndex];
        // '0' is a digit too, so it is ruled out by itself; such cells are filled with rock
        // instead of being left as holes.
        const bool isRoom = type != '0' && IsLetterOrDigit(type);
        // With LevelWidth 10, index 23 is stamped at x = 3 * 15 = 45 and y = -2 * 9 = -18.
        CreateRoom(curLevelX, curLevelY, isRoom ? Rooms::GetRoom(type) : Rooms::GetSolidRoom());
        curLevelX += Rooms::ROOM_WIDTH;
        ++curLevelIndex;
        // This must come before the frame limit: if the last room returned there, the loop would
        // not be entered again and the level would never be completed.
        if (curLevelIndex == std::ssize(levelStr)) return OnGenerateLevelCompleted();
        if (++roomCounter >= MAX_ROOMS_PER_FRAME) {
            roomCounter = 0;
            return;
        }
    }
}

void RandomLevelManager::CreateRoom(int startX, int startY, const std::string& originalRoomStr) {
    // The line breaks in a room's text must go first, because the row and column are worked out
    // from the index alone: index 17 is column 2 of the second row.
    const std::string room = RemoveWhiteSpace(originalRoomStr);
    Cell cell{startX, startY};
    for (int index = 0; index < std::ssize(room); ++index) {
        if (index > 0 && index % Rooms::ROOM_WIDTH == 0) cell = {startX, cell.y - 1};
        const char value = room[index];
        if (!IsLetterOrDigit(value)) continue;
        const auto [place, isStart] = ShouldPlaceTile(value);
        if (place) SetTile(cell, value);
        // The start's own cell stays open. In room "a" it is index 86, so 11 cells right of startX
        // and 5 below startY.
        if (isStart) startPos = cell;
        ++cell.x;
    }
}

void RandomLevelManager::SetTile(Cell pos, char tileType) {
    if (tileType == '1') {
        solidTilemap->SetTile(pos, true);
    } else if (tileType == 'm') {
        // Spikes are part of the level, and go when it does.
        spikeTemplate->Instantiate({.position = solidTilemap->CellBounds(pos).Centre(), .parent = gridObject.Get()});
    }
}

Vec2 RandomLevelManager::GetStartPos() const {
    return solidTilemap->CellBounds(startPos).Centre();
}

void RandomLevelManager::OnGenerateLevelCompleted() {
    levelGenerationActive = false;
    gridObject->SetActive(true);
    Ref<SceneObject> spawnPoint = Utils::FindChildObject(gridObject.Get(), "LevelSpawnPoint");
    if (!spawnPoint) spawnPoint = SceneObject::Create("LevelSpawnPoint", gridObject.Get());
    spawnPoint->SetPosition(GetStartPos());
    FitCameraBoundary(*gridObject, *solidTilemap);
    // The grid is handed over only now that its spawn point and camera boundary are set.
    if (GameManager::Me) GameManager::Me->OnRandomLevelLoaded(*gridObject);
    LogInfo("Level generated in {:.2f} seconds.", Time::Now() - startTime);
}

}  // namespace tarvock
