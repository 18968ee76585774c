#pragma once

#include "actors/loot/SpawnRandomObjects.h"
#include "core/items/BuyableItem.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/providers/Adverts.h"

namespace tarvock {

/// A crate's drop table: what bursts out of it when it breaks, and from where.
class CrateItemInfo final : public DataAsset, public LootBurst {
public:
    Vec2 Offset;

    CrateItemInfo();
    static void Describe(Type<CrateItemInfo>& type);
};

/// A wooden chest that bursts into splinters and loot when its health dies; the template binds that death to
/// `OnCrateDestroyed`. The level counts it among its chests when it first appears, and as found when it breaks.
class CrateBase : public Component {
public:
    Vec2 woodXRange{-150, 150};
    Vec2 woodYRange{250, 300};
    Asset<tarvock::CrateItemInfo> CrateItemInfo;

    static void Describe(Type<CrateBase>& type);

    virtual void IncrementChestInitialCount();
    virtual void IncrementChestFoundCount();
    virtual void OnCrateDestroyed();
    virtual void SpawnAllItems();

    void SpawnWoodFragments(int min, int max) const;
    void SpawnCrateItems(const tarvock::CrateItemInfo* crateItemInfo) const;
    static void SpawnCallback(SceneObject* object, Vec2 xRange, Vec2 yRange) {
        LootBurst::SpawnCallback(object, xRange, yRange);
    }

protected:
    /// A broken crate is gone at once, and removed a little later.
    void Remove();

private:
    void OnEnable() override;

    bool incrementChestCountEventSent = false;
};

/// A secret chest: it counts only when found.
class CrateTreasure final : public CrateBase {
public:
    static void Describe(Type<CrateTreasure>& type) { type.Base<CrateBase>(); }
    void IncrementChestInitialCount() override {}
    void IncrementChestFoundCount() override;
};

/// A plain crate, which counts for nothing.
class CrateBreakable final : public CrateBase {
public:
    static void Describe(Type<CrateBreakable>& type) { type.Base<CrateBase>(); }
    void IncrementChestInitialCount() override {}
    void IncrementChestFoundCount() override {}
};

/// A crate that gives more after a rewarded advert. Where there are no adverts, an ordinary crate stands in its place.
class CrateAd final : public CrateBase {
public:
    Asset<tarvock::CrateItemInfo> Apples;
    Asset<tarvock::CrateItemInfo> Hearts;
    Asset<Template> RegularCrateTemplate;

    static void Describe(Type<CrateAd>& type);

    void IncrementChestInitialCount() override {}
    void IncrementChestFoundCount() override {}
    void OnCrateDestroyed() override;
    void SpawnAllItems() override;
    void ShowRewardedAd();
    void AdCallback(AdShowResult result);

private:
    void OnStart() override;

    Ref<SceneObject> spriteHolder;
    Ref<SceneObject> infoUI;
    Ref<Collider> thisCollider;
};

/// A crate bound to an item of the shop. Without one it is not there.
class ItemCrate final : public Component {
public:
    Asset<tarvock::BuyableItem> BuyableItem;

    static void Describe(Type<ItemCrate>& type);

    void OnDeath() {}

private:
    void OnStart() override;
};

}  // namespace tarvock
