#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// A bouncing gem that is worth several coins. One that gets stuck in the ground collects itself.
class GemItems final : public Component {
public:
    int ItemAmount = 1;

    static void Describe(Type<GemItems>& type);

    void PickupItemAndDestroy();

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnCollisionEnter(Collider& other) override { OnTouched(other); }
    void OnTriggerStay(Collider& other) override { OnTouched(other); }
    void OnTouched(const Collider& other);

    double spawnTime = 0;
    double nextCheckTime = 0;
};

}  // namespace tarvock
