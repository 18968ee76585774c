/*
 * Keeps the hearts, the protection timers and the buffs of one object. Damage passes the refusals
 * in `TakeDamageHelper`, is subtracted and announced, and then leads either to `Die` or to a spell
 * of invincibility. `OnFrame` runs the timers down and updates the buffs. Derived classes override
 * the virtual methods and call these versions for the shared state.
 */
#include "actors/health/HealthBase.h"

#include "actors/Entity.h"
#include "actors/drivers/SimpleEntity.h"
#include "core/GameManager.h"
#include "engine/data/Type.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

constexpr float kHitShake = 0.15f;
constexpr float kDeathShake = 0.25f;
constexpr float kDamageNumberRise = 20;
constexpr float kBuffLabelRise = 40;

}  // namespace

void HealthBase::Describe(Type<HealthBase>& type) {
    type.Field("OnTakeDamageEvent", &HealthBase::OnTakeDamageEvent);
    type.Field("OnTakeHealEvent", &HealthBase::OnTakeHealEvent);
    type.Field("OnDeathEvent", &HealthBase::OnDeathEvent);
    type.Field("OnDeathImmediateEvent", &HealthBase::OnDeathImmediateEvent);
    type.Field("OnHealthResetEvent", &HealthBase::OnHealthResetEvent);
    type.Field("maxHealth", &HealthBase::maxHealth);
    type.Field("health", &HealthBase::health);
    type.Field("isInfiniteHealth", &HealthBase::isInfiniteHealth);
    type.Field("dead", &HealthBase::dead);
    type.Field("isPlayer", &HealthBase::isPlayer);
    type.Field("invincible", &HealthBase::invincible);
    type.Field("becomeInvincibleOnHit", &HealthBase::becomeInvincibleOnHit);
    type.Field("invincibleTimeOnHit", &HealthBase::invincibleTimeOnHit);
    type.Field("CanDefendWithMelee", &HealthBase::CanDefendWithMelee);
    // `TakeDamage` is overloaded, so the cast picks the version that takes only an amount.
    type.Operation("TakeDamage", static_cast<bool (HealthBase::*)(int)>(&HealthBase::TakeDamage));
    // A pointer to a virtual method still calls the object's own override, so derived classes need
    // not register `TakeHeal`, `Die` or `ResetHealth` again.
    type.Operation("TakeHeal", &HealthBase::TakeHeal);
    type.Operation("Kill", &HealthBase::Kill);
    type.Operation("Die", &HealthBase::Die);
    type.Operation("ResetHealth", &HealthBase::ResetHealth);
    type.Operation("HasMaxHealth", &HealthBase::HasMaxHealth);
    type.Operation("SetHealth", &HealthBase::SetHealth);
    type.Operation("SetInvincible", &HealthBase::SetInvincible);
    type.Operation("SetDefenseWithMelee", &HealthBase::SetDefenseWithMelee);
    type.Operation("ResetDefenseWithMelee", &HealthBase::ResetDefenseWithMelee);
}

bool HealthBase::TakeDamageHelper(int amount, bool, bool ignoreInvincibility, bool isPlayerMelee) {
    if (GameManager::Me->GameStatus == GameManager::GamePlayStatus::Ended || dead) return false;
    // `Kill` gets past this test, but not past the gap below: within 0.2 seconds of an accepted
    // hit it returns false.
    if (invincible && !ignoreInvincibility) return false;
    if (nextAttackAvailableTime > Time::Now() && !isPlayerMelee) return false;

    // Every accepted hit restarts the gap, including a melee hit that came within it and one on
    // infinite health.
    nextAttackAvailableTime = Time::Now() + TIME_BETWEEN_DAMAGES;
    // Never goes below zero: 5 damage to 2 hearts leaves 0.
    if (!isInfiniteHealth) health = std::max(0, health - amount);
    OnTakeDamageEvent.Invoke();
    if (health <= 0) {
        // Virtual, so a derived `Die` finishes before the derived `TakeDamageHelper` goes on. A
        // dead object gets neither invincibility nor the smaller shake, as `Die` does its own.
        Die();
        return true;
    }
    if (becomeInvincibleOnHit) SetInvincible(invincibleTimeOnHit);
    GameManager::Me->ShakeCamera(kHitShake);
    return true;
}

