#pragma once

#include "engine/base/Math.h"
#include "engine/data/Resources.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace tarvock {

struct Graph;
class Template;

/// A fraction as a percentage with at most two decimals: 0.125 is "12.5%".
std::string FormatPercent(float fraction);

/// Something the player can own and equip. Whether it is owned is in the save, under its id.
class BuyableItem : public DataAsset {
public:
    std::string ItemId;
    std::string DisplayName;
    std::string Description;
    tarvock::Sprite Sprite;
    tarvock::Sprite Sprite_Female;
    bool ShowStats = true;
    bool ShowGeneratedDescription = false;
    std::string BonusDescription;
    int Range = 3;

    // The price, and what a locked item waits for; a condition of 0 does not count.
    int Cost = 1;
    int CostInPaidEdition = 0;
    bool IsLockedInitially = false;
    int LockedItemWorld = 0;
    int LockedItemLevel = 0;
    int NumWeaponsToHaveToUnlock = 0;
    int NumAbilitiesToBuyToUnlock = 0;

    // What a weapon or an ability does.
    Asset<Graph> Script;
    Asset<Template> PrimaryObject;
    Vec2 PrimaryObjectOffset;
    int ZezizCostPerUse = 0;
    int BaseDamage = 1;
    float CritPercent = 0.1f;
    float CritMultiplier = 2;

    // What it adds to its wearer. Chances and multipliers are fractions: 0.25 is a quarter more.
    int ExtraHealth = 0;
    float CoinMultipler = 0;
    int WeaponExtraDamage = 0;
    float AbilityCritPercentIncrease = 0;
    float WeaponCritPercentIncrease = 0;
    float InvincibilityDurationAdditional = 0;
    float MovementSpeedMultiplier = 0;
    int NumExtraJumpsInAir = 0;
    bool AllowsClingingToWall = false;
    bool IsInvincibleWhileDashing = false;
    float DashDurationAdditional = 0;

    // A skin's own ability, which may go off with the equipped one, and its pet.
    Asset<Graph> BonusAbilityScript;
    float BonusSkinAbilityActivationChance = 0;
    Asset<Template> BonusAbilityObject;
    std::string PetName;
    std::string PetTitle = "Pet";
    tarvock::Sprite PetSprite;
    Asset<Template> PetObject;

    static void Describe(Type<BuyableItem>& type);

    /// "Skin", "Weapon" or "Ability".
    virtual std::string GetItemType() const = 0;
    /// The price in this edition.
    int GetCost() const;
    /// One line for each bonus that it gives.
    std::string GetGeneratedDescription() const;
};

/// A suit of armour.
class BuyableSkin final : public BuyableItem {
public:
    std::string SkinName;

    static void Describe(Type<BuyableSkin>& type);

    std::string GetItemType() const override { return "Skin"; }
    std::string GetSkinName(bool isMale) const { return isMale ? SkinName : SkinName + "_Girl"; }
    tarvock::Sprite GetSkinSprite(bool isMale) const { return isMale ? Sprite : Sprite_Female; }
};

/// What the hero strikes with.
class BuyableWeapon final : public BuyableItem {
public:
    /// The skeleton's attachments for the weapon and for the trail of its swing.
    std::string SpineAttachmentName;
    std::string SpineWhooshAttachmentName;
    /// The corners of the melee hit box.
    std::vector<Vec2> HitboxCollider;

    static void Describe(Type<BuyableWeapon>& type);

    std::string GetItemType() const override { return "Weapon"; }
};

/// What the hero spends apples on.
class BuyableAbility final : public BuyableItem {
public:
    Asset<Template> Projectile;

    static void Describe(Type<BuyableAbility>& type);

    std::string GetItemType() const override { return "Ability"; }
};

/// What the item looks like on the hero or the heroine: only a skin has a picture for each.
Sprite PictureOf(const BuyableItem& item, bool isMale);

/// An entry of the shop's lists.
class ItemButton final : public Component {
public:
    Asset<BuyableItem> Item;

    static void Describe(Type<ItemButton>& type);
};

}  // namespace tarvock
