/*
 * Alternates between throwing an orb and jumping to it, with `lastProjectile` as the state that
 * links the two casts. The throw's callback sets it, and the jump clears it. Sound, price check
 * and payment belong to the throw, so the jump is free.
 */
#include "actors/abilities/TeleportAbility.h"

#include "actors/DamageRoll.h"
#include "actors/player/Player.h"
#include "actors/projectiles/SimpleProjectile.h"
#include "core/GameManager.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"

namespace tarvock {
namespace {

constexpr int kOrbSpeed = 240;
/// The room that the player needs on every side.
constexpr float kClearance = 1;

}  // namespace

void TeleportAbility::Describe(Type<TeleportAbility>& type) {
    type.Base<AbilityBase>();
    type.Field("ProjectileTemplate", &TeleportAbility::ProjectileTemplate);
}

void TeleportAbility::Activate() {
    if (!IsOrbFlying()) return Throw();
    // Without room the player stays put, but the orb is used up all the same.
    if (const std::optional<Vec2> room = FindRoomNear(lastProjectile->Owner().Position())) {
        player->Owner().SetPosition(*room);
    }
    // The member is emptied before `Kill` runs, so whatever that sets off already finds no orb in
    // flight.
    std::exchange(lastProjectile, nullptr)->Kill();
}

bool TeleportAbility::IsOrbFlying() const {
    return lastProjectile && lastProjectile->IsRunning();
}

void TeleportAbility::Throw() {
    if (!BeginCast()) return;
    SimpleProjectile::Fire(*this, ProjectileTemplate, [this](SimpleProjectile& orb) { InitializeProjectile(orb); });
    PayApples();
}

void TeleportAbility::InitializeProjectile(SimpleProjectile& orb) {
    // If another orb has come into flight since the throw was decided, it gives way, so that only
    // the newest is tracked.
    if (IsOrbFlying()) lastProjectile->Kill();
    const DamageRoll roll = RollAbilityDamage(*Entity);
    orb.AppearAt(Entity->GetGunPos());
    orb.CanCollideWithGround = true;
    orb.Initialize({.speed = kOrbSpeed,
                    .direction = Forward(),
                    .ownerHealth = EntityHealth,
                    .damage = roll.damage,
                    .isCriticalHit = roll.isCritical});
    lastProjectile = &orb;
}

std::optional<Vec2> TeleportAbility::FindRoomNear(Vec2 position) const {
    // The collider's box relative to the player's position, which lets it be tried anywhere
    // without moving the player.
    const Rect body = player->myNormalCollider->Bounds().Moved(-player->Owner().Position()).Grown(kClearance);
    const Vec2 size = body.Size();
    // The player moves by whole pixels, and would hover above every floor from a place in between.
    const Vec2 start{std::round(position.x), std::round(position.y)};
    // The first free place wins: the orb's own, then one body size above, below, right and left.
    // From (100, 40) with a grown body of 10 by 18 these are (100, 40), (100, 58), (100, 22),
    // (110, 40) and (90, 40).
    for (const Vec2 offset : {Vec2{}, Vec2{0, size.y}, Vec2{0, -size.y}, Vec2{size.x, 0}, Vec2{-size.x, 0}}) {
        const Shape there = Shape::Box(body.Moved(start + offset));
        if (!Use<Physics>().AnyOverlap(there, GameManager::GetGroundLayerMask())) return start + offset;
    }
    return std::nullopt;
}

}  // namespace tarvock
