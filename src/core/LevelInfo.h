#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace tarvock {

/// On a level's root. In a boss level it announces the boss, and ends the level when the boss is dead.
class LevelInfo final : public Component {
public:
    bool IsBossLevel = false;
    std::string BossName;

    static void Describe(Type<LevelInfo>& type);
};

}  // namespace tarvock
