#include "actors/abilities/AbilityCost.h"
#include "actors/player/Player.h"
#include "actors/projectiles/Projectile.h"
#include "actors/projectiles/ProjectileSpawner.h"
#include "actors/projectiles/TimedObjectSpawner.h"
#include "core/Utils.h"
#include "core/items/BuyableItem.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "nodes/GameNode.h"
#include "nodes/NodeTypes.h"

namespace tarvock {
namespace {

/// The base of the nodes that cast for the player. On anyone else they fire nothing.
class CastNode : public WithEntity<FlowNode> {
protected:
    /// The two ways out come after a cast's own ports.
    template <class Cast>
    static void DescribeOutputs(Type<Cast>& type) {
        type.Field("Out", &Cast::out);
        type.Field("Cannot afford Ability", &Cast::cannotAfford);
    }

    Flow cannotAfford;

private:
    virtual bool MayCast(const Player& player) const { return CheckApples(player); }
    virtual void Cast(Player& player) = 0;

    void Run() final {
        auto* player = dynamic_cast<Player*>(Entity.Get());
        if (player && player->EquippedAbility) MayCast(*player) ? Cast(*player) : cannotAfford.Fire();
    }
};

/// Fires the ability's projectile from the player's gun. It is paid for when it arrives.
class LaunchAbilityProjectile final : public CastNode {
public:
    static void Describe(Type<LaunchAbilityProjectile>& type) { DescribeOutputs(type); }

private:
    void Cast(Player& player) override {
        const Ref<ProjectileSpawner> gun = player.projectileSpawner;
        gun->projectile = player.EquippedAbility->Projectile;
        gun->InstantiateProjectileWithCallback([caster = Ref(&player)](Projectile& shot) {
            shot.SetDamage(RollAbilityDamage(*caster));
            PayForAbility(*caster);
        });
        out.Fire();
    }
};

/// The base of the casts that call something up for a while.
class SummonNode : public CastNode {
protected:
    /// The ports that follow where and for how long.
    template <class Cast>
    static void DescribeSummons(Type<Cast>& type) {
        type.Field("Vision Range Radius", &Cast::visionRadius);
        type.Field("Vfx Id", &Cast::vfxId);
        type.Field("Vfx Offset", &Cast::vfxOffset);
        DescribeOutputs(type);
    }

    void Summon(const Template& source, Vec2 position) const {
        Summons{lifetime.Get(), visionRadius.Get(), vfxId.Get(), vfxOffset.Get()}.Spawn(source, position);
    }

    Input<float> lifetime;
    Input<float> visionRadius;
    Input<std::string> vfxId;
    Input<Vec2> vfxOffset;
};

/// Calls up the ability's object at the player's gun.
class LaunchAbilityObject final : public SummonNode {
public:
    static void Describe(Type<LaunchAbilityObject>& type) {
        type.Field("Lifetime in Secs", &LaunchAbilityObject::lifetime);
        DescribeSummons(type);
    }

private:
    void Cast(Player& player) override {
        if (const Asset<Template>& source = player.EquippedAbility->Projectile) {
            Summon(*source, player.GetGunPos());
            PayForAbility(player);
        }
        out.Fire();
    }
};

/// Calls up the skin's bonus object. It is free, but only for a player who could pay for the ability.
class LaunchSkinBonusAbilityObject final : public SummonNode {
public:
    static void Describe(Type<LaunchSkinBonusAbilityObject>& type) {
        type.Field("Lifetime in Secs", &LaunchSkinBonusAbilityObject::lifetime);
        type.Field("Spawn Offset", &LaunchSkinBonusAbilityObject::spawnOffset);
        DescribeSummons(type);
    }

private:
    bool MayCast(const Player& player) const override { return CanAffordAbility(player); }

    void Cast(Player& player) override {
        if (!player.EquippedSkin || !player.EquippedSkin->BonusAbilityObject) return;
        Summon(*player.EquippedSkin->BonusAbilityObject, player.Owner().Position() + spawnOffset.Get());
        out.Fire();
    }

    Input<Vec2> spawnOffset;
};

/// Fires the object's own gun. Far from the screen the chain ends here instead.
class LaunchProjectile final : public WithComponent<FlowNode, ProjectileSpawner> {
private:
    static constexpr float kOffScreenReach = 320;

    void Run() override {
        if (!std::exchange(hasSearched, true)) renderer = Utils::FindRenderer(&Owner());
        if (renderer && !renderer->IsVisible() && !IsNearCamera()) return;
        if (component) component->InstantiateProjectile();
        out.Fire();
    }

    bool IsNearCamera() const {
        const Ref<Camera> camera = Camera::Main();
        return camera &&
               Utils::IsObjectCloserThanSqrDistance(&camera->Owner(), &Owner(), kOffScreenReach * kOffScreenReach);
    }

    Ref<Renderer> renderer;
    bool hasSearched = false;
};

/// Aims the object's gun, unless the object is mirrored.
class SetProjectileSpawnerAngle final : public WithComponent<ActionNode, ProjectileSpawner> {
public:
    static void Describe(Type<SetProjectileSpawnerAngle>& type) {
        type.Base<ActionNode>();
        type.Field("Z Angle", &SetProjectileSpawnerAngle::angle);
    }

private:
    void Act() override {
        if (component && Owner().LocalScale().x > 0) component->Angle = angle.Get();
    }

    Input<float> angle;
};

/// Sets off a projectile that falls.
template <void (Projectile::*Throw)()>
class ThrowNode final : public WithComponent<Node, Projectile> {
private:
    void Run() override {
        if (component) std::invoke(Throw, *component);
    }
};

}  // namespace

void AddLaunchNodes() {
    Types::Add<LaunchAbilityProjectile>("LaunchAbilityProjectile");
    Types::Add<LaunchAbilityObject>("LaunchAbilityObject");
    Types::Add<LaunchSkinBonusAbilityObject>("LaunchSkinBonusAbilityObject");
    Types::Add<LaunchProjectile>("LaunchProjectile");
    Types::Add<SetProjectileSpawnerAngle>("SetProjectileSpawnerAngle");
    Types::Add<ThrowNode<&Projectile::ApplyForceStaticAngleAndSpeed>>("LaunchStaticAngleAndSpeedProjectileAction");
    Types::Add<ThrowNode<&Projectile::ApplyForceTrackingTarget>>("LaunchTargetTrackingArcProjectileAction");
}

}  // namespace tarvock
