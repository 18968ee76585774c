#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// Gives its object back to the pool some time after it was switched on.
class ReturnItemsToPoolAfterRandomWaitTime final : public Component {
public:
    float TimeInSecsMin = 3;
    float TimeInSecsMax = 5;

    static void Describe(Type<ReturnItemsToPoolAfterRandomWaitTime>& type);

private:
    void OnEnable() override;
    Routine ReturnAfter(float waitTime);
};

/// Ends its object's life after a time, or as soon as play stops. What has health is killed.
class DestroyObjectAfterWaitTime final : public Component {
public:
    float TimeInSecs = 5;

    static void Describe(Type<DestroyObjectAfterWaitTime>& type);

    /// Begins the count again.
    void SetTime(float time);

private:
    void OnEnable() override { SetTime(TimeInSecs); }
    void OnFrame() override;
    void Expire();

    float timer = 0;
    bool isDestroyed = false;
};

/// Switches its object off as soon as it is created.
class DisableOnActive final : public Component {
public:
    bool SkipDisableInEditor = false;

    static void Describe(Type<DisableOnActive>& type);

private:
    void OnCreate() override;
};

/// Shows another object once its own has been on for a while, and hides it with its own.
class EnableObjectAfterWaitTime final : public Component {
public:
    Ref<SceneObject> TargetObject;

    static void Describe(Type<EnableObjectAfterWaitTime>& type);

private:
    void OnEnable() override { StartRoutine(ShowLater()); }
    void OnDisable() override;
    Routine ShowLater();
};

}  // namespace tarvock
