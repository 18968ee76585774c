/*
 * Runs three choice screens, for the game mode, the hero's look and the difficulty, and writes
 * what the player picks to GameManager, which holds the result. The mode and difficulty screens
 * hand their toggles to WireToggle, so a press there does nothing until Initialize has run. From
 * then on a toggle that turns on calls a static handler, which changes GameManager, and the click
 * sound follows. The look screen has plain click handlers instead, and both lead to
 * SelectZavivuvOrRovov, as does its Initialize.
 */
#include "ui/menu/UIChoices.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "core/save/SaveGameManager.h"
#include "engine/data/Type.h"
#include "services/GameServicesManager.h"
#include "ui/UIManager.h"

namespace tarvock {
namespace {

using Difficulty = GameManager::GameDifficultyOptions;

/// A toggle below the screen's "Tab", which calls `onTurnedOn` with a click whenever it turns on.
Ref<Toggle> WireToggle(SceneObject& screen, std::string_view name, void (*onTurnedOn)()) {
    const Ref<Toggle> toggle = Utils::FindChildComponent<Toggle>(Utils::FindChildObject(&screen, "Tab"), name);
    if (!toggle) return nullptr;
    // Initialize can run again on the same toggle. Without this a second run would leave two
    // listeners, and one press would call onTurnedOn and play the sound twice.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener([toggle, onTurnedOn] {
        // A change to off ends here. Otherwise turning Easy off would choose Easy again.
        if (!toggle->IsOn()) return;
        onTurnedOn();
        UIManager::Me->PlayButtonClickSound();
    });
    return toggle;
}

void SetDifficulty(Difficulty difficulty) {
    GameManager::Me->SetGameDifficulty(difficulty);
}

}  // namespace

// The names are plain strings, so a renamed member keeps its old registered name until the string
// is changed too.
void UIChooseGameMode::Describe(Type<UIChooseGameMode>& type) {
    type.Base<UIScreenBase>();
    type.Field("EndlessModeHighScoreText", &UIChooseGameMode::EndlessModeHighScoreText);
    type.Operation("Initialize", &UIChooseGameMode::Initialize);
    type.Operation("OnEndlessModeAchievementsButtonClicked", &UIChooseGameMode::OnEndlessModeAchievementsButtonClicked);
}

void UIChooseGameMode::Initialize() {
    storyMode = WireToggle(Owner(), "StoryMode", &OnSelectStoryMode);
    endlessMode = WireToggle(Owner(), "EndlessMode", &OnSelectEndlessMode);
    if (endlessMode) {
        // The leaderboard button is looked up below the endless toggle, not below the screen, so
        // it is skipped when that toggle is missing.
        const auto leaderboard = Utils::FindChildObject(&endlessMode->Owner(), "EndlessModeAchievementsButton");
        if (leaderboard) leaderboard->SetActive(Utils::IsMobileDevice());
    }
    if (EndlessModeHighScoreText) {
        EndlessModeHighScoreText->text = fmt::format("High Score: {}", GameManager::Me->EndlessModeHighScore());
    }
    // Done on opening, before a mode is picked; OnSelectEndlessMode makes the same call again when
    // the run is chosen.
    Utils::SetNextRandomLevelForEndlessMode(0);
}

void UIChooseGameMode::OnSelectStoryMode() {
    GameManager::Me->GameMode.SetGameMode(GameMode::GameModes::Story);
}

void UIChooseGameMode::OnSelectEndlessMode() {
    GameManager::Me->GameMode.SetGameMode(GameMode::GameModes::EndlessMode);
    // This replaces the difficulty that UIDifficultySelection stores, as both write the same value
    // in GameManager.
    SetDifficulty(Difficulty::Hard);
    Utils::SetNextRandomLevelForEndlessMode(0);
}

void UIChooseGameMode::OnEndlessModeAchievementsButtonClicked() const {
    GameServicesManager::Me->ShowEndlessModeLeaderboard();
}

