/*
 * Runs buffs against the clock: applying one sets its end and starts its effect, and damage over
 * time adds a second deadline for its ticks, the first a second after applying.
 */
#include "actors/buffs/Buff.h"

#include "actors/health/HealthBase.h"

namespace tarvock {
namespace {

constexpr double kSecondsBetweenTicks = 1;
/// How long the effect outlives its bearer.
constexpr float kEffectLingerTime = 0.2f;

}  // namespace

void Buff::ApplyBuff(HealthBase& healthBase) {
    buffLifeTime = Time::Now() + Duration;
    effect.Play(BuffVfx, healthBase.Owner(), BuffVfxOffset, kEffectLingerTime);
}

void DamageOverTime::ApplyBuff(HealthBase& healthBase) {
    Buff::ApplyBuff(healthBase);
    nextApplyTime = Time::Now() + kSecondsBetweenTicks;
}

void DamageOverTime::UpdateBuff(HealthBase& healthBase) {
    if (nextApplyTime >= Time::Now()) return;
    // Counted from now and not from the missed deadline, so a long frame brings one tick and no
    // burst to catch up.
    nextApplyTime = Time::Now() + kSecondsBetweenTicks;
    // The fraction is cut off: 2.9 hurts for 2.
    healthBase.TakeDamage(static_cast<int>(DamagePerSecond));
}

}  // namespace tarvock
