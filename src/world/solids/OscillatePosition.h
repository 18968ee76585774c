#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// Sways between two offsets from where it starts, on a sine. It sets its place: it carries nothing and is stopped by
/// nothing.
class OscillatePosition final : public Component {
public:
    Vec2 from{0, -1};
    Vec2 to{0, 1};
    /// Whole swings a second.
    float speed = 0.05f;
    float time = 0;
    /// How far from `from` toward `to` it begins, on the way toward `to`.
    float initialT = 0;
    Vec2 initialPos;

    static void Describe(Type<OscillatePosition>& type);

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace tarvock