void UIChooseMaleOrFemale::Describe(Type<UIChooseMaleOrFemale>& type) {
    type.Base<UIScreenBase>();
    type.Field("selectedButtonImage", &UIChooseMaleOrFemale::selectedButtonImage);
    type.Field("unselectedButtonImage", &UIChooseMaleOrFemale::unselectedButtonImage);
    type.Field("ZavivuvButtonImage", &UIChooseMaleOrFemale::ZavivuvButtonImage);
    type.Field("RovovButtonImage", &UIChooseMaleOrFemale::RovovButtonImage);
    type.Field("ZavivuvSprite", &UIChooseMaleOrFemale::ZavivuvSprite);
    type.Field("RovovSprite", &UIChooseMaleOrFemale::RovovSprite);
    type.Operation("Initialize", &UIChooseMaleOrFemale::Initialize);
    type.Operation("SelectZavivuvOrRovov", &UIChooseMaleOrFemale::SelectZavivuvOrRovov);
    type.Operation("OnZavivuvClicked", &UIChooseMaleOrFemale::OnZavivuvClicked);
    type.Operation("OnRovovClicked", &UIChooseMaleOrFemale::OnRovovClicked);
}

void UIChooseMaleOrFemale::Initialize() {
    const GameManager& game = *GameManager::Me;
    // One equipped skin serves both portraits. Without a skin list, or when the equipped item is
    // not in it, the portraits keep the sprites they have.
    const auto skin =
        game.SkinList ? FindItem(game.SkinList->Skins, game.GetItemEquipped(SavedItems::kStartingSkin.type)) : nullptr;
    if (skin) {
        if (ZavivuvSprite) ZavivuvSprite->sprite = skin->GetSkinSprite(true);
        if (RovovSprite) RovovSprite->sprite = skin->GetSkinSprite(false);
    }
    // The stored choice takes the same path as a click, which sets both button images. It also
    // stores the same value again and saves.
    SelectZavivuvOrRovov(game.IsPlayerMale());
}

void UIChooseMaleOrFemale::SelectZavivuvOrRovov(bool isZavivuv) {
    GameManager::Me->SetPlayerMale(isZavivuv);
    if (SaveGameManager::Me) SaveGameManager::Me->Save();
    // The two images always get opposite sprites: for true, Zavivuv's is the selected one and
    // Rovov's the unselected one.
    if (ZavivuvButtonImage) ZavivuvButtonImage->sprite = isZavivuv ? selectedButtonImage : unselectedButtonImage;
    if (RovovButtonImage) RovovButtonImage->sprite = isZavivuv ? unselectedButtonImage : selectedButtonImage;
}

void UIChooseMaleOrFemale::OnZavivuvClicked() {
    SelectZavivuvOrRovov(true);
    // The sound is played here and not in SelectZavivuvOrRovov, so that opening the screen stays
    // silent.
    UIManager::Me->PlayButtonClickSound();
}

void UIChooseMaleOrFemale::OnRovovClicked() {
    SelectZavivuvOrRovov(false);
    UIManager::Me->PlayButtonClickSound();
}

void UIDifficultySelection::Describe(Type<UIDifficultySelection>& type) {
    type.Base<UIScreenBase>();
    type.Operation("Initialize", &UIDifficultySelection::Initialize);
}

void UIDifficultySelection::Initialize() {
    const Ref<Toggle> casual = WireToggle(Owner(), "CasualDifficulty", &OnSelectCasualDifficulty);
    const Ref<Toggle> hard = WireToggle(Owner(), "HardDifficulty", &OnSelectHardDifficulty);
    const Ref<Toggle> ultraHard = WireToggle(Owner(), "UltraHardDifficulty", &OnSelectUltraHardDifficulty);
    const Ref<Toggle> easy = WireToggle(Owner(), "EasyDifficulty", &OnSelectEasyDifficulty);
    // UltraHard has no case of its own: it falls to the default, together with any value that is
    // none of the other three.
    const auto stored = [&] {
        switch (GameManager::Me->GameDifficulty()) {
            case Difficulty::Casual:
                return casual;
            case Difficulty::Easy:
                return easy;
            case Difficulty::Hard:
                return hard;
            default:
                return ultraHard;
        }
    }();
    // The listeners are in place by now, so a change that SetOn reports is handled like a press:
    // the same difficulty is stored again and the click is heard.
    if (stored) stored->SetOn(true);
}

void UIDifficultySelection::OnSelectCasualDifficulty() {
    SetDifficulty(Difficulty::Casual);
}

void UIDifficultySelection::OnSelectHardDifficulty() {
    SetDifficulty(Difficulty::Hard);
}

void UIDifficultySelection::OnSelectUltraHardDifficulty() {
    SetDifficulty(Difficulty::UltraHard);
}

void UIDifficultySelection::OnSelectEasyDifficulty() {
    SetDifficulty(Difficulty::Easy);
}

}  // namespace tarvock
