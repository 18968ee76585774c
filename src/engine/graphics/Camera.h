#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// Shows the world round its object.
class Camera final : public Component {
public:
    /// The lens size: half the height of the view, in pixels.
    float size = 110;
    Color background = kBlack;

    static void Describe(Type<Camera>& type);
    /// The camera that was switched on last; empty when none is on.
    static Ref<Camera> Main();

    Rect View() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarvock
