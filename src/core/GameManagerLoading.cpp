/*
 * Brings levels in and takes them out again. LoadLevel starts a routine that loads or reuses a
 * template, makes the level from it and sets the player loading; both stay switched off until
 * GameStarted turns them on. A generated level joins at OnRandomLevelLoaded and takes nearly the
 * same steps. Unload stops both loads, destroys what play left behind and starts CleanUp, which
 * waits for the next loads before it releases resources.
 */
#include "core/C.h"
#include "core/GameManager.h"
#include "core/SettingsManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/base/Strings.h"
#include "engine/providers/Analytics.h"
#include "engine/scene/Scene.h"
#include "services/PlatformManager.h"
#include "ui/hud/UIGameHUD.h"
#include "world/camera/MainCamera.h"

namespace tarvock {
namespace {

/// Early on, what one level leaves behind is what the next will need.
constexpr double kSecondsBeforeReleasingAssets = 60;
constexpr float kSecondsForChestsToReport = 1;

/// The level that a developer has asked for in place of the chosen one. It is given once.
std::optional<std::string> TakeDebugLevel() {
    const Ref<SettingsManager> settings = SettingsManager::Me;
    if (!Engine::Get().IsEditor() || !settings || IsBlank(settings->DebugLevelToLoad)) return std::nullopt;
    // Tested last, so the request is used up only when there is a name to go with it.
    if (!std::exchange(settings->ForceLoadDebugLevel, false)) return std::nullopt;
    return settings->DebugLevelToLoad;
}

}  // namespace

std::string GameManager::GetLevelName(int worldNumber, int levelNumber) {
    return fmt::format("World.{}.Level.{}", worldNumber, levelNumber);
}

bool GameManager::IsLevelSelection(std::string_view levelName) {
    return levelName == C::LEVEL_SELECTION;
}

void GameManager::SetWorldLevelNumberAndName(int worldNumber, int levelNumber) {
    NextLevelToLoad = GetLevelName(worldNumber, levelNumber);
    CurrentWorldNumber = worldNumber;
    CurrentLevelNumber = levelNumber;
}

void GameManager::ChooseLevel(const std::string& levelName) {
    for (int world = 1; world <= MAX_WORLDS; ++world) {
        for (int level = 1; level <= MAX_LEVELS_PER_WORLD; ++level) {
            if (GetLevelName(world, level) == levelName) return SetWorldLevelNumberAndName(world, level);
        }
    }
    // An unknown name is still the one that gets loaded, while world 1, level 2 serves as its
    // numbers. The name is set second because the first call overwrites it.
    SetWorldLevelNumberAndName(1, 2);
    SetLevelName(levelName);
}

void GameManager::LoadLevel() {
    // A developer's level changes only this name: NextLevelToLoad and the world and level numbers
    // stay as chosen.
    CurrentLevelName = TakeDebugLevel().value_or(NextLevelToLoad);
    if (CurrentLevelName.empty()) return LogError("Level name cannot be empty!");
    RestartRoutine(levelLoadRequest, LoadLevelRoutine());
}

Routine GameManager::LoadLevelRoutine() {
    if (cachedLevelTemplate && cachedTemplateLevelName == CurrentLevelName) {
        ShowDebugMessage("Reusing level " + CurrentLevelName);
    } else {
        // The loading screen is drawn first.
        co_await NextFrame();
        // A failed load leaves the template empty, so the next try with the same name loads again
        // instead of reusing it.
        cachedLevelTemplate = Use<Resources>().TryLoad<Template>(C::RES_LEVELS + CurrentLevelName);
        cachedTemplateLevelName = CurrentLevelName;
    }
    co_await NextFrame();
    SendAnalyticsEvent("levelLoaded-" + (CurrentLevelName.empty() ? "NullLevel" : CurrentLevelName));
    // Cleared before the level exists, so that nothing its chests add is wiped.
    ResetChestCounts();
    if (!cachedLevelTemplate) {
        LogError("GameManager->OnLoadLevel: Level instantiation failed. Message: \"{}\" is missing or unusable",
                 CurrentLevelName);
        SendMainStateEvent("Event.Level.Load.Failed");
        co_return;
    }
    SetCurrentLevel(*cachedLevelTemplate->Instantiate());
    SetCameraBoundary();
    InitializePostLevelLoaded();
    SetBossHealthBarIfBossLevel();
    // The player's routine waits at least one frame, so the level is already off when the player
    // is made.
    curLevelObject->SetActive(false);
}

void GameManager::OnRandomLevelLoaded(SceneObject& level) {
    ResetChestCounts();
    SetCurrentLevel(level);
    SetCameraBoundary();
    InitializePostLevelLoaded();
    level.SetActive(false);
}

void GameManager::SetCurrentLevel(SceneObject& level) {
    // The old level goes first; once the field is overwritten, nothing here could reach it.
    DestroyLevel();
    curLevelObject = &level;
}

Routine GameManager::CleanUp() const {
    // Once the next level is in, what it shares with the last is held again, and stays loaded.
    do {
        // At least one frame passes before the first look, so a load that starts right after
        // Unload is waited for too.
        co_await NextFrame();
    } while (IsLoading());
    // A release that is skipped here is not tried again until the next Unload.
    if (!PlatformManager::Me || !PlatformManager::Me->shouldUnloadUnusedAssets) co_return;
    if (Time::Now() <= kSecondsBeforeReleasingAssets) co_return;
    Use<Resources>().ReleaseUnused();
    ShowDebugMessage("Unloading unused assets...");
    LogInfo("Unloading unused assets...");
}

bool GameManager::IsLoading() const {
    const bool isLoadingBackground = MainCamera::Me && MainCamera::Me->IsLoadingBackground();
    return levelLoadRequest.IsRunning() || playerLoadRequest.IsRunning() || isLoadingBackground;
}

void GameManager::InitializePostLevelLoaded() {
    LevelSpawnPoint = Utils::FindChildObject(curLevelObject, "LevelSpawnPoint");
    LoadPlayer();
}

void GameManager::GameStarted() {
    GameStatus = GamePlayStatus::Started;
    if (curLevelObject) curLevelObject->SetActive(true);
    if (playerObject) playerObject->SetActive(true);
    if (PlatformManager::Me && PlatformManager::Me->shouldFlattenLevelObjects) FlattenLevel();
    ResetCoinsApplesAndTreasureChestCount();
    EnableFollowCamera(true);
    ToggleAudioListeners(true);
    StartRoutine(ShowChestCountOnceCounted());
}

Routine GameManager::ShowChestCountOnceCounted() const {
    co_await Seconds(kSecondsForChestsToReport);
    UpdateRegularChestUICount();
}

void GameManager::Unload() {
    // Stopped first, or a load still under way could make a level or a player after the clearing.
    levelLoadRequest.Stop();
    playerLoadRequest.Stop();
    CurrentLevelName.clear();
    if (UIGameHUD::Me) UIGameHUD::Me->UnloadLevel();
    DestroyAllObjectsFromFlattenedList();
    UnloadPlayer();
    // Loot, effects, shots and whatever else was made during play have no parent, and must not turn up elsewhere.
    for (SceneObject* root : std::vector(Use<Scene>().Roots())) {
        if (root != Owner().Root()) root->Destroy();
    }
    DestroyLevel();
    StartRoutine(CleanUp());
}

void GameManager::DestroyLevel() {
    if (curLevelObject) std::exchange(curLevelObject, nullptr)->Destroy();
    if (ObjectPoolManager::Me) ObjectPoolManager::Me->ResetPool();
}

}  // namespace tarvock
