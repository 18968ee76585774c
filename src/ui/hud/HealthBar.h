#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

class Animator;
class Image;

/// The bar that appears over a hurt character and fades again. The boss's bar is one too, and is only refilled.
class HealthBar final : public Component {
public:
    bool HideAtStart = true;

    static void Describe(Type<HealthBar>& type);

    void Initialize();
    void UpdateHealth(float health, float maxHealth) const;
    void SetHealthAndShow(float health, float maxHealth);
    void SetPosition(Vec2 worldPos) const { Owner().SetPosition(worldPos); }

private:
    void OnCreate() override { Initialize(); }
    void OnDisable() override;
    Routine Hide(float delay);

    Ref<Animator> animator;
    Ref<Image> fillImage;
    RoutineHandle hideRoutine;
};

}  // namespace tarvock
