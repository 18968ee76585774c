#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// How a layer of a `ParallaxManager` answers the camera.
class ParallaxSettings final : public Component {
public:
    float ParallaxScale = 10;
    bool moveWithCamera = false;

    static void Describe(Type<ParallaxSettings>& type);
};

/// Keeps the children of a background with the camera, each trailing its motion a little.
class ParallaxManager final : public Component {
public:
    static inline Ref<ParallaxManager> Me;

    /// The smoothing time, in seconds.
    float smoothSpeed = 0.02f;
    float xFactor = 0.01f;

    static void Describe(Type<ParallaxManager>& type);

    void SetBackgrounds(Ref<SceneObject> parallaxParent);
    void Unload() { backgrounds.clear(); }

private:
    struct BackgroundLayer {
        Ref<SceneObject> object;
        float parallaxScale = 0;
        bool moveWithCamera = false;
    };

    void OnCreate() override { Me = this; }
    void OnStart() override { SetBackgrounds(&Owner()); }
    void OnLateFrame() override;
    Phase LatePhase() const override { return Phase::LateLast; }

    std::vector<BackgroundLayer> backgrounds;
    Vec2 previousCamPos;
};

/// A sprite that seems endless: it follows a share of the camera's sideways motion, and moves on by its own width
/// when it falls behind. Its renderer repeats it widely enough to hide that.
class Parallax final : public Component {
public:
    /// 1 stays with the camera, as the sky does; 0 stays with the ground.
    float parallaxEffectX = 0;
    /// It moves on when it is behind by its width less this.
    float AdjustmentOffset = 100;
    /// Its own drift, in pixels a second.
    float autoMoveSpeed = 0;

    static void Describe(Type<Parallax>& type);

    /// Moves on by as many widths as it takes to be near the camera again.
    void AdjustOffsetImmediately();

private:
    void OnStart() override;
    void OnLateFrame() override;
    Phase LatePhase() const override { return Phase::LateLast; }

    float length = 0;
    float startPosX = 0;
    float autoMoveDistX = 0;
};

}  // namespace tarvock
