#pragma once

#include "actors/buffs/BuffType.h"
#include "actors/projectiles/FollowTargetAndDie.h"

namespace tarvock {

class HealthBase;

/// Something that a projectile leaves on a character for a while, with an effect that shows it.
class Buff : public Object {
public:
    const tarvock::BuffType BuffType;
    float Duration = 2;
    std::string BuffVfx;
    Vec2 BuffVfxOffset{0, 8};

    Buff(tarvock::BuffType type, std::string vfx) : BuffType(type), BuffVfx(std::move(vfx)) {}

    /// The health that carries it calls these three.
    virtual void ApplyBuff(HealthBase& healthBase);
    virtual void UpdateBuff(HealthBase& /*healthBase*/) {}
    void RemoveBuff() { effect.End(); }

    bool HasExpired() const { return buffLifeTime < Time::Now(); }

private:
    double buffLifeTime = 0;
    AttachedEffect effect;
};

/// Hurts once a second. A tick that the health refuses is lost.
class DamageOverTime : public Buff {
public:
    float DamagePerSecond = 1;

    using Buff::Buff;

    void ApplyBuff(HealthBase& healthBase) override;
    void UpdateBuff(HealthBase& healthBase) override;

private:
    double nextApplyTime = 0;
};

/// Burning, from the pet dragon's bolt.
class BuffFire final : public DamageOverTime {
public:
    BuffFire() : DamageOverTime(BuffType::Fire, "Particles/Buff_Fire") {}
};

/// Poison, from the poison sword's bolt.
class BuffPoison final : public DamageOverTime {
public:
    BuffPoison() : DamageOverTime(BuffType::Poison, "Particles/Buff_Poison") {}
};

}  // namespace tarvock