bool HealthBase::TakeHeal(int amount) {
    // Full health refuses the heal, so no event is raised for it.
    if (!GameManager::Me->IsLevelStarted() || dead || HasMaxHealth()) return false;
    health = std::min(maxHealth, health + amount);
    OnTakeHealEvent.Invoke();
    return true;
}

void HealthBase::Die() {
    dead = true;
    GameManager::Me->ShakeCamera(kDeathShake);
    OnDeathImmediateEvent.Invoke();
}

void HealthBase::ResetHealth() {
    health = maxHealth;
    // Raised before `dead` is cleared: listeners see full health on an object still marked dead.
    OnHealthResetEvent.Invoke();
    dead = false;
}

void HealthBase::SetInvincible(float time) {
    if (time <= 0) return;
    invincible = true;
    // Replaces the time left, even with a shorter one.
    invincibleTimer = time;
}

void HealthBase::SetDefenseWithMelee(float time) {
    if (time > 0) swordDefenseTimer = time;
}

void HealthBase::OnFrame() {
    // Only a running timer can end invincibility. If the flag was set directly, with the timer at
    // 0, it stays until something else clears it.
    if (invincibleTimer > 0) {
        invincibleTimer -= Time::Delta();
        if (invincibleTimer <= 0) invincible = false;
    }
    swordDefenseTimer = std::max(swordDefenseTimer - Time::Delta(), 0.0f);
    UpdateBuffs();
}

void HealthBase::ApplyBuff(std::unique_ptr<Buff> buff) {
    if (!buff) return GameManager::ShowDebugMessage("Can't apply null buff!");
    if (!GetComponent<Entity>() && !GetComponent<SimpleEntity>()) {
        return GameManager::ShowDebugMessage("Can't apply buff to non-entities!");
    }
    // Read now, because `buff` is empty once it has been moved into the list.
    const BuffType buffType = buff->BuffType;
    if (std::ranges::count(buffs, buffType, &Buff::BuffType) > 0) {
        return GameManager::ShowDebugMessage(fmt::format("Can't stack buff {}", EnumName(buffType)));
    }
    buffs.emplace_back(std::move(buff))->ApplyBuff(*this);

    // The buff is already in force here; without a collider or a HUD only its label is left out.
    if (!EnsureCollider() || !UIGameHUD::Me) return;
    const Vec2 above{0, myCollider->Bounds().HalfSize().y + kBuffLabelRise};
    UIGameHUD::Me->ShowBuffText(Owner().Position() + above, buffType);
}

void HealthBase::UpdateBuffs() {
    for (const auto& buff : buffs) {
        buff->UpdateBuff(*this);
        // `RemoveBuff` is called while the buff still exists; the erase after the loop then
        // destroys it, so the list does not shrink while it is walked.
        if (buff->HasExpired()) buff->RemoveBuff();
    }
    std::erase_if(buffs, std::mem_fn(&Buff::HasExpired));
}

Ref<Collider> HealthBase::EnsureCollider() {
    if (!myCollider) myCollider = GetComponent<Collider>();
    return myCollider;
}

void HealthBase::ShowDamageNumber(int amount, bool isCriticalHit) {
    if (!EnsureCollider() || !UIGameHUD::Me) return;
    const Vec2 above{0, myCollider->Bounds().HalfSize().y + kDamageNumberRise};
    UIGameHUD::Me->ShowDamageText(amount, Owner().Position() + above, isCriticalHit);
}

}  // namespace tarvock
