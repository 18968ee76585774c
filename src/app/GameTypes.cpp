#include "app/GameTypes.h"

#include <utility>

#include "actors/ActorTypes.h"
#include "actors/CombatTypes.h"
#include "core/CoreTypes.h"
#include "enemies/EnemyTypes.h"
#include "engine/EngineTypes.h"
#include "engine/scene/Layer.h"
#include "nodes/NodeTypes.h"
#include "services/ServiceTypes.h"
#include "ui/UITypes.h"
#include "world/WorldTypes.h"

namespace tarvock {

void AddGameTypes() {
    static bool areAdded = false;
    if (std::exchange(areAdded, true)) return;

    // Characters and whatever can be struck are on "Default", which the range sensors search.
    Layer::Define({"Solid", "OneWay", "Ladder", "Hazard", "Pickup", "Projectile", "Zone", "Bumper"});
    AddEngineTypes();
    AddCoreTypes();
    AddActorTypes();
    AddCombatTypes();
    AddNodeTypes();
    AddWorldTypes();
    AddEnemyTypes();
    AddServiceTypes();
    AddUITypes();
}

}  // namespace tarvock
