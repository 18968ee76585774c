#pragma once

#include "actors/TargetTracker.h"
#include "core/sound/SoundTable.h"
#include "engine/data/Resources.h"

namespace tarvock {

class HealthBar;
class Renderer;
class SpawnRandomObjects;
class VisionRange;
class WeaponRange;

/// The base of the small characters that do not move against the level: turrets, the survival mode's attackers and the
/// pet dragon. It has their target, attack timer, voice and bar, and spills their loot.
class SimpleEntity : public Component, public TargetTracker {
public:
    bool UseHealthBar = true;
    Asset<SpawnRandomObjects> RandomRewards;
    Asset<SpawnRandomObjects> RandomDebris;
    SoundTable Sounds;
    float AttackCooldownTimeInSecs = 2;
    float AttackTimer = 0;
    int RangedAttackDamage = 8;
    float MoveSpeed = 80;

    static void Describe(Type<SimpleEntity>& type);

    bool IsReadyToAttack() const { return IsTargetInVisionRange && AttackTimer <= 0; }
    bool IsReadyToAttackInWeaponRange() const { return IsTargetInWeaponRange && AttackTimer <= 0; }
    virtual void Attack() {}

    /// For the events of the two sensors.
    void OnVisionRangeTriggered();
    void OnWeaponRangeTriggered();

    /// From its own table. It is silent while it is off the screen.
    void PlaySound(std::string_view key, bool important) const;
    void DamageReceived(int amount, int health, int maxHealth);
    /// Keeps the bar the right way round.
    void SetLocalScale(Vec2 scale);
    /// Turns toward the target, if there is one.
    void UpdateFacing();
    /// Spills the loot and removes the character.
    virtual void HandleDeath();
    /// For the health's death event: the death cry, then `HandleDeath`.
    void OnDead();

protected:
    /// What a subclass calls from its `OnCreate` and, to have the attack timer run, from its `OnFrame`.
    void BaseAwake();
    void BaseUpdate();

    Ref<VisionRange> visionRange;
    Ref<WeaponRange> weaponRange;

private:
    Ref<HealthBar> healthBar;
    Ref<Renderer> spriteRenderer;
};

}  // namespace tarvock
