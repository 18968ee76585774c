#include "world/WorldTypes.h"

#include "engine/data/Type.h"
#include "world/Checkpoint.h"
#include "world/LevelExit.h"
#include "world/camera/MainCamera.h"
#include "world/camera/Parallax.h"
#include "world/camera/PixelCameraController.h"
#include "world/generator/RandomLevelManager.h"
#include "world/generator/Rooms.h"
#include "world/generator/TestSceneEngine.h"

namespace tarvock {

void AddWorldTypes() {
    Types::Add<Checkpoint>("Checkpoint");
    Types::Add<LevelExit>("LevelExit");
    Types::Add<RogueLiteLevelExit>("RogueLiteLevelExit");

    Types::Add<MainCamera>("MainCamera");
    Types::Add<MainMenuCameraAnimator>("MainMenuCameraAnimator");
    Types::Add<FollowCameraX>("FollowCameraX");
    Types::Add<ParallaxManager>("ParallaxManager");
    Types::Add<ParallaxSettings>("ParallaxSettings");
    Types::Add<Parallax>("Parallax");
    Types::Add<PixelCameraController>("PixelCameraController");

    Types::Add<RandomLevelManager>("RandomLevelManager");
    Types::Add<RoomListTemplate>("RoomListTemplate");
    Types::Add<TestSceneEngine>("TestSceneEngine");
    Types::Add<LevelGridVisualizer>("LevelGridVisualizer");
}

}  // namespace tarvock
