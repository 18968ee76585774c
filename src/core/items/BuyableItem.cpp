/*
 * Registers the data of everything the shop can sell and derives from it what the player is shown:
 * the price, the picture and the list of bonuses. Skins, weapons and abilities share one base with
 * all common fields, and each adds a few of its own. The price depends on the edition, the picture
 * on the kind of item and the hero's sex, and the bonus text on which fields are above zero.
 */
#include "core/items/BuyableItem.h"

#include "engine/base/Strings.h"
#include "engine/data/Template.h"
#include "engine/data/Type.h"
#include "engine/graph/Graph.h"
#include "engine/graphics/Sheet.h"
#include "services/PlatformManager.h"

namespace tarvock {
namespace {

// Added to `ExtraHealth` for display, so the text gives a total and not an increase.
constexpr int kHeartsWithoutArmour = 3;

}  // namespace

std::string FormatPercent(float fraction) {
    // Rounding happens in hundredths of a percent, before the division. The float 0.1 is slightly
    // more than a tenth and gives about 1000.00001, which rounds to 1000 and then yields 10, so
    // the float's error does not reach the text.
    return fmt::format("{}%", std::round(fraction * 10000.0) / 100);
}

// The strings are separate from the members' C++ names: renaming a member leaves its registered
// name as it is, odd spellings included.
void BuyableItem::Describe(Type<BuyableItem>& type) {
    type.Field("ItemId", &BuyableItem::ItemId);
    type.Field("DisplayName", &BuyableItem::DisplayName);
    type.Field("Description", &BuyableItem::Description);
    type.Field("Sprite", &BuyableItem::Sprite);
    type.Field("Sprite_Female", &BuyableItem::Sprite_Female);
    type.Field("ShowStats", &BuyableItem::ShowStats);
    type.Field("ShowGeneratedDescription", &BuyableItem::ShowGeneratedDescription);
    type.Field("BonusDescription", &BuyableItem::BonusDescription);
    type.Field("Range", &BuyableItem::Range);

    type.Field("Cost", &BuyableItem::Cost);
    type.Field("CostInPaidEdition", &BuyableItem::CostInPaidEdition);
    type.Field("IsLockedInitially", &BuyableItem::IsLockedInitially);
    type.Field("LockedItemWorld", &BuyableItem::LockedItemWorld);
    type.Field("LockedItemLevel", &BuyableItem::LockedItemLevel);
    type.Field("NumWeaponsToHaveToUnlock", &BuyableItem::NumWeaponsToHaveToUnlock);
    type.Field("NumAbilitiesToBuyToUnlock", &BuyableItem::NumAbilitiesToBuyToUnlock);

    type.Field("Script", &BuyableItem::Script);
    type.Field("PrimaryObject", &BuyableItem::PrimaryObject);
    type.Field("PrimaryObjectOffset", &BuyableItem::PrimaryObjectOffset);
    type.Field("ZezizCostPerUse", &BuyableItem::ZezizCostPerUse);
    type.Field("BaseDamage", &BuyableItem::BaseDamage);
    type.Field("CritPercent", &BuyableItem::CritPercent);
    type.Field("CritMultiplier", &BuyableItem::CritMultiplier);

    type.Field("ExtraHealth", &BuyableItem::ExtraHealth);
    type.Field("CoinMultipler", &BuyableItem::CoinMultipler);
    type.Field("WeaponExtraDamage", &BuyableItem::WeaponExtraDamage);
    type.Field("AbilityCritPercentIncrease", &BuyableItem::AbilityCritPercentIncrease);
    type.Field("WeaponCritPercentIncrease", &BuyableItem::WeaponCritPercentIncrease);
    type.Field("InvincibilityDurationAdditional", &BuyableItem::InvincibilityDurationAdditional);
    type.Field("MovementSpeedMultiplier", &BuyableItem::MovementSpeedMultiplier);
    type.Field("NumExtraJumpsInAir", &BuyableItem::NumExtraJumpsInAir);
    type.Field("AllowsClingingToWall", &BuyableItem::AllowsClingingToWall);
    type.Field("IsInvincibleWhileDashing", &BuyableItem::IsInvincibleWhileDashing);
    type.Field("DashDurationAdditional", &BuyableItem::DashDurationAdditional);

    type.Field("BonusAbilityScript", &BuyableItem::BonusAbilityScript);
    type.Field("BonusSkinAbilityActivationChance", &BuyableItem::BonusSkinAbilityActivationChance);
    type.Field("BonusAbilityObject", &BuyableItem::BonusAbilityObject);
    type.Field("PetName", &BuyableItem::PetName);
    type.Field("PetTitle", &BuyableItem::PetTitle);
    type.Field("PetSprite", &BuyableItem::PetSprite);
    type.Field("PetObject", &BuyableItem::PetObject);
}

// A paid price of 0 means that there is no separate one, so that field cannot make an item free.
// With a `Cost` of 100 and a `CostInPaidEdition` of 60, the paid edition asks 60 and the other
// 100; with 0 in the second field both ask 100. Without a platform manager the ordinary price
// holds.
int BuyableItem::GetCost() const {
    const bool isPaidEdition = PlatformManager::Me && PlatformManager::Me->IsPaidEdition;
    return isPaidEdition && CostInPaidEdition > 0 ? CostInPaidEdition : Cost;
}

// Lines come in a fixed order, each with its own line break, the last one too. A bonus of zero or
// less is left out, and an item without any gives an empty string. Extra jumps, wall clinging and
// the dash and invincibility bonuses get no line of their own; `BonusDescription` is the place for
// free text.
std::string BuyableItem::GetGeneratedDescription() const {
    std::string text;
    // For bonuses held as fractions: a `CoinMultipler` of 0.25 becomes "+25% Coins Per Level". The
    // percent sign comes from `FormatPercent`.
    const auto addShare = [&](float fraction, std::string_view what) {
        if (fraction > 0) text += fmt::format("+{} {}\n", FormatPercent(fraction), what);
    };
    // An `ExtraHealth` of 2 reads "5 Hearts", without the plus sign that the other numbers carry.
    if (ExtraHealth > 0) text += fmt::format("{} Hearts\n", kHeartsWithoutArmour + ExtraHealth);
    addShare(CoinMultipler, "Coins Per Level");
    if (WeaponExtraDamage > 0) text += fmt::format("+{} Weapon Damage\n", WeaponExtraDamage);
    addShare(AbilityCritPercentIncrease, "Ability Critical Hit");
    addShare(WeaponCritPercentIncrease, "Weapon Critical Hit");
    addShare(MovementSpeedMultiplier, "Movement Speed");
    if (!IsBlank(BonusDescription)) text += BonusDescription + "\n";
    // The name decides whether the line appears; a title alone shows nothing. With the default
    // title, a pet named Rex reads "Pet: Rex".
    if (!IsBlank(PetName)) text += fmt::format("{}: {}\n", PetTitle, PetName);
    return text;
}

void BuyableSkin::Describe(Type<BuyableSkin>& type) {
    // Brings in the shared fields, so only the subclass's own need listing after it.
    type.Base<BuyableItem>();
    type.Field("SkinName", &BuyableSkin::SkinName);
}

// The cast is null for weapons and abilities, which show `Sprite` for both sexes even if
// `Sprite_Female` is set.
Sprite PictureOf(const BuyableItem& item, bool isMale) {
    const auto* skin = dynamic_cast<const BuyableSkin*>(&item);
    return skin ? skin->GetSkinSprite(isMale) : item.Sprite;
}

void BuyableWeapon::Describe(Type<BuyableWeapon>& type) {
    type.Base<BuyableItem>();
    type.Field("SpineAttachmentName", &BuyableWeapon::SpineAttachmentName);
    type.Field("SpineWhooshAttachmentName", &BuyableWeapon::SpineWhooshAttachmentName);
    type.Field("HitboxCollider", &BuyableWeapon::HitboxCollider);
}

void BuyableAbility::Describe(Type<BuyableAbility>& type) {
    type.Base<BuyableItem>();
    type.Field("Projectile", &BuyableAbility::Projectile);
}

void ItemButton::Describe(Type<ItemButton>& type) {
    type.Field("Item", &ItemButton::Item);
}

}  // namespace tarvock
