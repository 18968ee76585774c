#pragma once

#include "ui/hud/HealthBar.h"

namespace tarvock {

/// A new health bar that floats above the object's collider. Empty when there is no HUD.
Ref<HealthBar> CreateFloatingBar(SceneObject& owner);

}  // namespace tarvock
