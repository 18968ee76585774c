/*
 * Lets a dragon roar at random pauses and gives the Wizard King's dragon its two attacks. An
 * attack call only starts an animation; the animation's own events then reach SpineEventHandler,
 * which fires the projectile or starts the flame. The flame's harm lies in a separate collider
 * that Breathe switches on and off behind the particles.
 */
#include "enemies/bosses/Dragons.h"

#include "actors/SkeletonPlayback.h"
#include "actors/projectiles/Projectile.h"
#include "actors/projectiles/ProjectileSpawner.h"
#include "core/Utils.h"
#include "enemies/bosses/BossMoves.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr Vec2 kAboveMouth{0, 8};
/// The flame takes this long to reach its full length.
constexpr float kBreathDelay = 0.6f;
// Together with the delay this keeps the collider on from 0.6 to 1.1 seconds after the event.
constexpr float kBreathTime = 0.5f;

void ProjectileLoadCallback(Projectile& fireball) {
    // Set on each fireball as it is spawned, in place of the values it came with.
    fireball.IsCriticalDamage = false;
    fireball.DamageOnHit = 1;
    Utils::PlayVFX("Particles/Explosion_Smoke_Crate", fireball.Owner().Position() + kAboveMouth);
}

}  // namespace

void RoaringDragon::Describe(Type<RoaringDragon>& type) {
    type.Field("Sounds", &RoaringDragon::Sounds);
}

void RoaringDragon::OnFrame() {
    // Each roar draws a new pause, between 5 and 12 seconds for the King's dragon.
    if (nextIdleSoundPlayTime >= Time::Now()) return;
    SetNextIdleSoundPlayTime();
    PlaySound("Idle");
}

void BossWizardKingPetDragon::Describe(Type<BossWizardKingPetDragon>& type) {
    type.Base<RoaringDragon>();
    type.Field("DragonBreathVFX", &BossWizardKingPetDragon::DragonBreathVFX);
    type.Field("DragonBreathCollider", &BossWizardKingPetDragon::DragonBreathCollider);
    type.Operation("PlayAnim", &BossWizardKingPetDragon::PlayAnim);
}

void BossWizardKingPetDragon::OnCreate() {
    skeletonAnimation = GetComponent<SkeletonAnimation>();
    projectileSpawner = GetComponentInChildren<ProjectileSpawner>();
    // Only a breath switches this on, so it has to start switched off.
    DragonBreathCollider->SetActive(false);
}

void BossWizardKingPetDragon::OnStart() {
    RoaringDragon::OnStart();
    // Without a skeleton no events arrive, so such a dragon roars but never attacks.
    if (!skeletonAnimation) return;
    WhenAttackIsOver(*skeletonAnimation, [this] { PlayAnim("Idle"); });
    skeletonAnimation->onEvent = [this](const SkeletonEvent& event) { SpineEventHandler(event); };
}

void BossWizardKingPetDragon::TelegraphFireballAbility() const {
    ShowTelegraph(Telegraph::kSwirl);
}

void BossWizardKingPetDragon::TelegraphBreathAbility() const {
    ShowTelegraph(Telegraph::kMultiFireball);
}

void BossWizardKingPetDragon::ShowTelegraph(const std::string& effect) const {
    Utils::PlayVFX(effect, projectileSpawner->gunBarrel->Position() + kAboveMouth);
}

void BossWizardKingPetDragon::PlayAnim(std::string_view key) {
    if (skeletonAnimation) PlayUnlessCurrent(*skeletonAnimation, key);
}

void BossWizardKingPetDragon::SpineEventHandler(const SkeletonEvent& event) {
    if (event.name == "InstantiateProjectile") {
        PlaySound("Attack");
        PlaySound("DragonFireball");
        projectileSpawner->InstantiateProjectileWithCallback(ProjectileLoadCallback);
    } else if (event.name == "DragonBreath") {
        PlaySound("Attack");
        PlaySound("DragonBreath");
        DragonBreathVFX->Play();
        // The handle lets a new breath take the place of a running one, so that two do not switch
        // the same collider.
        RestartRoutine(breath, Breathe());
    }
}

Routine BossWizardKingPetDragon::Breathe() {
    co_await Seconds(kBreathDelay);
    DragonBreathCollider->SetActive(true);
    co_await Seconds(kBreathTime);
    DragonBreathCollider->SetActive(false);
}

}  // namespace tarvock
