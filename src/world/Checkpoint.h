#pragma once

#include "engine/animation/Animator.h"

namespace tarvock {

/// Moves the respawn point to itself when the player touches it. Only the last one touched is lit, and the harder
/// difficulties have none.
class Checkpoint final : public Component {
public:
    /// Its own object, if not set.
    Ref<SceneObject> SpawnPoint;
    bool Pickable = true;
    /// Has the states "Enabled" and "Disabled".
    Ref<Animator> myAnimator;

    static void Describe(Type<Checkpoint>& type);

    void OnPlayerTrigger();
    void SetAsActive();
    void SetActivableCheckpoint() { ShowLit(false); }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void ShowLit(bool lit);

    Ref<SceneObject> CheckPointVFXAndSFXObject;
};

}  // namespace tarvock
