#pragma once

#include "actors/Actor.h"
#include "actors/Facings.h"
#include "actors/TargetTracker.h"
#include "core/items/BuyableItem.h"

namespace tarvock {

class AbilityBase;
class AnimationHolder;
class ClipPlayer;
class FlowGraphOwner;
class HealthBar;
class HealthBase;
class HitBoxManager;
class ImpulseSource;
class Pet;
class ProjectileSpawner;
class SkeletonAnimation;
class StateGraphOwner;
class TimedObjectSpawner;
class WeaponRange;
struct SkeletonEvent;

/// A squashed or stretched scale, one frame further on its way back to (1, 1).
Vec2 RecoveredScale(Vec2 scale);

/// What every fighting character has: its numbers, its equipment, its looks and its target. It does not move by
/// itself; the player's states, a companion component or a graph drive it. Speeds are pixels per second.
class Entity : public Actor, public TargetTracker {
public:
    float Gravity = 900;
    float MaxFall = -160;
    float MaxRun = 105;
    float RunAccel = 1000;
    float RunReduce = 400;
    float AirMult = 0.65f;
    /// How far beyond half a tile a patrol looks for the end of its floor.
    float ExtraXToCheck = 2;
    float ThrowSpeedX = 50;
    float ThrowSpeedY = 70;
    bool FallDueToGravity = true;
    bool CanGetKnockedBack = false;
    bool CollisionWithSolidLayerCausesDeath = true;
    /// Where the input or the driver wants to go: -1, 0 or 1.
    int moveX = 0;
    int moveY = 0;

    int MeleeAttackDamage = 1;
    int RangedAttackDamage = 1;
    /// What an enemy's touch and melee attack do.
    int DamageAmount = 1;
    float MeleeCritPercent = 0.1f;
    float MeleeCritMultiplier = 2;
    float AbilityCritPercent = 0.1f;
    float MeleeAttackCooldownTime = 1;
    float RangedAttackCooldownTime = 1;
    /// Seconds until the next attack; the driver counts it down.
    float AttackTimer = 0;
    bool AttackIfInVisionRange = false;
    bool ProjectilesFaceTarget = false;
    bool IsInvincibleWhileDashing = false;
    Ref<HealthBase> healthBase;

    Facings Facing = Facings::Left;
    bool FaceTarget = true;
    bool IsMale = false;
    bool IsSpriteHidingDisabled = false;
    bool UseHealthBar = false;
    bool HasAnimations = true;
    Ref<SceneObject> SpriteHolder;
    /// Squash and stretch: an action sets it, and it eases back to (1, 1).
    Vec2 SpriteScale{1, 1};
    std::string DeathVFX;
    Vec2 DeathVFXOffset;

    Asset<BuyableWeapon> EquippedWeapon;
    Asset<BuyableAbility> EquippedAbility;
    Asset<BuyableSkin> EquippedSkin;
    /// The share of a level's coins that is paid again at its end.
    float CoinMultiplier = 0;
    Ref<ProjectileSpawner> projectileSpawner;
    /// Only the player has this slot.
    Ref<Pet> pet;

    // Entity.cpp
    static void Describe(Type<Entity>& type);
    virtual bool IsPlayer() const { return false; }
    bool IsInAttackRange() const { return IsTargetInWeaponRange || (AttackIfInVisionRange && IsTargetInVisionRange); }
    bool IsReadyToAttack() const { return IsInAttackRange() && AttackTimer <= 0; }
    void OnVisionRangeTriggered(bool inRange, const Collider* collider) { NoteVisionRange(inRange, collider); }
    void OnWeaponRangeTriggered(bool inRange, const Collider* collider) { NoteWeaponRange(inRange, collider); }
    void DamageReceived(int amount, int health, int maxHealth);
    void HealingReceived(int amount, int health, int maxHealth);
    virtual void Die();
    virtual void GoToNormalState();
    void PerformEnemyMeleeAttack();
    void Throw(int xMult, Vec2 throwerSpeed);
    void ShakeCamera();
    void SpawnProjectile();
    /// Where its shots leave; zero without a gun.
    Vec2 GetGunPos() const;

    // EntityLooks.cpp
    void PlayAnim(std::string_view key, bool checkIfPlayingSameAnim);
    bool IsPlayingAnim(std::string_view key) const;
    void ShowSpriteHolder(bool show);
    /// Also turns the floating bar, so that it does not appear mirrored.
    void SetLocalScale(Vec2 scale);
    /// One frame's step of `SpriteScale` back towards (1, 1).
    void RecoverSpriteScale();
    void ApplySpriteScaleAndFacing();
    /// Hides the trail of the weapon's swing.
    void ResetWhoosh();
    void ResetSpineAttachments();

    // EntityEquipment.cpp
    void EquipWeapon(const std::string& weaponItemId);
    void EquipWeapon(int index);
    void EquipWeapon(const Asset<BuyableWeapon>& weapon);
    void DebugEquipNextWeapon();
    void EquipAbility(const std::string& abilityItemId);
    void EquipAbility(const Asset<BuyableAbility>& ability);
    void EquipSkin(const std::string& skinItemId);
    virtual void ApplyStatBonuses();
    void SetSpineWeapon();
    void SetSpineSkin();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    /// Where the graphs of the equipped ability and of the skin's bonus run, if this character has such places.
    virtual Ref<FlowGraphOwner> GetAbilityScriptController() const { return nullptr; }
    virtual Ref<FlowGraphOwner> GetBonusSkinAbilityScriptController() const { return nullptr; }

    Ref<AbilityBase> abilityBase;
    Ref<AbilityBase> weaponAbilityBase;

private:
    void FindSpriteHolderParts();
    void PlayClip(std::string_view key, bool checkIfPlayingSameAnim);
    void SpineEventHandler(const SkeletonEvent& event);
    void ShowWhoosh();
    /// Replaces `worn` with the item's own object, and returns the ability on it; an item may have neither.
    Ref<AbilityBase> WearPrimaryObject(const BuyableItem& item, Ref<SceneObject>& worn);
    void ApplySkinBonuses(const BuyableSkin& skin);

    Ref<StateGraphOwner> stateGraphOwner;
    Ref<FlowGraphOwner> scriptGraphOwner;
    Ref<WeaponRange> weaponRange;
    Ref<HitBoxManager> hitBoxManager;
    Ref<ImpulseSource> cameraImpulseSource;
    Ref<HealthBar> healthBar;
    Ref<SkeletonAnimation> skeletonAnimation;
    Ref<ClipPlayer> clipPlayer;
    Ref<AnimationHolder> animationHolder;
    Ref<TimedObjectSpawner> objectSpawner;
    Ref<SceneObject> weaponObject;
    Ref<SceneObject> abilityObject;

    std::string currentAnimationKey;
    int equippedWeaponIndex = 0;
    /// Above 0 while the trail is shown.
    float whooshVisibleTimer = 0;
};

}  // namespace tarvock
