/*
 * Decides whom a touch may hurt and by how much, for whatever builds a Blow. FindVictim filters
 * the touched object first, and Strike then applies the damage to the health it returned.
 */
#include "actors/projectiles/Blow.h"

#include "actors/health/HealthBase.h"
#include "core/Utils.h"

namespace tarvock {
namespace {

bool ArePlayerAndPet(const SceneObject* a, const SceneObject* b) {
    return (Utils::IsPlayer(a) && Utils::IsPet(b)) || (Utils::IsPet(a) && Utils::IsPlayer(b));
}

}  // namespace

Ref<HealthBase> Blow::FindVictim(const SceneObject& weapon, const SceneObject& other) const {
    if (&other == &weapon || (attacker && ArePlayerAndPet(&attacker->Owner(), &other))) return nullptr;
    const Ref<HealthBase> victim = other.GetComponent<HealthBase>();
    return victim && victim != attacker && victim->CanTakeDamageFrom(nullptr, IsPlayers()) ? victim : nullptr;
}

bool Blow::Strike(HealthBase& victim) const {
    if (victim.isPlayer) return victim.TakeDamage(1);
    // For damage 4 and a multiplier of 3, the player's blow deals 4, while one from another
    // attacker, or from none, deals 12.
    if (!victim.TakeDamage(IsPlayers() ? damage : damage * nonPlayerDamageMult, isCritical)) return false;
    // The push is reckoned from the attacker's position, not the projectile's. IsPlayers also
    // guarantees that attacker is not null here.
    if (IsPlayers()) victim.Knockback(attacker->Owner().Position());
    return true;
}

bool Blow::IsPlayers() const {
    return attacker && attacker->isPlayer;
}

}  // namespace tarvock
