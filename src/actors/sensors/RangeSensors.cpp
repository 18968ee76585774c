/*
 * Searches for targets with physics queries at intervals instead of on every frame.
 * RangeSensor::OnFrame runs the timer, calls FindTarget, stores the outcome and calls Report;
 * VisionRange searches a circle and WeaponRange a box, and both inform their entity before raising
 * their own event. Each calls Prepare from OnCreate, because the search relies on the layer mask
 * and period set there. WeaponRange also deals damage through its box query, while PlayerDetector
 * needs no timer and reacts to a trigger.
 */
#include "actors/sensors/RangeSensors.h"

#include "actors/health/HealthBase.h"
#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"

namespace tarvock {

void RangeSensor::Describe(Type<RangeSensor>& type) {
    type.Property("IsPlayerInRange", &RangeSensor::IsPlayerInRange);
}

void RangeSensor::Prepare(std::string_view layerName, float shortestPeriod, float longestPeriod) {
    entity = GetComponentInParent<Entity>();
    layerMask = LayerMask::Named({layerName});
    timeToSkip = Random::Range(shortestPeriod, longestPeriod);
}

void RangeSensor::OnFrame() {
    // The timer starts at 0, so the first frame searches at once. With a period of 0.25 and frames
    // of 0.1, three frames bring it to -0.05 and the fourth searches again.
    if (timer > 0) {
        timer -= Time::Delta();
        return;
    }
    timer = timeToSkip;
    currentTargetCollider2D = FindTarget();
    IsPlayerInRange = currentTargetCollider2D != nullptr;
    // This runs after every search, not only on a change, so listeners also hear that nobody is in
    // range.
    Report();
}

void VisionRange::Describe(Type<VisionRange>& type) {
    type.Base<RangeSensor>();
    type.Field("OnVisionRangeTriggered", &VisionRange::OnVisionRangeTriggered);
    type.Field("LayerName", &VisionRange::LayerName);
    type.Field("CheckEnemies", &VisionRange::CheckEnemies);
    type.Field("SortByDistance", &VisionRange::SortByDistance);
    type.Field("radius", &VisionRange::radius);
}

void VisionRange::OnCreate() {
    Prepare(LayerName, 0.2f, 0.4f);
}

Collider* VisionRange::FindTarget() {
    const Vec2 centre = Owner().Position();
    // Squared lengths order the same way as lengths, which saves the square root.
    const auto distanceTo = [&](const Collider* other) { return (other->Owner().Position() - centre).SquaredLength(); };
    Collider* chosen = nullptr;
    for (Collider* found : Use<Physics>().OverlapCircle(centre, radius, layerMask, results)) {
        if (!(CheckEnemies ? Utils::IsEnemy(found) : Utils::IsPlayer(found))) continue;
        // Without SortByDistance the first match stays. With it, the strict comparison keeps the
        // earlier of two equally distant ones.
        if (!chosen || (SortByDistance && distanceTo(found) < distanceTo(chosen))) chosen = found;
    }
    return chosen;
}

void VisionRange::Report() {
    if (entity) entity->OnVisionRangeTriggered(IsPlayerInRange, currentTargetCollider2D);
    OnVisionRangeTriggered.Invoke();
}

void WeaponRange::Describe(Type<WeaponRange>& type) {
    type.Base<RangeSensor>();
    type.Field("OnWeaponRangeTriggered", &WeaponRange::OnWeaponRangeTriggered);
    type.Field("offset", &WeaponRange::offset);
    type.Field("size", &WeaponRange::size);
    type.Operation("AttackEntitiesInRange", &WeaponRange::AttackEntitiesInRange);
}

void WeaponRange::OnCreate() {
    Prepare("Default", 0.1f, 0.2f);
}

void WeaponRange::AttackEntitiesInRange(int damageAmount) {
    for (const Collider* found : CollidersInRange()) {
        const Ref<HealthBase> victim = found->GetComponent<HealthBase>();
        // The box can overlap the attacker itself, who must not be hit by its own blow.
        if (!victim || (entity && &victim->Owner() == &entity->Owner())) continue;
        // A player who is defending takes no damage at all; only the sound is played.
        if (victim->isPlayer && victim->IsDefendingWithMelee()) {
            GameManager::Me->PlaySound("MetalHit", false);
        } else {
            victim->TakeDamage(damageAmount);
        }
    }
}

Vec2 WeaponRange::GetOffset() const {
    // With a direction of -1, the default offset {16.7, 15.2} becomes {-16.7, 15.2}. Without an
    // entity, the sign of the world scale decides the side.
    return offset * Vec2(entity ? DirectionOf(entity->Facing) : Sign(Owner().World().scale.x), 1);
}

Collider* WeaponRange::FindTarget() {
    for (Collider* found : CollidersInRange()) {
        if (Utils::IsPlayer(found)) return found;
    }
    return nullptr;
}

void WeaponRange::Report() {
    if (entity) entity->OnWeaponRangeTriggered(IsPlayerInRange, currentTargetCollider2D);
    OnWeaponRangeTriggered.Invoke();
}

// The search and the attack share this query, so damage lands in the box that the sensor tests,
// taken from the position and facing at the time of the call.
std::span<Collider*> WeaponRange::CollidersInRange() {
    return Use<Physics>().OverlapBox(Rect::Around(Owner().Position() + GetOffset(), size), layerMask, results);
}

void PlayerDetector::Describe(Type<PlayerDetector>& type) {
    type.Field("OnPlayerTriggerEnteredEvent", &PlayerDetector::OnPlayerTriggerEnteredEvent);
}

void PlayerDetector::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<Player>()) OnPlayerTriggerEnteredEvent.Invoke();
}

}  // namespace tarvock
