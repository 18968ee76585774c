#pragma once

#include <optional>

#include "core/sound/SoundTable.h"
#include "engine/scene/Component.h"

namespace tarvock {

class Entity;
class HealthBase;

/// The effects that announce a boss's attacks.
namespace Telegraph {
inline const std::string kSwirl = "Particles/Boss_Telegraph_Swirl";
inline const std::string kDash = "Particles/Boss_Telegraph_Dash";
inline const std::string kMultiFireball = "Particles/Boss_Telegraph_MultiFireball";
}  // namespace Telegraph

/// What the attacking bosses can do, whatever their states. They know no gravity and no walls: they are placed along
/// eased dashes between points of their arena.
class BossMoves : public Component {
public:
    float groundY = 112;
    float dashSpeed = 160;
    SoundTable Sounds;

    static void Describe(Type<BossMoves>& type);

    void PlayCustomBossSound(std::string_view key, bool important = true) const { Sounds.Play(key, important); }
    void PlayAnim(std::string_view key, bool checkIfPlayingSameAnim = false);
    void OnDamageReceived();

    void EnterDash(Vec2 startPos, Vec2 endPos);
    /// Moves one frame along the dash. Returns false once it stands on the end point.
    bool UpdateDash();
    void SetMovementDir(Vec2 targetPos, Vec2 currentPos, bool reset);

protected:
    /// The height of every leap and most flights above the floor.
    static constexpr float kAirHeight = 80;

    void OnCreate() override;
    virtual void PlayDashSound() const;

    Vec2 Position() const { return Owner().Position(); }
    Vec2 FloorAt(float x, float height = 0) const { return {x, groundY + height}; }
    /// Empty while no player is loaded.
    static std::optional<Vec2> PlayerPosition();
    bool IsPlayerAbove(float height) const;

    void ShowTelegraph(const std::string& effect) const;
    void ShowLandingDust() const;
    /// One shot from its gun.
    void Cast(std::string_view animation);

    Ref<tarvock::Entity> Entity;
    Ref<HealthBase> Health;

private:
    Vec2 dashStartPos;
    Vec2 dashEndPos;
    float dashTime = 0;
    float dashTimer = 0;
};

}  // namespace tarvock
