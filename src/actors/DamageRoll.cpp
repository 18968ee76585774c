/*
 * Rolls whether a blow is critical and works out its damage; the overloads for items and wearers
 * end in the first one.
 */
#include "actors/DamageRoll.h"

#include "actors/Entity.h"
#include "core/items/BuyableItem.h"

namespace tarvock {

DamageRoll RollDamage(int baseDamage, float critChance, float critMultiplier) {
    const bool isCritical = Random::Value() < critChance;
    // The cast drops the fraction: 3 times 1.5 gives 4.
    return {isCritical ? static_cast<int>(baseDamage * critMultiplier) : baseDamage, isCritical};
}

DamageRoll RollDamage(const BuyableItem& item, float critChance) {
    return RollDamage(item.BaseDamage, critChance, item.CritMultiplier);
}

DamageRoll RollAbilityDamage(const Entity& wearer) {
    // Takes the wearer's chance, not the item's, because bonuses are added there. Without an
    // ability the blow is never critical.
    return wearer.EquippedAbility ? RollDamage(*wearer.EquippedAbility, wearer.AbilityCritPercent)
                                  : DamageRoll{wearer.RangedAttackDamage};
}

}  // namespace tarvock
