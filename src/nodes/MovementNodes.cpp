/*
 * Graph nodes that move or turn the object their graph belongs to. The gliding nodes share one
 * step, Glide, and one choice of speed, GlideSpeed, and differ only in how they pick the point to
 * head for. The steps are scaled by Time::Delta(), so a node has to run in every frame in which
 * its object should move. RotateObjectAngle differs: one run starts a routine in the game manager,
 * which then turns the object by itself. Progress along a path is kept in the EndPointsHolder, not
 * in the node.
 */
#include "actors/drivers/EndPointsHolder.h"
#include "actors/projectiles/Projectile.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/base/Strings.h"
#include "nodes/GameNode.h"
#include "nodes/NodeTypes.h"
#include "world/solids/MovingSolid.h"

namespace tarvock {
namespace {

// Speed is in units per second: at 30, a frame of 0.02 s allows a step of 0.6. The position is set
// directly, with no velocity in between.
void Glide(SceneObject& object, Vec2 to, float speed) {
    object.SetPosition(MoveTowards(object.Position(), to, speed * Time::Delta()));
}

/// The base of the nodes that glide their object through everything. A character keeps to its own speed.
class GlideNode : public WithEntity<ActionNode> {
public:
    static void Describe(Type<GlideNode>& type) {
        type.Base<ActionNode>();
        type.Field("Speed", &GlideNode::speed);
    }

protected:
    // With a character the "Speed" input is not read at all, whatever the graph sets there.
    float GlideSpeed() { return Entity ? Entity->MaxRun : speed.Get(); }
    void GlideTo(Vec2 point) { Glide(Owner(), point, GlideSpeed()); }
    // Null stands for no character, for a target out of sight and for no target, so callers need a
    // single check.
    Ref<SceneObject> SeenTarget() const { return Entity && Entity->IsTargetInVisionRange ? Entity->Target : nullptr; }

private:
    Input<float> speed = 1;
};

/// Chases the target that the character sees.
class MovementFollowTargetInVisionRange final : public GlideNode {
public:
    static void Describe(Type<MovementFollowTargetInVisionRange>& type) {
        type.Base<GlideNode>();
        type.Field("Distance to Keep", &MovementFollowTargetInVisionRange::distanceToKeep);
    }

private:
    void Act() override {
        const Ref<SceneObject> target = SeenTarget();
        // The test comes before the step and only ever stops the chase: an object that is already
        // nearer than the distance stays put and does not back away.
        if (!target || Distance(Owner().Position(), target->Position()) <= distanceToKeep.Get()) return;
        GlideTo(target->Position());
    }

    Input<float> distanceToKeep;
};

/// Keeps above or below the target, at a fixed height.
class BossMovementFollowTargetWithLimitations final : public GlideNode {
public:
    static void Describe(Type<BossMovementFollowTargetWithLimitations>& type) {
        type.Base<GlideNode>();
        type.Field("Y Value", &BossMovementFollowTargetWithLimitations::height);
    }

private:
    void Act() override {
        // Only x is taken from the target. The object heads in a straight line for that point, so
        // until it reaches the height its speed is shared between both axes.
        if (const Ref<SceneObject> target = SeenTarget()) GlideTo({target->Position().x, height.Get()});
    }

    Input<float> height;
};

/// Goes round the points of the object's `EndPointsHolder`. A moving platform is steered, so that it carries its riders
/// as it goes.
class MovementNPointsTransformAction final : public WithComponent<GlideNode, EndPointsHolder> {
private:
    // The object is not snapped onto the point: it turns toward the next one from anywhere less
    // than 2 units away.
    static constexpr float kArrivalDistance = 2;

    void OnGraphStarted() override {
        WithComponent::OnGraphStarted();
        // Looked up once, when the graph starts. Whether it is null decides in Act between
        // steering a platform and gliding.
        platform = Owner().GetComponent<MovingPlatform>();
    }

    void Act() override {
        // A missing holder counts as no points, and fewer than two points make no round to go.
        const int count = component ? std::ssize(component->Points()) : 0;
        if (count < 2) return;
        // A reference, so the steps below write the progress back into the holder, where other
        // users of the holder see it.
        int& next = component->NextEndPointIndex;
        // Guards the access to the list below, for instance when the list is shorter than the
        // index expects.
        if (next < 0 || next >= count) next = 0;

        const Vec2 point = component->Points()[next];
        if (Distance(Owner().Position(), point) < kArrivalDistance) {
            // Wraps round at the end: with 3 points, index 2 is followed by (2 + 1) % 3 = 0. The
            // frame of arrival is spent on this change alone.
            next = (next + 1) % count;
            // Without this the platform would keep the speed set on the way to the old point. The
            // new direction is set the next time the node acts.
            if (platform) platform->Speed = {};
            return;
        }
        // The character is only told its direction here; the move itself is made below.
        if (Entity) Entity->MovementDir = (point - Owner().Position()).Normalized();
        if (!platform) return GlideTo(point);
        // No faster than would reach the point within this frame.
        const Vec2 toPoint = point - Owner().Position();
        // With 3 units left and a frame of 0.02 s the cap is 150 units per second: a GlideSpeed of
        // 40 stays 40, and 200 becomes 150. The distance is at least 2 here, so a frame time of
        // zero gives infinity, and GlideSpeed is taken.
        platform->Speed = toPoint.Normalized() * std::min(GlideSpeed(), toPoint.Length() / Time::Delta());
    }

