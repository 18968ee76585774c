#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"

namespace tarvock {

/// Fades out and back in on a fixed cycle, and can be stood on only while it is fully shown or fading out. Switched
/// off and on again, it stays as it was left.
class DisappearingPlatform final : public Component {
public:
    bool isVisibleOnStart = true;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Collider> collider;

    static void Describe(Type<DisappearingPlatform>& type);

    bool ShouldRun() const { return shouldRun; }

private:
    void OnStart() override;
    void OnDisable() override;
    Routine Cycle();
    Routine Fade(float from, float to);
    void Show(float alpha, bool solid);

    bool shouldRun = false;
    RoutineHandle routine;
};

}  // namespace tarvock
