#include <bit>

#include "actors/drivers/SimpleEntity.h"
#include "actors/health/HealthBase.h"
#include "actors/player/Player.h"
#include "core/Utils.h"
#include "engine/physics/Physics.h"
#include "nodes/GameNode.h"
#include "nodes/NodeTypes.h"

namespace tarvock {
namespace {

bool IsDead(const Entity* entity) {
    return entity && entity->healthBase && entity->healthBase->dead;
}

/// The base of the nodes that sort an object that was touched. Without one they fire nothing.
class TouchTest : public WithEntity<Node> {
public:
    static void Describe(Type<TouchTest>& type) { type.Field("Other", &TouchTest::other); }

protected:
    Flow yes;
    Flow no;

private:
    virtual bool Matches(const SceneObject& touched) = 0;

    void Run() final {
        if (const Ref<SceneObject> touched = other.Get()) (Matches(*touched) ? yes : no).Fire();
    }

    Input<Ref<SceneObject>> other;
};

/// Whether a living enemy has touched the player or a pet.
class EnemyTrigger2DAction final : public TouchTest {
public:
    static void Describe(Type<EnemyTrigger2DAction>& type) {
        type.Base<TouchTest>();
        type.Property("Player", &EnemyTrigger2DAction::player);
        type.Field("Player Collided", &EnemyTrigger2DAction::yes);
        type.Field("Non Player Collided", &EnemyTrigger2DAction::no);
    }

private:
    bool Matches(const SceneObject& touched) override {
        if (IsDead(Entity)) return false;
        if (!Utils::IsPlayer(&touched)) return Utils::IsPet(&touched);
        player = touched.GetComponent<Player>();
        return player != nullptr;
    }

    Ref<Player> player;
};

/// Whether the object, unless it is dead, has touched an enemy character.
class EnemyCollisionCheck final : public TouchTest {
public:
    static void Describe(Type<EnemyCollisionCheck>& type) {
        type.Base<TouchTest>();
        type.Field("Enemy Collided", &EnemyCollisionCheck::yes);
        type.Field("Non Enemy Collided", &EnemyCollisionCheck::no);
    }

private:
    bool Matches(const SceneObject& touched) override {
        return Utils::IsEnemy(&touched) && !IsDead(Entity) &&
               (touched.GetComponent<tarvock::Entity>() || touched.GetComponent<SimpleEntity>());
    }
};

/// Whether it has touched plain level geometry of one layer: the last of the mask.
class HitColliderInLayerAction final : public TouchTest {
public:
    static void Describe(Type<HitColliderInLayerAction>& type) {
        type.Base<TouchTest>();
        type.Field("Layer Mask", &HitColliderInLayerAction::layers);
        type.Field("Collided Object", &HitColliderInLayerAction::yes);
        type.Field("Did Not Collide Any Object", &HitColliderInLayerAction::no);
    }

private:
    bool Matches(const SceneObject& touched) override {
        return &touched != &Owner() && LayerMask::Of(touched.layer).bits == std::bit_floor(layers.bits) &&
               !touched.GetComponent<HealthBase>();
    }

    LayerMask layers;
};

/// The base of the nodes that look for something with health.
class OverlapTest : public Node {
protected:
    /// The two ways out, and what was found, come after a test's own ports.
    template <class Test>
    static void DescribeOutputs(Type<Test>& type, const std::string& foundName) {
        type.Field("Collided Object", &Test::collided);
        type.Field("Did Not Collide Any Object", &Test::missed);
        type.Property(foundName, &Test::hitObject);
    }

    void Report(Physics::Found found) {
        for (const Collider* collider : found) {
            hitObject = &collider->Owner();
            if (hitObject != &Owner() && hitObject->GetComponent<HealthBase>()) return collided.Fire();
        }
        missed.Fire();
    }

    LayerMask layers;
    Ref<SceneObject> hitObject;
    Flow collided;
    Flow missed;
};

/// Tests the first thing that the object's collider overlaps. Between tests it fires nothing.
class CheckCollider2DOverlap final : public WithComponent<OverlapTest, Collider> {
public:
    static void Describe(Type<CheckCollider2DOverlap>& type) {
        type.Field("Layer Mask", &CheckCollider2DOverlap::layers);
        DescribeOutputs(type, "Hit Object");
    }

private:
    static constexpr float kTimeToSkip = 0.1f;

    void Run() override {
        if (timer > 0) {
            timer -= Time::Delta();
            return;
        }
        timer = kTimeToSkip;
        std::array<Collider*, 1> first{};
        if (component) Report(Use<Physics>().OverlapCollider(*component, layers, first));
    }

    float timer = 0;
};

/// Tests what lies in a circle round the object.
class CheckCollisionOverlapCircle final : public OverlapTest {
public:
    static void Describe(Type<CheckCollisionOverlapCircle>& type) {
        type.Field("Layer Mask", &CheckCollisionOverlapCircle::layers);
        type.Field("Circle Radius", &CheckCollisionOverlapCircle::radius);
        DescribeOutputs(type, "First Hit Object");
    }

private:
    static constexpr int kMostColliders = 5;

    void Run() override {
        std::array<Collider*, kMostColliders> buffer{};
        Report(Use<Physics>().OverlapCircle(Owner().Position(), radius.Get(), layers, buffer));
    }

    Input<int> radius;
};

/// Switches the object's collider on or off.
class EnableDisableColliderAction final : public WithComponent<ActionNode, Collider> {
public:
    static void Describe(Type<EnableDisableColliderAction>& type) {
        type.Base<ActionNode>();
        type.Field("Enable/Disable", &EnableDisableColliderAction::enable);
    }

private:
    void Act() override {
        if (component) component->SetEnabled(enable.Get());
    }

    Input<bool> enable;
};

}  // namespace

void AddContactNodes() {
    Types::Add<EnemyTrigger2DAction>("EnemyTrigger2DAction");
    Types::Add<EnemyCollisionCheck>("EnemyCollisionCheck");
    Types::Add<HitColliderInLayerAction>("HitColliderInLayerAction");
    Types::Add<CheckCollider2DOverlap>("CheckCollider2DOverlap");
    Types::Add<CheckCollisionOverlapCircle>("CheckCollisionOverlapCircle");
    Types::Add<EnableDisableColliderAction>("EnableDisableColliderAction");
}

}  // namespace tarvock
