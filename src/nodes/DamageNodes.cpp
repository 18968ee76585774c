/*
 * Graph nodes that take health from an object or give it back. One lands a blow on whatever was
 * touched and branches on the outcome; the other two are plain actions on a given `HealthBase`,
 * and do nothing without one. Inputs are read afresh on each run, while the object's projectile
 * and character are looked up once, when the graph starts.
 */
#include "actors/health/HealthBase.h"
#include "actors/projectiles/Projectile.h"
#include "nodes/GameNode.h"
#include "nodes/NodeTypes.h"

namespace tarvock {
namespace {

/// Lands the blow of the object's `Projectile` on what it touched, or without one a blow of the object itself.
class DamageCollidedEntityAction final : public WithComponent<Node, Projectile> {
public:
    static void Describe(Type<DamageCollidedEntityAction>& type) {
        // There is no `Base` call here, because the node has two ways out of its own, and `Run`
        // fires exactly one of them.
        type.Field("Other", &DamageCollidedEntityAction::other);
        type.Field("Damage On Hit", &DamageCollidedEntityAction::damageOnHit);
        type.Field("Damaged Entity", &DamageCollidedEntityAction::damaged);
        type.Field("Did Not Damage Entity", &DamageCollidedEntityAction::notDamaged);
    }

private:
    void Run() override {
        // With a projectile the "Damage On Hit" port is not read. Without one its fraction is
        // dropped, so 2.9 deals 2.
        const Blow blow = component ? component->GetBlow()
                                    : Blow{Owner().GetComponent<HealthBase>(), static_cast<int>(damageOnHit.Get())};
        const Ref<SceneObject> touched = other.Get();
        // Nothing touched, no victim found and a blow that `Strike` reports as failed all end in
        // "Did Not Damage Entity".
        const Ref<HealthBase> victim = touched ? blow.FindVictim(Owner(), *touched) : nullptr;
        (victim && blow.Strike(*victim) ? damaged : notDamaged).Fire();
    }

    Input<Ref<SceneObject>> other;
    Input<float> damageOnHit;
    Flow damaged;
    Flow notDamaged;
};

/// Hurts an object, with no rules of its own. A character deals its `DamageAmount`.
class DamageTargetAction final : public WithEntity<ActionNode> {
public:
    static void Describe(Type<DamageTargetAction>& type) {
        type.Base<ActionNode>();
        type.Field("Other", &DamageTargetAction::other);
        type.Field("Damage Amount", &DamageTargetAction::amount);
    }

private:
    void Act() override {
        const Ref<HealthBase> victim = other.Get();
        // A character's own amount wins even when it is 0, and then no damage is dealt, whatever
        // the port says.
        const int damage = Entity ? Entity->DamageAmount : amount.Get();
        if (victim && damage != 0) victim->TakeDamage(damage);
    }

    Input<Ref<HealthBase>> other;
    Input<int> amount;
};

/// Heals an object.
class HealTargetAction final : public ActionNode {
public:
    static void Describe(Type<HealTargetAction>& type) {
        type.Base<ActionNode>();
        type.Field("Other", &HealTargetAction::other);
        type.Field("Heal Amount", &HealTargetAction::amount);
    }

private:
    void Act() override {
        const Ref<HealthBase> patient = other.Get();
        const int hearts = amount.Get();
        // Zero and negative amounts stop here, so `TakeHeal` gets at least 1 from this node.
        if (patient && hearts > 0) patient->TakeHeal(hearts);
    }

    Input<Ref<HealthBase>> other;
    Input<int> amount;
};

}  // namespace

void AddDamageNodes() {
    Types::Add<DamageCollidedEntityAction>("DamageCollidedEntityAction");
    Types::Add<DamageTargetAction>("DamageTargetAction");
    Types::Add<HealTargetAction>("HealTargetAction");
}

}  // namespace tarvock
