/*
 * Moves a small enemy late in each frame, eases its picture back to its normal scale and turns it
 * the way it faces. Touching it hurts the player.
 */
#include "enemies/Critter.h"

#include "actors/health/Health.h"
#include "actors/player/Player.h"
#include "core/C.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"

namespace tarvock {

void Critter::Describe(Type<Critter>& type) {
    type.Base<Actor>();
    type.Field("DamageOnTouch", &Critter::DamageOnTouch);
    type.Field("MaxRun", &Critter::MaxRun);
    type.Field("moveX", &Critter::moveX);
    type.Field("Facing", &Critter::Facing);
    type.Field("SpriteHolder", &Critter::SpriteHolder);
}

void Critter::OnPlayerTrigger(Ref<Player> player) const {
    player->healthBase->TakeDamage(DamageOnTouch);
}

void Critter::OnLateFrame() {
    MoveBySpeed(false);
    SpriteScale = RecoveredScale(SpriteScale);
    SpriteHolder->SetLocalScale(SpriteScale);
    // The picture looks left, hence the minus: facing left gives a scale of 1, facing right -1.
    // Any other width set on this object is lost, so squash and stretch go on SpriteHolder.
    Owner().SetLocalScale(Vec2(-DirectionOf(Facing), Owner().LocalScale().y));
}

Vec2 Critter::TileSize() {
    return GameManager::Me ? GameManager::Me->TileSize : C::TILE_SIZE;
}

// Runs for as long as the contact lasts, so damage is dealt again and again; a dead critter deals
// none.
void Critter::OnTriggerStay(Collider& other) {
    if (!Utils::IsPlayer(&other)) return;
    const Ref<Health> health = GetComponent<Health>();
    const Ref<Player> player = other.GetComponent<Player>();
    if (health && !health->dead && player) OnPlayerTrigger(player);
}

}  // namespace tarvock
