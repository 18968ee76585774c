#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// A plain alternative to the follow camera: it trails a target and shakes, all in whole pixels.
class PixelCameraController final : public Component {
public:
    static inline Ref<PixelCameraController> instance;

    Ref<SceneObject> m_Target;
    int m_XOffset = 0;
    int m_YOffset = 0;
    float m_DampTime = 0.4f;
    bool m_EnableBounds = false;
    int m_MinY = 0;
    int m_MaxY = 0;
    int m_MinX = 0;
    int m_MaxX = 0;

    static void Describe(Type<PixelCameraController>& type);

    /// Neither shortens a shake that is running.
    void Shake(float time) { DirectionalShake(0, 0, time); }
    void DirectionalShake(float dir_x, float dir_y, float time);
    void StopShake() { shakeTimer = 0; }

    /// Game time has passed a multiple of the interval in this frame.
    static bool OnInterval(float interval);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    Phase LatePhase() const override { return Phase::LateCamera; }

    Vec2 NextShakeOffset();
    float Trail(float position, float goal, int min, int max) const;

    /// Without the shake.
    Vec2 Position;
    Vec2 shakeVector;
    /// Zero for a random shake.
    Vec2 shakeDirection;
    int lastDirectionalShake = 0;
    float shakeTimer = 0;
};

}  // namespace tarvock
