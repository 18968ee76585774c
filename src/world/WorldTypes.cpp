/*
 * Registers the world's component types, each under a string spelled like its class. AddWorldTypes
 * is one flat list of Types::Add calls, grouped by subject, with no conditions and no state of its
 * own. Classes such as Checkpoint have a static Describe that names their fields, properties and
 * operations; this list names the classes themselves.
 */
#include "world/WorldTypes.h"

#include "engine/data/Type.h"
#include "world/Checkpoint.h"
#include "world/LevelExit.h"
#include "world/camera/MainCamera.h"
#include "world/camera/Parallax.h"
#include "world/camera/PixelCameraController.h"
#include "world/camera/WeatherShelter.h"
#include "world/crates/Crates.h"
#include "world/generator/RandomLevelManager.h"
#include "world/generator/Rooms.h"
#include "world/generator/TestSceneEngine.h"
#include "world/hazards/GroupObstacle.h"
#include "world/hazards/Spikes.h"
#include "world/hazards/TimedTraps.h"
#include "world/interactables/Doors.h"
#include "world/interactables/Interactable.h"
#include "world/interactables/Secrets.h"
#include "world/pickups/Pickups.h"
#include "world/solids/DisappearingPlatform.h"
#include "world/solids/FallingPlatform.h"
#include "world/solids/MovingSolid.h"
#include "world/solids/OscillatePosition.h"
#include "world/solids/PushBlock.h"
#include "world/solids/Spring.h"

namespace tarvock {

// A new world component needs its header included above and a line here. The string is separate
// from the class name, so renaming a class leaves the registered name as it was, and changing the
// string affects whatever looks the type up by it.
void AddWorldTypes() {
    Types::Add<Checkpoint>("Checkpoint");
    // The two exits declare no Describe of their own and are added in the same way.
    Types::Add<LevelExit>("LevelExit");
    Types::Add<RogueLiteLevelExit>("RogueLiteLevelExit");

    Types::Add<Interactable>("Interactable");
    Types::Add<PressurePlateInteractable>("PressurePlateInteractable");
    Types::Add<DoorInteractable>("DoorInteractable");
    Types::Add<Door>("Door");
    Types::Add<TeleportationPortal>("TeleportationPortal");
    Types::Add<SecretRevealer>("SecretRevealer");
    Types::Add<SecretPassageRevealer>("SecretPassageRevealer");
    Types::Add<ShowUIOnColliderTrigger>("ShowUIOnColliderTrigger");

    Types::Add<CrateItemInfo>("CrateItemInfo");
    Types::Add<CrateBase>("CrateBase");
    Types::Add<CrateTreasure>("CrateTreasure");
    Types::Add<CrateBreakable>("CrateBreakable");
    // Its Describe names CrateBase as its base and then adds the loot tables and the replacement
    // crate.
    Types::Add<CrateAd>("CrateAd");
    Types::Add<ItemCrate>("ItemCrate");

    Types::Add<HealthPotion>("HealthPotion");
    Types::Add<Refill>("Refill");

    Types::Add<MainCamera>("MainCamera");
    Types::Add<MainMenuCameraAnimator>("MainMenuCameraAnimator");
    Types::Add<FollowCameraX>("FollowCameraX");
    Types::Add<CarryLooseObjects>("CarryLooseObjects");
    Types::Add<ParallaxManager>("ParallaxManager");
    // Holds plain settings, which ParallaxManager reads from its layers; Parallax uses neither of
    // the two.
    Types::Add<ParallaxSettings>("ParallaxSettings");
    Types::Add<Parallax>("Parallax");
    // Has an empty Describe, as it offers nothing to set, but is still registered by name.
    Types::Add<WeatherShelter>("WeatherShelter");
    Types::Add<PixelCameraController>("PixelCameraController");

    Types::Add<RandomLevelManager>("RandomLevelManager");
    Types::Add<RoomListTemplate>("RoomListTemplate");
    Types::Add<TestSceneEngine>("TestSceneEngine");
    Types::Add<LevelGridVisualizer>("LevelGridVisualizer");

    Types::Add<MovingPlatform>("MovingPlatform");
    Types::Add<MovingBlock>("MovingBlock");
    Types::Add<FallingPlatform>("FallingPlatform");
    Types::Add<DisappearingPlatform>("DisappearingPlatform");
    Types::Add<PushBlock>("PushBlock");
    Types::Add<OscillatePosition>("OscillatePosition");
    Types::Add<Spring>("Spring");
    Types::Add<LadderTile>("LadderTile");
    Types::Add<EnsureTilemapColliderEnabled>("EnsureTilemapColliderEnabled");

    Types::Add<Spike>("Spike");
    Types::Add<RollingSpikes>("RollingSpikes");
    Types::Add<FallingSpikes>("FallingSpikes");
    Types::Add<GroundSpikesDisappearing>("GroundSpikesDisappearing");
    Types::Add<StompingPillar>("StompingPillar");
    Types::Add<GroupObstacle>("GroupObstacle");
}

}  // namespace tarvock