    Ref<MovingPlatform> platform;
};

/// Flies a projectile straight on. Without one the chain ends here.
class LinearMovement final : public WithComponent<FlowNode, Projectile> {
private:
    void Run() override {
        if (!component) return;
        // The projectile's speed is a vector, so both direction and pace are set there and not in
        // this node.
        Owner().Translate(component->Speed * Time::Delta());
        out.Fire();
    }
};

/// Flies a projectile toward its target.
class FollowTargetMovement final : public WithComponent<ActionNode, Projectile> {
public:
    static void Describe(Type<FollowTargetMovement>& type) {
        type.Base<ActionNode>();
        type.Field("Speed", &FollowTargetMovement::speed);
    }

private:
    void Act() override {
        // Aims anew at the target's present place on each run. The pace is this node's input; the
        // projectile's own speed is not used.
        if (component && component->Target) Glide(Owner(), component->Target->Position(), speed.Get());
    }

    Input<float> speed;
};

/// Begins to turn the object to an angle, the short way round. The turn goes on if the object is switched off.
class RotateObjectAngle final : public ActionNode {
public:
    static void Describe(Type<RotateObjectAngle>& type) {
        type.Base<ActionNode>();
        type.Field("Z Angle", &RotateObjectAngle::angle);
        type.Field("Time Secs", &RotateObjectAngle::seconds);
    }

private:
    void Act() override {
        const float duration = seconds.Get();
        // The inputs are read once, here, so later changes do not affect a turn under way. A time
        // of 0 becomes 1 second. The game manager runs the routine, which is why it does not
        // depend on the object being active.
        GameManager::Me->StartRoutine(Turn(&Owner(), angle.Get(), duration == 0 ? 1 : duration));
    }

    // Static and with parameters by value: a coroutine keeps its own copies of these, so the turn
    // needs nothing from the node once it has begun.
    static Routine Turn(Ref<SceneObject> object, float target, float duration) {
        // Restates the present angle as the equal one within 180 degrees of the target. From 350
        // to 10, the remainder of 340 is -20, so the start is -10 and the turn covers 20 degrees,
        // not 340.
        const float start = target + std::remainder(object->Rotation() - target, 360.0f);
        // Time begins at one frame's worth, so the first step already turns the object. The object
        // is tested again after each wait, as it may have gone meanwhile. A negative duration
        // skips the loop.
        for (float time = Time::Delta(); object && time < duration; time += Time::Delta()) {
            object->SetRotation(Lerp(start, target, time / duration));
            co_await NextFrame();
        }
        // The loop stops before its time is full, so the exact angle is set here.
        if (object) object->SetRotation(target);
    }

    Input<float> angle;
    Input<float> seconds;
};

/// Spins a child of the object.
class RotateObjectIndefinitely final : public ActionNode {
public:
    static void Describe(Type<RotateObjectIndefinitely>& type) {
        type.Base<ActionNode>();
        type.Field("Degrees Per Sec", &RotateObjectIndefinitely::degreesPerSecond);
        type.Field("Child Object Name", &RotateObjectIndefinitely::childName);
    }

private:
    void Act() override {
        // The search is repeated on each run until the child is found, then the result is kept. A
        // later change of the name has no effect while that child remains.
        if (!child && !IsBlank(childName.Get())) child = Utils::FindChildObject(&Owner(), childName.Get());
        if (!child) return;
        // Keeps the angle within one turn, so that it does not grow and lose precision: 359 plus
        // 1.8 gives 0.8. The sign is kept, so a negative speed runs from 0 down toward -360.
        child->SetLocalRotation(std::fmod(child->LocalRotation() + degreesPerSecond.Get() * Time::Delta(), 360.0f));
    }

    Input<float> degreesPerSecond;
    Input<std::string> childName;
    Ref<SceneObject> child;
};

}  // namespace

// Graphs refer to the nodes by these strings, so renaming one breaks the graphs that use it.
// GlideNode is only a base and is not added.
void AddMovementNodes() {
    Types::Add<MovementFollowTargetInVisionRange>("MovementFollowTargetInVisionRange");
    Types::Add<BossMovementFollowTargetWithLimitations>("BossMovementFollowTargetWithLimitations");
    Types::Add<MovementNPointsTransformAction>("MovementNPointsTransformAction");
    Types::Add<LinearMovement>("LinearMovement");
    Types::Add<FollowTargetMovement>("FollowTargetMovement");
    Types::Add<RotateObjectAngle>("RotateObjectAngle");
    Types::Add<RotateObjectIndefinitely>("RotateObjectIndefinitely");
}

}  // namespace tarvock
