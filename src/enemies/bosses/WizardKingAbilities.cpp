/*
 * Carries out two of the Wizard King's attacks. The fan fires all its guns at once on behalf of
 * the entity given by SetEntity, and the summons remembers what it spawned so that the King can
 * ask whether some are still active.
 */
#include "enemies/bosses/WizardKingAbilities.h"

#include "actors/Entity.h"
#include "actors/projectiles/Projectile.h"
#include "actors/projectiles/ProjectileSpawner.h"
#include "actors/projectiles/TimedObjectSpawner.h"
#include "core/GameManager.h"
#include "engine/data/Type.h"

namespace tarvock {

void MultiAngleFireballs_WizardKing::Describe(Type<MultiAngleFireballs_WizardKing>& type) {
    type.Field("projectileSpawners", &MultiAngleFireballs_WizardKing::projectileSpawners);
}

void MultiAngleFireballs_WizardKing::SetEntity(Ref<tarvock::Entity> entity) {
    Entity = entity;
    for (const auto& gun : projectileSpawners) gun->SetOwner(entity);
}

void MultiAngleFireballs_WizardKing::Activate() {
    if (!Entity) return;
    GameManager::Me->PlaySound("CastSpell");
    for (const auto& gun : projectileSpawners) {
        gun->InstantiateProjectileWithCallback([](Projectile& fireball) {
            fireball.DamageOnHit = 1;
            fireball.IsCriticalDamage = false;
        });
    }
}

void SpawnEntities_WizardKing::Activate() {
    for (const auto& spawner : Owner().GetComponentsInChildren<TimedObjectSpawner>()) {
        const Ref<SceneObject> summoned = spawner->SpawnObject();
        // Only what comes out active is kept, so a spawner that gives nothing is passed over.
        if (summoned && summoned->IsActive()) spawnedEntities.push_back(summoned);
    }
}

bool SpawnEntities_WizardKing::DoActiveEntitiesExist() {
    if (std::ranges::any_of(spawnedEntities, [](const auto& object) { return object && object->IsActive(); }))
        return true;
    // Reached only when none is active, so the old references can go before the next summons adds
    // to the list.
    spawnedEntities.clear();
    return false;
}

}  // namespace tarvock
