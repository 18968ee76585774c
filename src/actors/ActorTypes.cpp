/*
 * Registers the character, health and sensor classes, each under a string equal to its class name.
 * The string is separate from the C++ name, so renaming a class must not change it while data
 * still uses it.
 */
#include "actors/ActorTypes.h"

#include "actors/health/Health.h"
#include "actors/health/ScriptObjectHealth.h"
#include "actors/player/Player.h"
#include "actors/sensors/HitBoxManager.h"
#include "actors/sensors/RangeSensors.h"
#include "engine/data/Type.h"

namespace tarvock {

void AddActorTypes() {
    Types::Add<Actor>("Actor");
    Types::Add<Entity>("Entity");
    Types::Add<Player>("Player");

    Types::Add<HealthBase>("HealthBase");
    Types::Add<Health>("Health");
    Types::Add<ScriptObjectHealth>("ScriptObjectHealth");

    Types::Add<HitBoxManager>("HitBoxManager");
    Types::Add<PlayerDetector>("PlayerDetector");
    Types::Add<VisionRange>("VisionRange");
    Types::Add<WeaponRange>("WeaponRange");
}

}  // namespace tarvock
