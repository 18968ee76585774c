/*
 * Turns a melee strike into a short-lived trigger polygon and damages what enters it. SetHitBox
 * gives localCollider its points and starts a counter, OnFixedStep counts down and has ClearHitBox
 * empty the polygon, and OnTriggerEnter deals with the hits. OnStart has to run first, since it
 * creates the collider and looks up the owner that the other methods use.
 */
#include "actors/sensors/HitBoxManager.h"

#include "actors/health/Health.h"
#include "actors/pets/Pet.h"
#include "actors/player/Player.h"
#include "actors/projectiles/Projectile.h"
#include "actors/projectiles/SimpleProjectile.h"
#include "core/Utils.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr int NUM_FIXED_FRAMES_TO_KEEP_HITBOX = 3;
constexpr int kDefenceOnly = 1;
constexpr float kDefenceTime = 0.2f;
constexpr Vec2 kHitEffectOffset{20, 20};

}  // namespace

void HitBoxManager::Describe(Type<HitBoxManager>& type) {
    type.Field("attack1", &HitBoxManager::attack1);
    type.Field("owner", &HitBoxManager::owner);
    type.Operation("SetHitBox", &HitBoxManager::SetHitBox);
    type.Operation("ClearHitBox", &HitBoxManager::ClearHitBox);
}

void HitBoxManager::OnStart() {
    // An owner set in data wins; the search through the parents only fills a gap.
    if (!owner) owner = GetComponentInParent<Health>();
    if (!owner) LogInfo("There is no owner health component asigned to this HitBoxManager");
    ownerPlayer = GetComponentInParent<Player>();
    // Only the points of attack1 are used, so its own object is switched off.
    if (attack1) attack1->Owner().SetActive(false);
    localCollider = Owner().AddComponent<PolygonCollider>();
    localCollider->isTrigger = true;
}

void HitBoxManager::SetHitBox(int val) {
    if (owner && owner->CanDefendWithMelee) owner->SetDefenseWithMelee(kDefenceTime);
    hitboxFixedFramesCounter = NUM_FIXED_FRAMES_TO_KEEP_HITBOX;
    // The weapon's path comes before attack1, which must be set when there is no path. With value
    // 1 the polygon stays as it was.
    if (val != kDefenceOnly) localCollider->SetPoints(ColliderPathSet() ? ColliderPath : attack1->Points());
}

void HitBoxManager::ClearHitBox() {
    localCollider->SetPoints({});
}

void HitBoxManager::OnFixedStep() {
    // From 3 the counter goes to 2, 1 and 0, and the third step clears the shape. At 0 the first
    // test fails, so an idle box is not cleared again at every step.
    if (hitboxFixedFramesCounter > 0 && --hitboxFixedFramesCounter == 0) ClearHitBox();
}

void HitBoxManager::OnTriggerEnter(Collider& other) {
    const Ref<HealthBase> victim = other.GetComponent<HealthBase>();
    if (!victim || IsFriendly(*victim)) return;
    // With no player above it in the hierarchy, the strike does a flat 1 damage, with no critical
    // roll, knockback or effect.
    if (!ownerPlayer) {
        victim->TakeDamageHelper(1, false, false, true);
        return;
    }

    const auto [damage, isCritical] =
        RollDamage(ownerPlayer->MeleeAttackDamage, ownerPlayer->MeleeCritPercent, ownerPlayer->MeleeCritMultiplier);
    // A false result ends the hit here, so a victim that took nothing is neither pushed nor given
    // the effect.
    if (!victim->TakeDamageHelper(damage, isCritical, false, true)) return;
    victim->Knockback(ownerPlayer->Owner().Position());
    ShowPlayerHit();
}

bool HitBoxManager::IsFriendly(const HealthBase& victim) const {
    if (ownerPlayer && ownerPlayer->pet && ownerPlayer->pet->PetObject == &victim.Owner()) return true;
    // A shot with health of its own is judged by the health of whoever fired it, so the owner's
    // shots count as friendly. With no owner, only the pet test above can succeed.
    const HealthBase* side = &victim;
    if (const auto shot = victim.GetComponent<Projectile>()) side = shot->OwnerHealth();
    if (const auto shot = victim.GetComponent<SimpleProjectile>()) side = shot->OwnerHealth;
    return owner && side == owner;
}

void HitBoxManager::ShowPlayerHit() const {
    // One vector flips both the offset and the picture: with a direction of -1, the offset {20,
    // 20} becomes {-20, 20}.
    const Vec2 mirror(DirectionOf(ownerPlayer->Facing), 1);
    Utils::PlayVFX("Particles/Sword_Hit", ownerPlayer->Owner().Position() + kHitEffectOffset * mirror,
                   [mirror](Ref<SceneObject> effect) {
                       if (!effect) return;
                       effect->SetLocalScale(mirror);
                       effect->SetActive(true);
                   });
}

}  // namespace tarvock
