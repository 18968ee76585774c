/*
 * Carries out a boss's moves: a dash is set up once by EnterDash and then driven by one UpdateDash
 * call per frame until that returns false. The two share the end points and the timer, so a new
 * EnterDash replaces a running dash. The other methods wrap sounds, effects and animations, and
 * look up the player, who may be missing.
 */
#include "enemies/bosses/BossMoves.h"

#include "actors/health/HealthBase.h"
#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"

namespace tarvock {

void BossMoves::Describe(Type<BossMoves>& type) {
    type.Field("groundY", &BossMoves::groundY);
    type.Field("dashSpeed", &BossMoves::dashSpeed);
    type.Field("Sounds", &BossMoves::Sounds);
    type.Operation("PlayCustomBossSound", &BossMoves::PlayCustomBossSound);
    type.Operation("PlayAnim", &BossMoves::PlayAnim);
    type.Operation("OnDamageReceived", &BossMoves::OnDamageReceived);
}

void BossMoves::OnCreate() {
    Entity = GetComponent<tarvock::Entity>();
    Health = GetComponent<HealthBase>();
}

void BossMoves::PlayAnim(std::string_view key, bool checkIfPlayingSameAnim) {
    Entity->PlayAnim(key, checkIfPlayingSameAnim);
}

void BossMoves::OnDamageReceived() {
    PlayCustomBossSound("ArmorHit");
    if (Health && !Health->dead) PlayCustomBossSound("Hurt");
}

void BossMoves::EnterDash(Vec2 startPos, Vec2 endPos) {
    PlayDashSound();
    dashStartPos = startPos;
    dashEndPos = endPos;
    dashTimer = 0;
    // The time follows from the distance, so dashSpeed must be above zero: 96 units at 160 a
    // second take 0.6 seconds.
    dashTime = Distance(startPos, endPos) / dashSpeed;
}

bool BossMoves::UpdateDash() {
    // Tested before the division below, so a dash to where the boss already stands, with a
    // dashTime of zero, ends at once on the exact end point.
    if (dashTime <= dashTimer) {
        Owner().SetPosition(dashEndPos);
        return false;
    }
    Owner().SetPosition(Utils::Coserp(dashStartPos, dashEndPos, dashTimer / dashTime));
    dashTimer += Time::Delta();
    return true;
}

void BossMoves::SetMovementDir(Vec2 targetPos, Vec2 currentPos, bool reset) {
    Entity->MovementDir = reset ? Vec2{} : targetPos - currentPos;
}

void BossMoves::PlayDashSound() const {
    GameManager::Me->PlaySound("Jump");
}

std::optional<Vec2> BossMoves::PlayerPosition() {
    const Ref<Player> player = GameManager::Me->Player;
    return player ? std::optional(player->Owner().Position()) : std::nullopt;
}

bool BossMoves::IsPlayerAbove(float height) const {
    const auto player = PlayerPosition();
    // With groundY at 112 and a height of 40, the player must be higher than 152. Without a player
    // the answer is false.
    return player && player->y > groundY + height;
}

void BossMoves::ShowTelegraph(const std::string& effect) const {
    Utils::PlayVFX(effect, {Position().x, Entity->GetGunPos().y});
}

void BossMoves::ShowLandingDust() const {
    constexpr Vec2 kDustOffset{0, 20};
    Utils::PlayVFX("Particles/Dust_Fall_Land", Position() + kDustOffset);
}

void BossMoves::Cast(std::string_view animation) {
    PlayAnim(animation);
    Utils::PlayVFX("Particles/Explosion_Smoke_Crate", Entity->GetGunPos());
    Entity->SpawnProjectile();
    GameManager::Me->PlaySound("CastSpell");
}

}  // namespace tarvock
