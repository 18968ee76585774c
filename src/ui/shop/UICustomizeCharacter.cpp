/*
 * Fills three panels with the skin, weapon and ability that the game manager reports as equipped.
 * Initialize looks each item up by its type in the matching list and hands it to
 * RefreshSelectedItemPanel, which draws it or hides the panel.
 */
#include "ui/shop/UICustomizeCharacter.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace tarvock {
namespace {

// A list that is not there gives null, which ends up as a hidden panel. The result is a bare
// pointer that owns nothing, so it is used at once and not stored.
template <class Item>
const Item* Equipped(const std::vector<Asset<Item>>* items, std::string_view type) {
    return items ? FindItem(*items, GameManager::Me->GetItemEquipped(type)).get() : nullptr;
}

}  // namespace

void UICustomizeCharacter::Describe(Type<UICustomizeCharacter>& type) {
    type.Base<UIScreenBase>();
    type.Operation("Initialize", &UICustomizeCharacter::Initialize);
}

void UICustomizeCharacter::Initialize() {
    const GameManager& game = *GameManager::Me;
    const auto panel = [this](std::string_view name) { return GetChildObject(name); };
    RefreshSelectedItemPanel(panel("SelectedSkinPanel"),
                             Equipped(game.SkinList ? &game.SkinList->Skins : nullptr, "Skin"));
    RefreshSelectedItemPanel(panel("SelectedWeaponPanel"),
                             Equipped(game.WeaponList ? &game.WeaponList->Weapons : nullptr, "Weapon"));
    RefreshSelectedItemPanel(panel("SelectedAbilityPanel"),
                             Equipped(game.AbilityList ? &game.AbilityList->Abilities : nullptr, "Ability"));
}

void UICustomizeCharacter::RefreshSelectedItemPanel(SceneObject* panel, const BuyableItem* item) {
    if (!panel) return;
    // Set on both paths, so a panel hidden earlier comes back once there is an item.
    panel->SetActive(item != nullptr);
    if (!item) return;
    Utils::FindChildComponent<Image>(panel, "SelectedItemImage")->sprite =
        PictureOf(*item, GameManager::Me->IsPlayerMale());
    Utils::FindChildComponent<Label>(panel, "NameText")->text = item->DisplayName;
}

}  // namespace tarvock
