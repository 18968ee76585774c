/*
 * Fills the level screen for GameManager's current world and takes the player from a choice to
 * playing or skipping. Initialize numbers the children of "ButtonContainer" in order and wires
 * their buttons to ButtonChooseLevel, which stores the level and brings up the play button and,
 * where it is offered, the skip button. SkipLevel shows a rewarded advert whose result comes back
 * to AdWatchedToUnlockLevel; that unlocks the next level, saves and runs Initialize again. The
 * current world has to be set before Initialize, since the buttons keep the number they were given
 * then.
 */
#include <algorithm>

#include "core/C.h"
#include "core/GameManager.h"
#include "core/SettingsManager.h"
#include "core/Utils.h"
#include "core/save/SaveGameManager.h"
#include "engine/data/Type.h"
#include "engine/providers/Analytics.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "services/PlatformManager.h"
#include "ui/UIManager.h"
#include "ui/menu/UISelection.h"

namespace tarvock {
namespace {

using Difficulty = GameManager::GameDifficultyOptions;

// The button must have a Label of this name below it.
void SetText(SceneObject* button, std::string_view name, std::string text) {
    Utils::FindChildComponent<Label>(button, name)->text = std::move(text);
}

int PercentFound(int found, int total) {
    // Division rounds down, so 100 appears only when everything is found: 199 of 200 gives 99. A
    // count above the total is held at 100, and a level without chests gives 0 instead of dividing
    // by zero.
    return total <= 0 ? 0 : std::clamp(found * 100 / total, 0, 100);
}

// Casual ranks above Easy here. Hard and UltraHard both give three stars; InitializeButtonStars
// tells them apart by the sprite.
int FullStars(Difficulty won) {
    switch (won) {
        case Difficulty::Easy:
            return 1;
        case Difficulty::Casual:
            return 2;
        case Difficulty::Hard:
        case Difficulty::UltraHard:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

void UILevelSelection::Describe(Type<UILevelSelection>& type) {
    type.Base<UIScreenBase>();
    type.Field("starEmptySprite", &UILevelSelection::starEmptySprite);
    type.Field("starFullSprite", &UILevelSelection::starFullSprite);
    type.Field("starFullUltraHardSprite", &UILevelSelection::starFullUltraHardSprite);
    type.Field("SkipLevelButtonObject", &UILevelSelection::SkipLevelButtonObject);
    type.Field("PlayButtonObject", &UILevelSelection::PlayButtonObject);
    type.Operation("Initialize", &UILevelSelection::Initialize);
    type.Operation("ButtonChooseLevel", &UILevelSelection::ButtonChooseLevel);
    type.Operation("SkipLevel", &UILevelSelection::SkipLevel);
}

void UILevelSelection::Initialize() {
    const GameManager& game = *GameManager::Me;
    const int world = game.CurrentWorldNumber;
    // No level counts as chosen after a refresh, so playing and skipping stay hidden until
    // ButtonChooseLevel offers them.
    SetActiveIfPresent(SkipLevelButtonObject, false);
    SetActiveIfPresent(PlayButtonObject, false);
    SetActiveIfPresent(missingLevelWarning, false);
    const Ref<SceneObject> container = GetChildObject("ButtonContainer");
    if (!container) return LogError("Button container cannot be null");
    int level = 0;
    for (SceneObject* child : container->Children()) {
        // Levels count from 1, so the child at index 2 is level 3. Changing the order of the
        // children changes which level a button opens.
        const int levelNumber = ++level;
        const bool isUnlocked = game.IsLevelUnlocked(world, levelNumber);
        const Ref<Button> button = child->GetComponent<Button>();
        // UnlockAllLevels opens the button and takes away its lock, but leaves isUnlocked alone,
        // so the stars of such a level stay hidden.
        button->interactable = isUnlocked || SettingsManager::Me->UnlockAllLevels;
        SetText(child, "TreasureChestCount",
                fmt::format("{}/{}", game.GetNumTreasureChests(world, levelNumber), game.MaxTreasureChestsInThisLevel));
        const int percent = PercentFound(game.GetNumRegularChestsFound(world, levelNumber),
                                         game.GetNumRegularChestsTotal(world, levelNumber));
        SetText(child, "RegularChestCount", fmt::format("{}%", percent));
        InitializeButtonStars(Utils::FindChildObject(child, "StarContainer"), world, levelNumber, isUnlocked);
        SetActiveIfPresent(Utils::FindChildObject(child, "Lock"), !button->interactable);
        // Initialize runs again after a skip. Without this, one press would then choose the level
        // twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, world, levelNumber] { ButtonChooseLevel(world, levelNumber); });
    }
}

void UILevelSelection::InitializeButtonStars(SceneObject* starContainer, int worldNumber, int levelNumber,
                                             bool isLevelUnlocked) const {
    // The empty and the full sprite are both required; the one for UltraHard is optional.
    if (!starContainer || !starEmptySprite.picture || !starFullSprite.picture) return;
    const GameManager& game = *GameManager::Me;
    // The difficulty is read only when a win is recorded. Otherwise None stands for it, which
    // gives no full stars.
    const bool isWon = isLevelUnlocked && game.HasLevelWonDifficultySet(worldNumber, levelNumber);
    const Difficulty won = isWon ? game.GetLevelWonDifficulty(worldNumber, levelNumber) : Difficulty::None;
    // A win on UltraHard falls back to the ordinary full star when its own sprite has no picture.
    const Sprite& full =
        won == Difficulty::UltraHard && starFullUltraHardSprite.picture ? starFullUltraHardSprite : starFullSprite;
    const int fullStars = FullStars(won);
    int index = 0;
    for (SceneObject* star : starContainer->Children()) {
        star->SetActive(isLevelUnlocked);
        if (const auto image = star->GetComponent<Image>(); image && isLevelUnlocked) {
            // After a win on Casual fullStars is 2: the stars at index 0 and 1 are full and the
            // one at index 2 is empty.
            image->sprite = index < fullStars ? full : starEmptySprite;
        }
        ++index;
    }
}

void UILevelSelection::ButtonChooseLevel(int worldNumber, int levelNumber) {
    UIManager::Me->PlayButtonClickSound();
    GameManager& game = *GameManager::Me;
    const std::string levelName = GameManager::GetLevelName(worldNumber, levelNumber);
    // Leaving here keeps the level that was chosen before, as nothing has been stored yet.
    if (GameManager::IsLevelNotDesignedYet(worldNumber, levelNumber))
        return ShowLevelNotDesignedYet(levelNumber, levelName);
    game.SetWorldLevelNumberAndName(game.CurrentWorldNumber, levelNumber);
    SetActiveIfPresent(PlayButtonObject, true);
    // Choosing is half of it: the next press of the same key plays.
    Utils::SetUISelectedObject(PlayButtonObject);
    if (PlatformManager::Me->IsAdsAvailable()) ShowSkipButtonIfOffered(worldNumber, levelNumber);
}

void UILevelSelection::ShowLevelNotDesignedYet(int levelNumber, const std::string& levelName) const {
    LogError("Level not designed yet: {}.", levelName);
    const std::string text = fmt::format("LEVEL {} COMING SOON!", levelNumber);
    SetActiveIfPresent(missingLevelWarning, true);
    if (missingLevelWarning) {
        if (const auto label = Utils::FindChildComponent<Label>(missingLevelWarning, "Text")) label->text = text;
    }
    GameManager::ShowGlobalMessage(text);
}

void UILevelSelection::ShowSkipButtonIfOffered(int worldNumber, int levelNumber) const {
    const GameManager& game = *GameManager::Me;
    const auto next = game.GetNextLevelOfCurrentLevelAndWorld(levelNumber, worldNumber);
    // The next level may lie in another world, so its world must be within 1 to MAX_WORLDS and
    // must not be marked as the end. When it is already unlocked there is nothing to skip to, and
    // the button is hidden again.
    const bool isWithinWorlds = next.world >= 1 && next.world <= GameManager::MAX_WORLDS && !next.end;
    SetActiveIfPresent(SkipLevelButtonObject, !next.unlocked && isWithinWorlds &&
                                                  game.GameTestCode() < C::GAME_TEST_CODE_HIDE_SKIP_LEVEL_BUTTON);
}

void UILevelSelection::SkipLevel() {
    // Nothing is unlocked here; that waits for the result handed to the callback.
    PlatformManager::Me->ShowRewardedAd(
        {this, "AdWatchedToUnlockLevel", [this](AdShowResult result) { AdWatchedToUnlockLevel(result); }});
}

void UILevelSelection::AdWatchedToUnlockLevel(AdShowResult result) {
    if (result != AdShowResult::Finished) return;
    GameManager& game = *GameManager::Me;
    const auto advance = game.UnlockNextLevelAndWorld();
    // The skipped level counts as won on Easy, worth one star, but only if no win is recorded. An
    // earlier win on Hard keeps its three stars.
    if (!game.HasLevelWonDifficultySet(advance.currentWorld, advance.currentLevel)) {
        game.SetLevelWonDifficultyExplicit(advance.currentWorld, advance.currentLevel, Difficulty::Easy);
    }
    SaveGameManager::Me->Save(true);
    // Redraws the buttons with the new unlock and hides play and skip until the next choice.
    Initialize();
    GameManager::ShowGlobalMessage(fmt::format("Unlocked Level {} of World {}.", advance.nextLevel, advance.nextWorld));
    const std::string world = fmt::format("{}", advance.currentWorld);
    const std::string level = fmt::format("{}", advance.currentLevel);
    try {
        SendAnalyticsEvent("skipped-level", {{"World", world}, {"Level", level}});
        // The numbers are also put into the event's name: level 5 of world 2 sends
        // "skipped-level-2:5". The unlock is saved by now, so a failure here loses no more than
        // the events.
        SendAnalyticsEvent(fmt::format("skipped-level-{}:{}", world, level));
    } catch (const std::exception&) {
        // Analytics never stand in the player's way.
    }
}

}  // namespace tarvock
