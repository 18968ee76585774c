#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// Keeps a pooled effect on an object, and gives it back a while after that object is gone.
class FollowTargetAndDie final : public Component {
public:
    Ref<SceneObject> Target;
    float DurationBeforeDestroy = 2;
    /// How long it follows at most.
    float MaxLifeTime = 60;

    static void Describe(Type<FollowTargetAndDie>& type);

    void Initialize(SceneObject* target, Vec2 offsetFromTarget);
    void SetTargetNull() { Target = nullptr; }
    void Die();

private:
    void OnLateFrame() override;
    Phase LatePhase() const override { return Phase::LateLast; }

    Vec2 offset;
    float destroyTimer = 0;
    float lifeTimer = 0;
};

/// The one effect that follows a projectile or shows a buff.
class AttachedEffect final : public Object {
public:
    /// Takes the effect from the pool; the one before it is left behind. `lingerTime` replaces the effect's own.
    void Play(const std::string& vfx, SceneObject& target, Vec2 offset, std::optional<float> lingerTime = {});
    /// Gives it back to the pool at once.
    void End();

private:
    /// Null once the effect has gone back to the pool by itself, from where someone else may have taken it.
    Ref<FollowTargetAndDie> Held() const;

    Ref<FollowTargetAndDie> follower;
    Ref<SceneObject> followed;
};

}  // namespace tarvock
