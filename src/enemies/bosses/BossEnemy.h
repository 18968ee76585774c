#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

class HealthBase;

/// Lowers a boss's health on the easier difficulties, and keeps the HUD's boss bar in step with it. It must stand
/// after the health in its template, so that it starts after it.
class BossEnemy final : public Component {
public:
    void OnHealthChanged() const;

private:
    void OnStart() override;

    Ref<HealthBase> health;
};

}  // namespace tarvock
