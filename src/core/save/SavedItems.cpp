/*
 * Turns questions and changes about shop items and rewards into reads and writes of save keys. The
 * object holds no state: a setter changes the save's values in memory, and they reach the disk
 * when the save file is next written. Most setters also send an analytics event.
 */
#include "core/save/SavedItems.h"

#include "core/save/SaveKeys.h"
#include "engine/providers/Analytics.h"

namespace tarvock {
namespace {

void Report(std::string_view deed, std::string_view itemId) {
    // An empty id is still reported, for example as "equipItem-NullItemId".
    SendAnalyticsEvent(fmt::format("{}-{}", deed, itemId.empty() ? "NullItemId" : itemId));
}

}  // namespace

using keys::Read;
using keys::Write;

bool SavedItems::IsItemDefault(std::string_view itemId) const {
    // Compares ids alone, whatever the type of the item.
    return std::ranges::count(kStartingItems, itemId, &StartingItem::id) > 0;
}

bool SavedItems::IsItemBought(std::string_view itemId) const {
    // Starting items get no special treatment: they too read as not bought until `BuyItem` has
    // been called for them.
    return Read<bool>(keys::Bought(itemId));
}

void SavedItems::BuyItem(std::string_view itemId) {
    Write(keys::Bought(itemId), true);
    // Leaves the starting items out of the purchase events, though they are written like the rest.
    if (!IsItemDefault(itemId)) Report("itemBought", itemId);
}

bool SavedItems::IsItemUnlocked(std::string_view itemId) const {
    return Read<bool>(keys::Unlocked(itemId));
}

void SavedItems::UnlockItem(std::string_view itemId) {
    // Separate from buying: neither flag sets or implies the other.
    Write(keys::Unlocked(itemId), true);
    if (!IsItemDefault(itemId)) Report("itemUnlocked", itemId);
}

std::string SavedItems::GetItemEquipped(std::string_view itemType) const {
    return Read<std::string>(keys::Equipped(itemType));
}

bool SavedItems::IsItemEquipped(std::string_view itemType, std::string_view itemId) const {
    // With nothing equipped, an empty `itemId` matches.
    return GetItemEquipped(itemType) == itemId;
}

void SavedItems::SetItemEquipped(std::string_view itemType, std::string_view itemId) {
    // There is one key per type, so this replaces the item equipped before. The view is copied
    // into a string because that is the type `GetItemEquipped` reads.
    Write(keys::Equipped(itemType), std::string(itemId));
    Report("equipItem", itemId);
}

bool SavedItems::HasGotCoinsForRatingGame() const {
    return Read<bool>(keys::kRatedForCoins);
}

void SavedItems::SetRatedGameForCoins() {
    // Only records that the reward was taken; the coins are not added here.
    Write(keys::kRatedForCoins, true);
    SendAnalyticsEvent("ratedGameForCoins");
}

bool SavedItems::HasGotCoinsForTwitter() const {
    return Read<bool>(keys::kTwitterForCoins);
}

void SavedItems::SetSubscribedToTwitterForCoins() {
    Write(keys::kTwitterForCoins, true);
    SendAnalyticsEvent("SubscribedTwitterForCoins");
}

bool SavedItems::HasGotCoinsForYoutube() const {
    return Read<bool>(keys::kYoutubeForCoins);
}

void SavedItems::SetSubscribedToYoutubeForCoins() {
    Write(keys::kYoutubeForCoins, true);
    SendAnalyticsEvent("SubscribedYTForCoins");
}

bool SavedItems::HasGotCoinsForInstagram() const {
    return Read<bool>(keys::kInstagramForCoins);
}

void SavedItems::SetSubscribedToInstagramForCoins() {
    Write(keys::kInstagramForCoins, true);
    SendAnalyticsEvent("SubscribedInstaForCoins");
}

Ticks SavedItems::NextShopWatchAdAvailableTime() const {
    // Zero until a time has been set.
    return Read<Ticks>(keys::kShopWatchAdTime);
}

void SavedItems::SetNextShopWatchAdAvailableTime(Ticks value) {
    Write(keys::kShopWatchAdTime, value);
}

}  // namespace tarvock
