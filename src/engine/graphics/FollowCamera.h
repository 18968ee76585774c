#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace tarvock {

/// While it is enabled, steers the main camera after a target, in whole pixels and within a boundary.
class FollowCamera final : public Component {
public:
    /// Half the height of the view.
    float lensSize = 110;
    /// From the target to the centre of the view.
    Vec2 offset{0, 20};
    /// How far the target may stray to either side before the camera answers.
    Vec2 deadZone{6, 22};
    /// Seconds in which the camera makes up about two thirds of its way.
    Vec2 damping{0.14f, 0.16f};
    /// How far the view leads a target that keeps going sideways.
    float lookAhead = 36;
    /// The whole view stays inside this; a view too large for it is centred on it.
    std::optional<Rect> boundary;

    static void Describe(Type<FollowCamera>& type);

    /// Cuts to the new target. Without one the camera stays where it is.
    void Follow(Ref<SceneObject> newTarget);
    Ref<SceneObject> Target() const { return target; }
    /// Jolts the view by up to `amplitude`, dying away over `seconds`.
    void Shake(Vec2 amplitude, float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    Phase LatePhase() const override { return Phase::LateCamera; }

    void Cut();
    void Track();
    Vec2 Confined(Vec2 centre) const;
    Vec2 ShakeOffset() const;

    Ref<SceneObject> target;
    bool mustCut = true;
    Vec2 lastTargetPosition;
    /// The middle of the dead zone.
    Vec2 focus;
    float lead = 0;
    /// Where the camera would be if it could stand between pixels, and where it is.
    Vec2 ideal;
    Vec2 shown;
    Vec2 shakeAmplitude;
    float shakeSeconds = 0;
    float shakeLeft = 0;
};

/// Shakes the follow camera when it is fired.
class ImpulseSource final : public Component {
public:
    Vec2 amplitude{3, 2};
    float seconds = 0.2f;

    static void Describe(Type<ImpulseSource>& type);
    void Fire() const;
};

}  // namespace tarvock
