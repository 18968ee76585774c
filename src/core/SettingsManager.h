#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// The developer's switches. All are off until a hidden command or a developer turns them on.
class SettingsManager final : public Component {
public:
    static inline Ref<SettingsManager> Me;

    bool DebugMessagesOn = false;

private:
    void OnCreate() override { Me = this; }
};

}  // namespace tarvock
