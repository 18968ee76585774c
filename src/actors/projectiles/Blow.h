#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

class HealthBase;

/// The rule by which projectiles and touch attacks hurt. The player never loses more than one heart to them.
struct Blow {
    /// Whose blow it is; may be none.
    Ref<HealthBase> attacker;
    int damage = 0;
    bool isCritical = false;
    /// Counts when neither side is the player.
    int nonPlayerDamageMult = 1;

    /// The health that `weapon` may hurt on touching `other`: none on itself, its attacker or the attacker's friend.
    Ref<HealthBase> FindVictim(const SceneObject& weapon, const SceneObject& other) const;
    /// Returns whether the victim took it. The player's blows knock back.
    bool Strike(HealthBase& victim) const;

private:
    bool IsPlayers() const;
};

}  // namespace tarvock
