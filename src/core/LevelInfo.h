#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace tarvock {

class HealthBase;

/// On a level's root. In a boss level it announces the boss, and ends the level when the boss is dead.
class LevelInfo final : public Component {
public:
    bool IsBossLevel = false;
    Ref<HealthBase> Boss;
    std::string BossName;

    static void Describe(Type<LevelInfo>& type);

    void ResetBossHealthAndState() const;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void Announce(std::string_view news) const;

    bool eventSent = false;
    std::optional<Vec2> bossInitialPosition;
};

}  // namespace tarvock
