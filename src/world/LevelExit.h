#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// Ends the level when the player reaches it.
class LevelExit final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Leads on to a random level without ending this one.
class RogueLiteLevelExit final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarvock
