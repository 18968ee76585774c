/*
 * Ties an ability to its wearer and frames a cast: `BeginCast` checks the price, the subclass
 * acts, and `PayApples` takes the price last, so a cast that fails in between costs nothing.
 */
#include "actors/abilities/AbilityBase.h"

#include "actors/abilities/AbilityCost.h"
#include "actors/health/HealthBase.h"
#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"

namespace tarvock {

void AbilityBase::Describe(Type<AbilityBase>& type) {
    type.Operation("Activate", &AbilityBase::Activate);
}

void AbilityBase::SetEntity(tarvock::Entity* entity) {
    Entity = entity;
    EntityHealth = entity ? entity->GetComponent<HealthBase>() : nullptr;
    player = dynamic_cast<Player*>(entity);
}

bool AbilityBase::BeginCast() const {
    if (!Entity) return false;
    GameManager::Me->PlaySound("CastSpell");
    // A wearer that is not the player passes without a price.
    return !player || !CostsApples() || CheckApples(*player);
}

void AbilityBase::PayApples() const {
    if (player && CostsApples()) PayForAbility(*player);
}

Vec2 AbilityBase::Forward() const {
    // The rotation gives the slope and the wearer's mirroring the side: at rotation 0 and an x
    // scale of -1 this is (-1, 0).
    return Vec2::FromAngle(Owner().Rotation()) * Sign(Entity->Owner().LocalScale().x);
}

void HealAbility::Activate() {
    if (!BeginCast()) return;
    if (!player || !EntityHealth) return GameManager::ShowDebugMessage("Health is null for player");
    // A refused heal ends here, ahead of the effect, the heart sound and the payment.
    if (!EntityHealth->TakeHeal(1)) return;
    Utils::PlayVFX("Particles/Heal_Hearts", player->Owner().Position());
    GameManager::Me->PlaySound("Heart");
    PayApples();
}

}  // namespace tarvock
