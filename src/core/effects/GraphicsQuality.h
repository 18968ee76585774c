#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace tarvock {

/// Shows an effect only while the graphics quality is high enough. It notices a change within seconds.
class GraphicsQualityEnableDisableBase : public Component {
public:
    int MinimumGraphicsLevelNeeded = 0;

    static void Describe(Type<GraphicsQualityEnableDisableBase>& type);

private:
    virtual void DoStuff(bool show) = 0;
    void OnEnable() override;
    void OnFrame() override;
    void AdjustGraphicsLevel();

    std::optional<int> lastSeenGraphicsLevel;
    float checkTimer = 0;
};

/// For the object's particle system.
class GraphicsQualityParticleSystemEnableDisable final : public GraphicsQualityEnableDisableBase {
private:
    void DoStuff(bool show) override;
};

/// For the object's sprite.
class GraphicsQualitySpriteRendererEnableDisable final : public GraphicsQualityEnableDisableBase {
private:
    void DoStuff(bool show) override;
};

}  // namespace tarvock
