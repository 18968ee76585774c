#pragma once

namespace tarvock {

class BuyableItem;
class Entity;

/// The damage of one blow, once chance has had its say.
struct DamageRoll {
    int damage = 0;
    bool isCritical = false;
};

DamageRoll RollDamage(int baseDamage, float critChance, float critMultiplier);
DamageRoll RollDamage(const BuyableItem& item, float critChance);
/// With the character's equipped ability.
DamageRoll RollAbilityDamage(const Entity& wearer);

}  // namespace tarvock
