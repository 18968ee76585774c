/*
 * Adds the rules of characters to `HealthBase`: scaling of enemies, special player health, the
 * tutorial's protection, knockback and a delayed death event. `OnStart` finds the entity that most
 * other methods test, then settles the maximum before the HUD shows it. Damage and healing go
 * through the base first, and the entity hears of them only if the base accepts.
 */
#include "actors/health/Health.h"

#include "actors/Entity.h"
#include "actors/drivers/SimpleEntity.h"
#include "core/GameManager.h"
#include "core/SettingsManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "ui/hud/UIGameHUD.h"
#include "ui/hud/UIHealthBar.h"

namespace tarvock {
namespace {

constexpr Vec2 kKnockback{160, 190};
constexpr float kHealShake = 0.1f;
constexpr int kGodModeHealth = 99999999;

constexpr int kLastUnscaledLevel = 3;
constexpr int kLevelsPerExtraHeart = 3;
constexpr int kExtraHeartsPerWorld = 5;
constexpr int kMostScaling = 3;

}  // namespace

void Health::Describe(Type<Health>& type) {
    type.Base<HealthBase>();
    type.Field("DieEventsAfterTime", &Health::DieEventsAfterTime);
    type.Operation("SetUIHealthBar", &Health::SetUIHealthBar);
}

void Health::OnStart() {
    entity = GetComponent<Entity>();
    simpleEntity = GetComponent<SimpleEntity>();
    // Scaling changes only `maxHealth`, so it must come before the line that fills `health` from
    // it.
    if (Utils::IsEnemy(&Owner())) ScaleWithLevel();
    health = maxHealth;
    if (BelongsToPlayer()) ApplyPlayerRules();
    SetUIHealthBar();
}

void Health::ScaleWithLevel() {
    const int world = GameManager::Me->CurrentWorldNumber;
    const int level = GameManager::Me->CurrentLevelNumber;
    if (world == 1 && level <= kLastUnscaledLevel) return;
    const int extra = level / kLevelsPerExtraHeart + kExtraHeartsPerWorld * std::max(0, world - 1);
    // The cap uses the unscaled maximum. In world 2, level 7, `extra` is 7 / 3 + 5 = 7: a maximum
    // of 4 becomes 11, but one of 2 stops at 6.
    maxHealth = std::min(maxHealth + extra, kMostScaling * maxHealth);
}

void Health::ApplyPlayerRules() {
    if (SettingsManager::Me && SettingsManager::Me->GodMode) SetHealth(kGodModeHealth);
    // This comes after god mode and so wins over it: with both on, the player has 1 heart.
    if (GameManager::Me->IsLevelStarted() &&
        GameManager::Me->IsDifficulty(GameManager::GameDifficultyOptions::UltraHard))
        SetHealth(1);
}

bool Health::BelongsToPlayer() const {
    return entity && entity->IsPlayer();
}

bool Health::TakeDamageHelper(int amount, bool isCriticalHit, bool ignoreInvincibility, bool isPlayerMelee) {
    if (BelongsToPlayer() && GameManager::Me->IsLevelStarted() && Utils::IsTutorialLevel() && amount >= health) {
        // Set before the base call, so that the deadly hit is still processed but takes no hearts.
        // Nothing in this class clears it again, so later hits cost nothing either.
        isInfiniteHealth = true;
        if (UIGameHUD::Me)
            UIGameHUD::Me->ShowMessageText("Damage ignored in tutorial mode", UIGameHUD::kMessageSeconds);
    }
    if (!HealthBase::TakeDamageHelper(amount, isCriticalHit, ignoreInvincibility, isPlayerMelee)) return false;
    // After a deadly hit `Die` has already run inside the base call, so the entities are told with
    // `health` at 0 and `dead` set.
    if (entity) entity->DamageReceived(amount, health, maxHealth);
    if (simpleEntity) simpleEntity->DamageReceived(amount, health, maxHealth);
    ShowDamageNumber(amount, isCriticalHit);
    return true;
}

bool Health::TakeHeal(int amount) {
    if (!HealthBase::TakeHeal(amount)) return false;
    if (entity) entity->HealingReceived(amount, health, maxHealth);
    GameManager::Me->ShakeCamera(kHealShake);
    return true;
}

void Health::Knockback(Vec2 attackerPosition) {
    if (!GameManager::Me->IsLevelStarted() || !entity || entity->IsPlayer()) return;
    if (!entity->CanGetKnockedBack || !entity->FallDueToGravity) return;
    // Adds to the present speed, away from the attacker: with the attacker at x 50 and the owner
    // at 80 it is +160 sideways and +190 in y.
    entity->Speed += kKnockback * Vec2(Sign(Owner().Position().x - attackerPosition.x), 1);
}

void Health::Die() {
    HealthBase::Die();
    // `OnDeathImmediateEvent` has fired in the base by now; only `OnDeathEvent` waits for the
    // delay.
    StartRoutine(DeathEventsRoutine(DieEventsAfterTime));
    if (entity) entity->Die();
}

Routine Health::DeathEventsRoutine(float delay) {
    co_await Seconds(delay);
    OnDeathEvent.Invoke();
}

void Health::ResetHealth() {
    HealthBase::ResetHealth();
    SetUIHealthBar();
}

void Health::SetUIHealthBar() {
    if (!BelongsToPlayer() || !UIGameHUD::Me || !UIGameHUD::Me->PlayerHealth) return;
    UIGameHUD::Me->PlayerHealth->setHealthBar(health, maxHealth);
}

}  // namespace tarvock
