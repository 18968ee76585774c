/*
 * Registers the classes of combat in groups: abilities, drivers, touch damage, loot, pets and
 * projectiles. Each gets a string spelled like its class, and that string is what data has to
 * match. A new class needs both its header above and a line in its group.
 */
#include "actors/CombatTypes.h"

#include "actors/abilities/PoisonSwordWeaponAbility.h"
#include "actors/abilities/TeleportAbility.h"
#include "actors/abilities/ThrowAbilities.h"
#include "actors/drivers/EndPointsHolder.h"
#include "actors/drivers/StateControlledEntity.h"
#include "actors/health/TouchDamage.h"
#include "actors/loot/FoundItem.h"
#include "actors/loot/GemItems.h"
#include "actors/loot/SpawnRandomObjects.h"
#include "actors/pets/FriendlyPetDragon.h"
#include "actors/pets/Pet.h"
#include "actors/pets/PetFollowPlayer.h"
#include "actors/projectiles/Projectile.h"
#include "actors/projectiles/ProjectileSpawner.h"
#include "actors/projectiles/SimpleProjectile.h"
#include "actors/projectiles/TimedObjectSpawner.h"
#include "engine/data/Type.h"

namespace tarvock {

void AddCombatTypes() {
    // `Entity` looks for this type on the object of an equipped weapon or ability and hands itself
    // to it as the wearer.
    Types::Add<AbilityBase>("AbilityBase");
    Types::Add<ArcSpikeThrow>("ArcSpikeThrow");
    Types::Add<EnergyWaveWeaponAbility>("EnergyWaveWeaponAbility");
    Types::Add<HealAbility>("HealAbility");
    Types::Add<MultiAngleFireballThrow>("MultiAngleFireballThrow");
    Types::Add<PoisonSwordWeaponAbility>("PoisonSwordWeaponAbility");
    Types::Add<TeleportAbility>("TeleportAbility");

    Types::Add<EndPointsHolder>("EndPointsHolder");
    Types::Add<SimpleEntity>("SimpleEntity");
    Types::Add<StateControlledEntity>("StateControlledEntity");

    Types::Add<DamageHealthBaseOnTouch>("DamageHealthBaseOnTouch");
    Types::Add<DamageHealthBaseOnTouchContinuously>("DamageHealthBaseOnTouchContinuously");
    Types::Add<KillEntityOnTouch>("KillEntityOnTouch");

    Types::Add<FoundItem>("FoundItem");
    Types::Add<GemItems>("GemItems");
    Types::Add<SpawnRandomObjects>("SpawnRandomObjects");

    Types::Add<FriendlyPetDragon>("FriendlyPetDragon");
    // The player's `Entity` searches its child objects for this type and sets itself as the owner.
    Types::Add<Pet>("Pet");
    Types::Add<PetFollowPlayer>("PetFollowPlayer");

    Types::Add<FollowTargetAndDie>("FollowTargetAndDie");
    Types::Add<Projectile>("Projectile");
    // `Entity` takes this and `TimedObjectSpawner` from its sprite holder; skeleton events then
    // make them spawn.
    Types::Add<ProjectileSpawner>("ProjectileSpawner");
    Types::Add<SimpleProjectile>("SimpleProjectile");
    Types::Add<TimedObjectSpawner>("TimedObjectSpawner");
}

}  // namespace tarvock
