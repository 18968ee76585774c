/*
 * Pays out a gem's coins when the player touches it or when it is found inside the ground. Both
 * ways end in `PickupItemAndDestroy`, which gives the gem back to its pool or destroys it.
 */
#include "actors/loot/GemItems.h"

#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

/// Lets the player see a gem fly before it is taken.
constexpr double kSecondsOutOfReach = 0.5;
constexpr double kSecondsBetweenStuckTests = 2;
constexpr Vec2 kStuckTestOffset{0, 4};
constexpr Vec2 kTextOffset{0, 8};

}  // namespace

void GemItems::Describe(Type<GemItems>& type) {
    type.Field("ItemAmount", &GemItems::ItemAmount);
    type.Operation("PickupItemAndDestroy", &GemItems::PickupItemAndDestroy);
}

void GemItems::PickupItemAndDestroy() {
    // An amount of 0 pays nothing, but the gem still disappears with its effect and sound.
    if (ItemAmount > 0) {
        if (UIGameHUD::Me) UIGameHUD::Me->ShowCoinText(ItemAmount, Owner().Position() + kTextOffset);
        if (GameManager::Me->Player) GameManager::Me->Player->PickedCoin(ItemAmount);
    }
    Utils::PlayVFX("Particles/Explosion_Coin", Owner().Position());
    GameManager::Me->PlaySound("Gem");
    Utils::ReturnToPoolOrDestroyObject(&Owner());
}

void GemItems::OnEnable() {
    // Set on enabling, not on creation, so a gem reused from the pool starts afresh. Enabled at
    // 10.0, it can be taken from 10.5 and is first tested for being stuck at 12.0.
    spawnTime = Time::Now();
    nextCheckTime = spawnTime + kSecondsBetweenStuckTests;
}

void GemItems::OnFrame() {
    if (Time::Now() < nextCheckTime) return;
    nextCheckTime = Time::Now() + kSecondsBetweenStuckTests;
    const Vec2 point = Owner().Position() + kStuckTestOffset;
    // Both corners are the same, so the box is a single point, 4 above the gem's position.
    if (Use<Physics>().AnyOverlap(Shape::Box({point, point}), GameManager::GetGroundLayerMask())) {
        PickupItemAndDestroy();
    }
}

void GemItems::OnTouched(const Collider& other) {
    if (Utils::IsPlayer(&other) && Time::Now() - spawnTime >= kSecondsOutOfReach) PickupItemAndDestroy();
}

}  // namespace tarvock
