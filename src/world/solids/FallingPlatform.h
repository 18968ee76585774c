#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Colliders.h"

namespace tarvock {

/// Drops away shortly after something stands on it, and comes back later. Nothing undoes a fall once it is under way.
class FallingPlatform final : public Component {
public:
    bool isTriggered = false;
    float timeBeforeFalling = 0.5f;
    /// Not used.
    float destroyAfterTime = 0.5f;
    Ref<BoxCollider> myCollider;
    /// Has the states "Idle" and "Fall".
    Ref<Animator> myAnimator;
    float timeBeforeReset = 3;
    /// The pool key of the effect played when it comes back; none when empty.
    std::string reappearVFX;
    Vec2 vfxOffset;
    LayerMask layerMask;

    static void Describe(Type<FallingPlatform>& type);

    void ResetPlatform();
    /// Drops it without marking it as triggered.
    void startFalling() { StartRoutine(Fall()); }
    /// Whether something of `layer` overlaps it, shrunk by a pixel on every side and moved by `extraPos`.
    bool CheckColAtPlace(Vec2 extraPos, LayerMask layer);
    /// How many colliders of `layer` lie in the strip a pixel high along its top.
    int CheckColsInDirAll(Vec2 dir, LayerMask layer);

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine Fall();
    bool IsStoodOn();

    std::array<Collider*, 10> castResults{};
};

}  // namespace tarvock
