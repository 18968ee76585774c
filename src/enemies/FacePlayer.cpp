/*
 * Five times a second, sets the sign of its object's horizontal scale by the side on which the
 * player stands.
 */
#include "enemies/FacePlayer.h"

#include "actors/player/Player.h"
#include "core/GameManager.h"

namespace tarvock {

void FacePlayer::OnFrame() {
    constexpr double kPeriod = 0.2;
    if (Time::Now() < timeToSkip) return;
    timeToSkip = Time::Now() + kPeriod;

    const Ref<Player> player = GameManager::Me->Player;
    if (!player) return;
    const Vec2 scale = Owner().LocalScale();
    // The absolute value drops the old mirroring but keeps the size: -2 becomes 2 when the player
    // is to the right.
    Owner().SetLocalScale({std::abs(scale.x) * Sign(player->Owner().Position().x - Owner().Position().x), scale.y});
}

}  // namespace tarvock
