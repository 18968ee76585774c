/*
 * Puts weapons, abilities and skins on a character and copies their numbers into its stats. Weapon
 * and ability overwrite the stats they set, while a skin adds to them, so the skin has to come
 * after both, and `ApplyStatBonuses` after weapon and skin. Items with an object of their own get
 * it through `WearPrimaryObject`. Equipping changes no skeleton; `SetSpineWeapon` and
 * `SetSpineSkin` do that separately.
 */
#include "actors/Entity.h"
#include "actors/abilities/AbilityBase.h"
#include "actors/health/HealthBase.h"
#include "actors/pets/Pet.h"
#include "actors/sensors/HitBoxManager.h"
#include "core/GameManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/base/Strings.h"
#include "engine/graph/GraphOwner.h"

namespace tarvock {
namespace {

constexpr float kShortestInvincibility = 0.5f;
constexpr float kLongestInvincibility = 2;

/// A bonus only counts when it is above 0.
template <class Number>
Number Bonus(Number value) {
    return std::max(value, Number{0});
}

}  // namespace

void Entity::EquipWeapon(const std::string& weaponItemId) {
    // An unknown id leaves the present weapon in place.
    if (const auto weapon = FindItem(GameManager::Me->WeaponList->Weapons, weaponItemId)) EquipWeapon(weapon);
}

void Entity::EquipWeapon(int index) {
    const auto& weapons = GameManager::Me->WeaponList->Weapons;
    if (index < 0 || index >= std::ssize(weapons)) return;
    equippedWeaponIndex = index;
    EquipWeapon(weapons[index]);
}

void Entity::EquipWeapon(const Asset<BuyableWeapon>& weapon) {
    EquippedWeapon = weapon;
    // Starts again from the weapon's own numbers. If a skin had raised damage from 3 to 5,
    // equipping the weapon again brings it back to 3.
    MeleeAttackDamage = weapon->BaseDamage;
    MeleeCritPercent = weapon->CritPercent;
    MeleeCritMultiplier = weapon->CritMultiplier;
    const Ref<HitBoxManager> hitBox = GetComponentInChildren<HitBoxManager>();
    // A weapon without a path keeps the collider that is already set.
    if (hitBox && !weapon->HitboxCollider.empty()) hitBox->SetColliderPath(weapon->HitboxCollider);
    weaponAbilityBase = WearPrimaryObject(*weapon, weaponObject);
    if (weaponAbilityBase) weaponAbilityBase->SetAsWeaponAbility();
}

void Entity::DebugEquipNextWeapon() {
    const int next = equippedWeaponIndex + 1;
    // Counts on from the last weapon equipped by index and wraps to 0 after the end.
    EquipWeapon(next < std::ssize(GameManager::Me->WeaponList->Weapons) ? next : 0);
}

void Entity::EquipAbility(const std::string& abilityItemId) {
    if (const auto ability = FindItem(GameManager::Me->AbilityList->Abilities, abilityItemId)) EquipAbility(ability);
}

void Entity::EquipAbility(const Asset<BuyableAbility>& ability) {
    EquippedAbility = ability;
    AbilityCritPercent = ability->CritPercent;
    // An ability without a graph also ends the graph of the one before it.
    if (const auto controller = GetAbilityScriptController()) controller->SetGraph(ability->Script);
    abilityBase = WearPrimaryObject(*ability, abilityObject);
}

// `worn` is the caller's own slot, `weaponObject` or `abilityObject`, so replacing one leaves the
// other alone.
Ref<AbilityBase> Entity::WearPrimaryObject(const BuyableItem& item, Ref<SceneObject>& worn) {
    if (worn) worn->Destroy();
    if (!item.PrimaryObject) return nullptr;
    worn = item.PrimaryObject->Instantiate({.parent = &Owner()});
    worn->SetLocalPosition(item.PrimaryObjectOffset);
    const Ref<AbilityBase> ability = worn->GetComponent<AbilityBase>();
    // The ability learns its wearer before the caller goes on to use it.
    if (ability) ability->SetEntity(this);
    return ability;
}

void Entity::EquipSkin(const std::string& skinItemId) {
    if (IsBlank(skinItemId)) return;
    // A blank id keeps the old skin, but an unknown one clears the slot before the error is
    // logged.
    EquippedSkin = FindItem(GameManager::Me->SkinList->Skins, skinItemId);
    if (!EquippedSkin) return LogError("Equipped skin is null");

    ApplySkinBonuses(*EquippedSkin);
    const auto controller = GetBonusSkinAbilityScriptController();
    // Unlike an ability, a skin without a script leaves the running graph as it is.
    if (controller && EquippedSkin->BonusAbilityScript) controller->SetGraph(EquippedSkin->BonusAbilityScript);
    if (pet && EquippedSkin->PetObject) pet->InitializePet(EquippedSkin->PetObject);
}

void Entity::ApplySkinBonuses(const BuyableSkin& skin) {
    if (healthBase && skin.ExtraHealth > 0) healthBase->SetHealth(healthBase->maxHealth + skin.ExtraHealth);
    // The weapon's bonus to ability criticals is added here and not in `EquipWeapon`, so without a
    // skin it has no effect. Each further call adds all these bonuses again.
    if (EquippedWeapon) AbilityCritPercent += Bonus(EquippedWeapon->AbilityCritPercentIncrease);
    AbilityCritPercent += Bonus(skin.AbilityCritPercentIncrease);
    MeleeCritPercent += Bonus(skin.WeaponCritPercentIncrease);
    MeleeAttackDamage += Bonus(skin.WeaponExtraDamage);
    // Replaces the old share and caps it: 1.5 counts as 1.
    if (skin.CoinMultipler > 0) CoinMultiplier = Clamp01(skin.CoinMultipler);
    if (skin.IsInvincibleWhileDashing) IsInvincibleWhileDashing = true;
}

void Entity::ApplyStatBonuses() {
    // The larger bonus counts, not the sum: 0.3 from the weapon and 0.5 from the skin give 0.5.
    const float extra = std::max(EquippedWeapon ? EquippedWeapon->InvincibilityDurationAdditional : 0,
                                 EquippedSkin ? EquippedSkin->InvincibilityDurationAdditional : 0);
    if (extra <= 0 || !healthBase) return;
    healthBase->invincibleTimeOnHit =
        std::clamp(healthBase->invincibleTimeOnHit + extra, kShortestInvincibility, kLongestInvincibility);
}

void Entity::SetSpineWeapon() {
    if (skeletonAnimation && EquippedWeapon)
        skeletonAnimation->SetAttachment("Weapon", EquippedWeapon->SpineAttachmentName);
}

void Entity::SetSpineSkin() {
    if (!EquippedSkin || IsBlank(EquippedSkin->SkinName)) return LogError("Equipped skin or skin-name is null");
    if (skeletonAnimation) skeletonAnimation->SetSkin(EquippedSkin->GetSkinName(IsMale));
}

}  // namespace tarvock
