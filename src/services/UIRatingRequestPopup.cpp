/*
 * Drives the popup that asks for a rating: its showing is noted on `PlatformManager`, and a yes is
 * noted on `GameManager`, saved, and followed by the rating page.
 */
#include "services/UIRatingRequestPopup.h"

#include "core/GameManager.h"
#include "core/save/SaveGameManager.h"
#include "engine/data/Type.h"
#include "services/PlatformManager.h"

namespace tarvock {

void UIRatingRequestPopup::Describe(Type<UIRatingRequestPopup>& type) {
    type.Base<UIScreenBase>();
    type.Operation("RateGame", &UIRatingRequestPopup::RateGame);
    type.Operation("ClosePopup", &UIRatingRequestPopup::ClosePopup);
}

void UIRatingRequestPopup::Initialize() {
    PlatformManager::Me->HasShownRatingPopup = true;
}

void UIRatingRequestPopup::RateGame() {
    GameManager::Me->SetHasClickedRateGameButtonFromCustomRatingPopup(true);
    // Saved before the page opens, because leaving for the store may suspend or end the game.
    SaveGameManager::Me->Save();
    PlatformManager::Me->OpenRatingPage();
    ClosePopup();
}

}  // namespace tarvock
