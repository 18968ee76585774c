/*
 * Breaks crates open and throws out what they hold. A regular crate goes through sound and smoke,
 * the found count, splinters, loot and removal in one call. CrateAd instead hides its parts and
 * waits for an ad's result before it gives loot and is removed; where ads are not available it
 * gives way to a regular crate at its start. ItemCrate stands apart and merely checks that it has
 * an item to offer.
 */
#include "world/crates/Crates.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/base/Strings.h"
#include "engine/data/Template.h"
#include "engine/data/Type.h"
#include "services/PlatformManager.h"

namespace tarvock {
namespace {

constexpr Vec2 kSmokeOffset{0, 16};
constexpr Vec2 kSplinterOffset{0, 8};
constexpr int kMostSplinters = 20;
// Time between switching the crate off and destroying it.
constexpr float kSecondsBeforeRemoval = 2;

void BreakOpen(const SceneObject& crate) {
    GameManager::Me->PlaySound("BreakWood");
    Utils::PlayVFX("Particles/Explosion_Smoke_Crate", crate.Position() + kSmokeOffset);
}

}  // namespace

CrateItemInfo::CrateItemInfo() {
    // Overrides the starting values of these members, so that force and counts are zero until the
    // described fields set them.
    force2DXRange = force2DYRange = {};
    NumObjectsMin = NumObjectsMax = 0;
}

void CrateItemInfo::Describe(Type<CrateItemInfo>& type) {
    type.Field("Templates", &CrateItemInfo::templates);
    type.Field("Probabilities", &CrateItemInfo::probabilities);
    type.Field("Offset", &CrateItemInfo::Offset);
    type.Field("Force2DXRange", &CrateItemInfo::force2DXRange);
    type.Field("Force2DYRange", &CrateItemInfo::force2DYRange);
    type.Field("NumObjectsMin", &CrateItemInfo::NumObjectsMin);
    type.Field("NumObjectsMax", &CrateItemInfo::NumObjectsMax);
    type.Check(&CrateItemInfo::Problem);
}

void CrateBase::Describe(Type<CrateBase>& type) {
    type.Field("woodXRange", &CrateBase::woodXRange);
    type.Field("woodYRange", &CrateBase::woodYRange);
    type.Field("CrateItemInfo", &CrateBase::CrateItemInfo);
    type.Operation("OnCrateDestroyed", &CrateBase::OnCrateDestroyed);
    type.Operation("SpawnAllItems", &CrateBase::SpawnAllItems);
}

void CrateBase::OnEnable() {
    // Enabling can happen repeatedly, but the crate may enter the level's total just once. The
    // exchange returns the old flag and sets it in the same step.
    if (std::exchange(incrementChestCountEventSent, true)) return;
    IncrementChestInitialCount();
}

void CrateBase::IncrementChestInitialCount() {
    GameManager::Me->IncrementRegularChestInitialCount();
}

void CrateBase::IncrementChestFoundCount() {
    GameManager::Me->IncrementRegularChestFoundCount();
}

void CrateTreasure::IncrementChestFoundCount() {
    // Treasure crates are counted as found apart from the regular ones.
    GameManager::Me->IncrementTreasureChestFoundCount();
}

// The loot is spawned from the crate's position before Remove switches the object off.
void CrateBase::OnCrateDestroyed() {
    BreakOpen(Owner());
    IncrementChestFoundCount();
    SpawnWoodFragments(4, 6);
    SpawnAllItems();
    Remove();
}

void CrateBase::SpawnAllItems() {
    SpawnCrateItems(CrateItemInfo.get());
}

void CrateBase::SpawnWoodFragments(int min, int max) const {
    LootBurst splinters;
    splinters.templates = {"Items/WoodFragmentPhysics"};
    splinters.probabilities = {1};
    splinters.force2DXRange = woodXRange;
    splinters.force2DYRange = woodYRange;
    splinters.NumObjectsMin = min;
    splinters.NumObjectsMax = max;
    // The calls here ask for 4 to 6 or 6 to 9 splinters, well under this limit.
    splinters.countLimit = kMostSplinters;
    splinters.SpawnObjectsAt(Owner().Position() + kSplinterOffset);
}

// The type is written with its namespace because the member CrateItemInfo hides the class name in
// here. A crate without a table drops nothing.
void CrateBase::SpawnCrateItems(const tarvock::CrateItemInfo* crateItemInfo) const {
    if (crateItemInfo) crateItemInfo->SpawnObjectsAt(Owner().Position() + crateItemInfo->Offset);
}

void CrateBase::Remove() {
    Owner().SetActive(false);
    Owner().DestroyAfter(kSecondsBeforeRemoval);
}

void CrateAd::Describe(Type<CrateAd>& type) {
    type.Base<CrateBase>();
    type.Field("Apples", &CrateAd::Apples);
    type.Field("Hearts", &CrateAd::Hearts);
    type.Field("RegularCrateTemplate", &CrateAd::RegularCrateTemplate);
    type.Operation("ShowRewardedAd", &CrateAd::ShowRewardedAd);
}

// Decides once whether this crate can stay. The parts that OnCrateDestroyed hides are looked up
// just when ads are available.
void CrateAd::OnStart() {
    if (PlatformManager::Me && PlatformManager::Me->IsAdsAvailable()) {
        spriteHolder = Utils::FindChildObject(&Owner(), "SpriteHolder");
        infoUI = Utils::FindChildObject(&Owner(), "InfoUI");
        thisCollider = GetComponent<Collider>();
        return;
    }
    if (RegularCrateTemplate) {
        const Ref<SceneObject> level = GameManager::Me->CurrentLevel();
        // Placed under the level rather than under this crate, which is switched off next and
        // would take a child with it.
        RegularCrateTemplate->Instantiate({.position = Owner().Position(), .parent = level});
    }
    Owner().SetActive(false);
}

// Hides the parts one by one instead of switching off the object, as the crate has to last until
// the ad's result arrives. With the collider off, it can no longer be touched meanwhile.
void CrateAd::OnCrateDestroyed() {
    BreakOpen(Owner());
    if (spriteHolder) spriteHolder->SetActive(false);
    if (infoUI) infoUI->SetActive(false);
    if (thisCollider) thisCollider->SetEnabled(false);
    SpawnWoodFragments(6, 9);
    ShowRewardedAd();
}

void CrateAd::SpawnAllItems() {
    // Gives the usual table plus apples and hearts; a table that is not set is skipped.
    for (const auto* table : {CrateItemInfo.get(), Apples.get(), Hearts.get()}) SpawnCrateItems(table);
}

void CrateAd::ShowRewardedAd() {
    if (!PlatformManager::Me) return AdCallback(AdShowResult::Failed);
    // In this case the player gets the loot straight away, without an ad or its callback.
    if (PlatformManager::Me->SkipsRewardedAdInTutorial()) {
        SpawnAllItems();
        return Remove();
    }
    PlatformManager::Me->ShowRewardedAd(
        {this, "AdWatchedForCrate", [this](AdShowResult result) { AdCallback(result); }});
}

void CrateAd::AdCallback(AdShowResult result) {
    if (result == AdShowResult::Finished) {
        SpawnAllItems();
    } else {
        GameManager::ShowGlobalMessage("No Ads Available.");
    }
    // The crate goes whatever the result, so an ad that fails costs the player the loot.
    Remove();
}

void ItemCrate::Describe(Type<ItemCrate>& type) {
    type.Field("BuyableItem", &ItemCrate::BuyableItem);
    type.Operation("OnDeath", &ItemCrate::OnDeath);
}

void ItemCrate::OnStart() {
    // An item without an id counts as no item. The null check has to come first, as the id is read
    // through the reference.
    if (!BuyableItem || IsBlank(BuyableItem->ItemId)) Owner().Destroy();
}

}  // namespace tarvock
