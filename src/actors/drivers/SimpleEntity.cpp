/*
 * Supplies what its subclasses share, from sensing a target to dying. A sensor's event makes it
 * read that sensor and pass the result to the tracker, whose flags decide together with
 * `AttackTimer` whether an attack is due. `BaseAwake` has to run first, because it finds the
 * sensors and the renderer and makes the bar; the other methods do without any of these that is
 * missing. Death runs from `OnDead` through the virtual `HandleDeath`, which destroys the object.
 */
#include "actors/drivers/SimpleEntity.h"

#include "actors/health/FloatingBar.h"
#include "actors/loot/SpawnRandomObjects.h"
#include "actors/sensors/RangeSensors.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/graphics/Renderer.h"

namespace tarvock {
namespace {

constexpr Vec2 kLootOffset{0, 8};
constexpr Vec2 kDeathEffectOffset{0, 16};

}  // namespace

void SimpleEntity::Describe(Type<SimpleEntity>& type) {
    type.Field("UseHealthBar", &SimpleEntity::UseHealthBar);
    type.Field("RandomRewards", &SimpleEntity::RandomRewards);
    type.Field("RandomDebris", &SimpleEntity::RandomDebris);
    type.Field("Sounds", &SimpleEntity::Sounds);
    type.Field("AttackCooldownTimeInSecs", &SimpleEntity::AttackCooldownTimeInSecs);
    type.Field("AttackTimer", &SimpleEntity::AttackTimer);
    type.Field("RangedAttackDamage", &SimpleEntity::RangedAttackDamage);
    type.Field("MoveSpeed", &SimpleEntity::MoveSpeed);
    type.Property("Target", &SimpleEntity::Target);
    type.Operation("OnVisionRangeTriggered", &SimpleEntity::OnVisionRangeTriggered);
    type.Operation("OnWeaponRangeTriggered", &SimpleEntity::OnWeaponRangeTriggered);
    type.Operation("Attack", &SimpleEntity::Attack);
    type.Operation("PlaySound", &SimpleEntity::PlaySound);
    type.Operation("UpdateFacing", &SimpleEntity::UpdateFacing);
    type.Operation("HandleDeath", &SimpleEntity::HandleDeath);
    type.Operation("OnDead", &SimpleEntity::OnDead);
}

void SimpleEntity::BaseAwake() {
    visionRange = GetComponentInChildren<VisionRange>();
    weaponRange = GetComponentInChildren<WeaponRange>();
    spriteRenderer = GetComponentInChildren<Renderer>();
    if (UseHealthBar) healthBar = CreateFloatingBar(Owner());
}

void SimpleEntity::BaseUpdate() {
    // Counting stops once the timer is below 0, so it rests just under it: 0.01 less a frame of
    // 0.02 stays at -0.01, which counts as ready.
    if (AttackTimer >= 0) AttackTimer -= Time::Delta();
}

void SimpleEntity::OnVisionRangeTriggered() {
    // The event brings no arguments, so the flag and the collider are read from the sensor itself.
    if (visionRange) NoteVisionRange(visionRange->IsPlayerInRange, visionRange->currentTargetCollider2D);
}

void SimpleEntity::OnWeaponRangeTriggered() {
    if (weaponRange) NoteWeaponRange(weaponRange->IsPlayerInRange, weaponRange->currentTargetCollider2D);
}

void SimpleEntity::PlaySound(std::string_view key, bool important) const {
    // A character without a renderer is always heard.
    if (!spriteRenderer || spriteRenderer->IsVisible()) Sounds.Play(key, important);
}

void SimpleEntity::DamageReceived(int /*amount*/, int health, int maxHealth) {
    GameManager::Me->PlaySound("SwordHit");
    if (healthBar) healthBar->SetHealthAndShow(health, maxHealth);
}

void SimpleEntity::SetLocalScale(Vec2 scale) {
    Owner().SetLocalScale(scale);
    // Mirroring the owner and the bar alike cancels out for the bar: -1 times -1 is 1.
    if (healthBar) healthBar->Owner().SetLocalScale(scale);
}

void SimpleEntity::UpdateFacing() {
    if (!Target) return;
    // Only the side of the target counts for x, while y keeps its scale. A target at 30 seen from
    // 50 gives Sign(-20), so the character is mirrored.
    SetLocalScale({static_cast<float>(Sign(Target->Position().x - Owner().Position().x)), Owner().LocalScale().y});
}

void SimpleEntity::HandleDeath() {
    // Loot, debris and effect all take their place from the owner, so they come before it is
    // destroyed. Either asset may be unset, and then nothing of its kind is spilled.
    if (RandomRewards) RandomRewards->SpawnObjects(Owner(), kLootOffset);
    if (RandomDebris) RandomDebris->SpawnObjects(Owner(), kLootOffset);
    Utils::PlayVFX("Particles/Death_Enemy", Owner().Position() + kDeathEffectOffset);
    Owner().Destroy();
}

void SimpleEntity::OnDead() {
    // The cry comes first, while the renderer that decides whether it is heard still exists.
    PlaySound("Death", true);
    HandleDeath();
}

}  // namespace tarvock
