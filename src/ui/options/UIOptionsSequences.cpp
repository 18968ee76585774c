/*
 * Matches the order in which option buttons are pressed against six fixed sequences, and sets a
 * switch or runs an action when one is completed. CheckDebugCommands feeds a press to all six, and
 * each keeps its own position through Advance, so one failing does not disturb the rest. Three
 * also act at their fifth press; the others go through CheckSequenceForCheats and act only at
 * their last.
 */
#include "core/GameManager.h"
#include "core/SettingsManager.h"
#include "services/GoogleAdMobManager.h"
#include "services/PlatformManager.h"
#include "ui/options/UIOptions.h"

// The hidden tap sequences of the options, for developers and testers on a device. The buttons are numbered: music
// volume 0, effects volume 1, privacy 2, cloud save 3, cloud restore 4.

namespace tarvock {
namespace {

/// Where the two longer sequences turn their first switch on.
constexpr std::size_t kHalfway = 5;

SettingsManager& Settings() {
    return *SettingsManager::Me;
}

}  // namespace

UIOptions::UIOptions()
    : loadLockedLevelsSequence{{4, 2, 3, 4, 2, 3, 1}},
      godModeSequence{{2, 4, 4, 3, 2, 2, 1}},
      unlockAllItemsSequence{{3, 3, 2, 4, 0, 4, 3}},
      useOnlyEngineAdsSequence{{0, 2, 1, 2, 0, 4, 0}},
      enableGoogleAdsTestModeSequence{{2, 0, 2, 1, 4, 2, 2, 3}},
      resetAndroidNativePopupShownSequence{{1, 2, 2, 0, 4, 3, 3}} {}

// A wrong press sends the sequence back to 0 and is not tried again as a first press: with 4, 2, 3
// expected, pressing 4, 4, 2 leaves the index at 0. A finished sequence stays at its end and
// returns 0 from then on, so it completes once in the life of this object.
std::size_t UIOptions::Advance(int buttonIndex, TapSequence& sequence) {
    if (sequence.index >= sequence.presses.size()) return 0;
    sequence.index = sequence.presses[sequence.index] == buttonIndex ? sequence.index + 1 : 0;
    return sequence.index;
}

void UIOptions::CheckDebugCommands(int buttonIndex) {
    switch (Advance(buttonIndex, loadLockedLevelsSequence)) {
        case kHalfway:
            Settings().DebugMessagesOn = true;
            SetTitle("Debug Messages Enabled");
            break;
        // Seven is the full length of this list and of the next two, so the case has to follow a
        // change to them.
        case 7:
            Settings().UnlockAllLevels = true;
            Settings().DebugMessagesOn = false;
            SetTitle("Load Locked Levels");
            break;
        default:
            break;
    }
    switch (Advance(buttonIndex, godModeSequence)) {
        case kHalfway:
            Settings().ShowLevelComingSoonMessage = true;
            SetTitle("Shows Coming Soon Message.");
            break;
        case 7:
            Settings().GodMode = true;
            SetTitle("God Mode");
            break;
        default:
            break;
    }
    switch (Advance(buttonIndex, unlockAllItemsSequence)) {
        case kHalfway:
            Settings().UnlockAllItems = true;
            SetTitle("Unlock All Items");
            break;
        case 7:
            GameManager::Me->SetNumCoins(0);
            SetTitle("Reset coins");
            break;
        default:
            break;
    }
    CheckSequenceForCheats(
        buttonIndex, useOnlyEngineAdsSequence, [] { PlatformManager::Me->UseGoogleAds = false; }, "Engine Ads Only");
    CheckSequenceForCheats(
        buttonIndex, enableGoogleAdsTestModeSequence, [] { GoogleAdMobManager::Me->ToggleTestMode(); },
        "Google Ads Test");
    CheckSequenceForCheats(
        buttonIndex, resetAndroidNativePopupShownSequence,
        [] { GameManager::Me->SetHasShownAndroidNativeRatingPopup(false); }, "Native Rating");
}

void UIOptions::CheckSequenceForCheats(int buttonIndex, TapSequence& cheatSequence, void (*action)(),
                                       std::string_view title) {
    // An empty list has to stop here: Advance would return 0, which is not below a size of 0, and
    // the action would run on every press.
    if (cheatSequence.presses.empty() || cheatSequence.index >= cheatSequence.presses.size()) return;
    if (Advance(buttonIndex, cheatSequence) < cheatSequence.presses.size()) return;
    action();
    if (!title.empty()) SetTitle(title);
}

void UIOptions::SetTitle(std::string_view title) const {
    if (titleText) titleText->text = title;
}

}  // namespace tarvock
