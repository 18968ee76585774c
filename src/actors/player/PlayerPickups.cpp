/*
 * Turns a touched object into a gain for the player: its tag picks the branch, and a collected
 * object leaves with an effect and a sound. Coins and zeziz raise both the player's own count and
 * the level's tally, after which the HUD text is rewritten from those numbers. Named items are
 * kept as a list of ids, while a carried object is only hidden and stays referenced until it is
 * dropped.
 */
#include "actors/health/HealthBase.h"
#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/graphics/SpriteRenderer.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

constexpr Vec2 kTextOffset{0, 8};

void PlayFxAndDestroy(SceneObject& pickup, const std::string& sound) {
    Utils::PlayVFX("Particles/Explosion_Coin", pickup.Position());
    GameManager::Me->PlaySound(sound, false);
    Utils::ReturnToPoolOrDestroyObject(&pickup, false, 0, true);
}

}  // namespace

void Player::OnTriggerEnter(Collider& other) {
    SceneObject& pickup = other.Owner();
    if (pickup.tag == "Coin") {
        if (UIGameHUD::Me) UIGameHUD::Me->ShowCoinText(1, pickup.Position() + kTextOffset);
        PickedCoin(1);
        PlayFxAndDestroy(pickup, "Coin");
    } else if (pickup.tag == "Zeziz") {
        if (UIGameHUD::Me) UIGameHUD::Me->ShowZezizText(1, pickup.Position() + kTextOffset);
        PickedZeziz(1);
        PlayFxAndDestroy(pickup, "Zeziz");
    } else if (pickup.tag == "Heart") {
        PickHeart(pickup);
    } else if (pickup.tag == "QuestItem") {
        PlayFxAndDestroy(pickup, "Coin");
    }
}

void Player::PickHeart(SceneObject& heart) {
    // At full health the heart is not used up, so it stays in the level for a later touch.
    if (healthBase->health >= healthBase->maxHealth)
        return GameManager::Me->ShowGlobalMessage("Already at full health!");
    healthBase->TakeHeal(1);
    Utils::PlayVFX("Particles/Heal_Hearts", heart.Position());
    PlayFxAndDestroy(heart, "Heart");
}

void Player::PickedZeziz(int amount) {
    if (amount <= 0 || !GameManager::Me->IsLevelStarted()) return;
    // Only the carried count is capped; the level's tally takes the whole amount. With 9 held and
    // a maximum of 10, an amount of 3 leaves NumApples at 10 but adds 3 to ApplesCollectedInLevel.
    NumApples = std::min(NumApples + amount, GameManager::Me->MaxApples);
    GameManager::Me->ApplesCollectedInLevel += amount;
    UpdateZezizText();
}

void Player::PickedCoin(int amount) {
    if (amount <= 0 || !GameManager::Me->IsLevelStarted()) return;
    NumCoins += amount;
    GameManager::Me->CoinsCollectedInLevel += amount;
    UpdateCoinText();
}

void Player::DecrementApples(int amount) {
    if (amount <= 0) return;
    NumApples = std::max(NumApples - amount, 0);
    if (IsPlayer()) UpdateZezizText();
}

void Player::UpdateZezizText() const {
    if (!UIGameHUD::Me || !UIGameHUD::Me->ZezizCountText)
        return LogWarning("UIGameHUD is null. Cannot update apple text");
    UIGameHUD::Me->ZezizCountText->text = fmt::format("{}/{}", NumApples, GameManager::Me->MaxApples);
}

void Player::UpdateCoinText() const {
    if (!UIGameHUD::Me || !UIGameHUD::Me->CoinCountText)
        return LogWarning("UIGameHUD is null. Cannot update coin text");
    // The text shows the level's tally and not NumCoins, so both must be raised before this is
    // called.
    UIGameHUD::Me->CoinCountText->text = std::to_string(GameManager::Me->CoinsCollectedInLevel);
}

void Player::PickItem(const std::string& itemId, Ref<SceneObject> item) {
    if (itemId.empty() || !item) return LogError("Picked item is invalid.");
    itemsPicked.push_back(itemId);
    const Ref<SpriteRenderer> picture = item->GetComponentInChildren<SpriteRenderer>();
    if (UIGameHUD::Me) UIGameHUD::Me->ShowHidePickedItem(true, itemId, picture ? picture->ShownSprite() : Sprite{});
}

bool Player::HasItem(const std::string& itemId) const {
    return std::ranges::count(itemsPicked, itemId) > 0;
}

void Player::UseItem(const std::string& itemId) {
    const auto held = std::ranges::find(itemsPicked, itemId);
    if (held == itemsPicked.end()) return;
    // PickItem does not look for duplicates, so an id can be listed twice. One entry goes per use,
    // and HasItem stays true while another is left.
    itemsPicked.erase(held);
    if (UIGameHUD::Me) UIGameHUD::Me->ShowHidePickedItem(false, itemId, {});
}

bool Player::TryPickUpOrDrop() {
    if (CanPickupItem()) {
        // The exchange empties CollidedItem as the item is taken, so the same object is not left
        // on offer while it is carried.
        PickedItem = std::exchange(CollidedItem, nullptr);
        PickedItem->SetActive(false);
        return true;
    }
    if (!CanDropItem()) return false;
    // The item is moved while still hidden, so it reappears at the player's position and not where
    // it was picked up.
    PickedItem->SetPosition(Owner().Position());
    std::exchange(PickedItem, nullptr)->SetActive(true);
    return true;
}

}  // namespace tarvock
