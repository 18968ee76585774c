/*
 * Walks a worm back and forth, turning it round before it speeds up, and lets it fall when it has
 * no ground. Living and dying share `Accelerate`: a dead worm's target speed is 0, so it brakes
 * but still falls.
 */
#include "enemies/WormEnemy.h"

#include "actors/health/Health.h"
#include "core/Calc.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr float kUsualSpeed = 90;
constexpr float kAirControl = 0.65f;
constexpr float kLedgeMargin = 2;
constexpr int kCrushDamage = 9999;

}  // namespace

WormEnemy::WormEnemy() {
    MaxRun = kUsualSpeed;
    fsm.Define(States::Normal).Update(&WormEnemy::Normal_Update);
    fsm.Define(States::Death).Update(&WormEnemy::Death_Update);
}

void WormEnemy::Describe(Type<WormEnemy>& type) {
    type.Base<Critter>();
    type.Field("Gravity", &WormEnemy::Gravity);
    type.Field("MaxFall", &WormEnemy::MaxFall);
    type.Field("RunReduce", &WormEnemy::RunReduce);
    type.Operation("Die", &WormEnemy::Die);
}

void WormEnemy::OnFrame() {
    Actor::OnFrame();
    RefreshGround();
}

void WormEnemy::OnLateFrame() {
    Critter::OnLateFrame();
    // Being inside something solid at this point counts as crushed. The damage goes through
    // `Health`, so without one nothing happens.
    if (!CollisionSelf(solid_layer)) return;
    if (const Ref<Health> health = GetComponent<Health>()) health->TakeDamage(kCrushDamage);
}

void WormEnemy::Normal_Update() {
    if (moveX == 0) moveX = Random::Range(-1, 2);
    if (moveX != 0 && IsWayBlocked()) moveX = -moveX;
    Accelerate(MaxRun * moveX);
}

bool WormEnemy::IsWayBlocked() {
    // For a tile 16 wide the point is 2 + 8 = 10 ahead. A one-way platform there counts as floor,
    // but isn't tested as a wall.
    const Vec2 floorAhead = Owner().Position() + Vec2((kLedgeMargin + TileSize().x / 2) * moveX, -TileSize().y);
    return CheckColInDir(Vec2(moveX, 0), solid_layer) || !CollisionAtPlace(floorAhead, solid_layer | oneway_layer);
}

void WormEnemy::Accelerate(float targetSpeed) {
    // In the air the rate is 400 * 0.65 = 260 a second.
    Speed.x = Calc::Approach(Speed.x, targetSpeed, RunReduce * (onGround ? 1 : kAirControl) * Time::Delta());
    if (!onGround) Speed.y = Calc::Approach(Speed.y, MaxFall, Gravity * Time::Delta());
}

}  // namespace tarvock
