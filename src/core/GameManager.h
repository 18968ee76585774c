#pragma once

#include <string_view>

#include "core/C.h"
#include "core/GameMode.h"
#include "core/items/Catalogue.h"
#include "core/save/SavedItems.h"
#include "core/save/SavedOptions.h"
#include "core/save/SavedProgress.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace tarvock {

class FollowCamera;
class GraphOwner;
class HealthBase;
class ImpulseSource;
class LevelInfo;
class Player;
class SkeletonAnimation;
class Template;

/// The one object that runs the game's flow: it loads and unloads levels, keeps their lives and counts, and places the
/// camera. Its bases are the values that outlive the application. Each heading below has a source file of its own.
class GameManager final : public Component, public SavedProgress, public SavedItems, public SavedOptions {
public:
    enum class GamePlayStatus { NotInGamePlay, Started, Ended };

    static inline Ref<GameManager> Me;

    GamePlayStatus GameStatus = GamePlayStatus::NotInGamePlay;
    /// True while a level is being played, paused or not; false from a death or the level's end.
    bool IsInGameplayMode = false;
    tarvock::GameMode GameMode;
    Vec2 TileSize = C::TILE_SIZE;
    int MaxApples = 30;

    static void Describe(Type<GameManager>& type);

    // Start-up, and the services that everything uses.

    /// A level is being played and has not ended.
    bool IsLevelStarted() const { return GameStatus == GamePlayStatus::Started; }
    /// In a level, but after a death or its end.
    bool HasPlayStopped() const { return GameStatus != GamePlayStatus::NotInGamePlay && !IsInGameplayMode; }
    bool HasStarted() const { return hasStarted; }
    static bool IsTabletDevice();
    /// "Solid" and "OneWay".
    static LayerMask GetGroundLayerMask();
    void SetGraphicsQualitySettings() const;

    void SendMainStateEvent(std::string_view eventName) const;

    /// Dropped until the sound manager has been loaded.
    void PlaySound(std::string_view key, bool important = false) const;
    void PlaySound(const Asset<Sound>& clip, bool important = false) const;

    /// Shows `text` on the message bar, or `debugModeText` instead while debug messages are on.
    static void ShowGlobalMessage(std::string_view text, std::string_view debugModeText = {});
    static void ShowDebugMessage(std::string_view text) { ShowGlobalMessage({}, text); }

    /// Holds the game still for that many real seconds.
    void PauseGameForTime(float time);

    // Saved values.

    Asset<ListWeapons> WeaponList;
    Asset<ListAbilities> AbilityList;
    Asset<ListSkins> SkinList;

    /// Counts the launch, and gives a new save its first values.
    void Load();
    int GetNumWeaponsBought() const;
    int GetNumAbilitiesBought() const;
    int GetNumSkinsBought() const;
    /// Some weapon or ability has been unlocked and not yet bought.
    bool IsNewItemAvailableToBuyInShop() const;

    // Loading.

    std::string NextLevelToLoad;
    std::string CurrentLevelName;

    static std::string GetLevelName(int worldNumber, int levelNumber);
    /// The hub belongs to no world: it keeps the numbers of the level played last, but none of its looks.
    static bool IsLevelSelection(std::string_view levelName);
    void SetWorldLevelNumberAndName(int worldNumber, int levelNumber);
    void SetWorldNumber(int worldNumber) { CurrentWorldNumber = worldNumber; }
    void SetLevelName(const std::string& levelName) { NextLevelToLoad = levelName; }
    /// For developers. A name that is no story level's plays as the first world's second level, an ordinary one.
    void ChooseLevel(const std::string& levelName);

    /// Loads `NextLevelToLoad` and the player, both switched off. The main flow hears how it went.
    void LoadLevel();
    /// Plays a level that was generated, not loaded.
    void OnRandomLevelLoaded(SceneObject& level);
    Ref<SceneObject> CurrentLevel() const { return curLevelObject; }
    void SetCurrentLevel(SceneObject& level);
    void InitializePostLevelLoaded();
    /// Switches the level and the player on.
    void GameStarted();
    /// Ends any loading, and destroys the level together with every other object outside the main scene's own tree.
    void Unload();
    void DestroyLevel();

    // Player.

    Ref<tarvock::Player> Player;
    /// Where the player appears; checkpoints move it.
    Ref<SceneObject> LevelSpawnPoint;

    bool IsPlayerLoaded() const { return playerObject != nullptr; }
    void LoadPlayer();
    void UnloadPlayer();
    /// Brings back every falling platform that is running, fallen or not.
    void ResetFallingPlatforms() const;
    void PlayerRespawned() const { ResetFallingPlatforms(); }
    void RespawnPlayer();
    void PlayerRespawnStateEntered();
    void PlayerDead() const { SendMainStateEvent("Event.Player.Died"); }
    /// Either the player hears, or the camera.
    void ToggleAudioListeners(bool enablePlayerAudioListener) const;

    // Lives.

    int LivesPerLevel = 3;

    bool IsDifficulty(GameDifficultyOptions difficulty) const { return GameDifficulty() == difficulty; }
    bool IsHardOrMoreDifficulty() const;
    bool IsGameModeStory() const { return GameMode.CurrentGameMode == tarvock::GameMode::GameModes::Story; }
    bool IsGameModeEndless() const { return !IsGameModeStory(); }
    void ResetLivesPerLevel();
    void DecrementLivesPerLevel();
    bool HasLivesRemaining() const;
    void ResetNumTimesDeadInLevel() { NumTimesDeadThisLevel = 0; }
    int GetNumTimesDeadThisLevel() const { return NumTimesDeadThisLevel; }
    int GetNumTimesDeadThisSession() const { return NumTimesDeadThisSession; }
    void UpdatePlayerLivesCount() const;

    // Results.

    int ApplesCollectedInLevel = 0;
    int CoinsCollectedInLevel = 0;
    int BonusCoinsCollectedInLevel = 0;
    int MaxTreasureChestsInThisLevel = 2;

    void ResetCoinsApplesAndTreasureChestCount();
    void IncrementRegularChestInitialCount() { ++CurLevelNumRegularChestsTotal; }
    void IncrementRegularChestFoundCount();
    void IncrementTreasureChestFoundCount();
    void UpdateRegularChestUICount() const;
    void UpdateTreasureChestUICount() const;

    bool IsBossLevel() const;
    void SetBossHealthBarIfBossLevel() const;
    void RestoreBossHealthAndState() const;
    void SendBossLevelEndedEvent() const { SendMainStateEvent("Event.Boss.Level.Ended"); }

    void LevelEndedWon();
    void LevelEndedEndlessMode();
    void SaveLevelEndApplesAndCoins();
    void SendLevelEndedEvent() const { SendMainStateEvent("Event.Level.Ended"); }

    // Camera. A lens size is half the height of the view.

    Ref<FollowCamera> followCamera;
    Ref<ImpulseSource> cameraImpulseSource;
    Ref<SceneObject> MenuBackgroundObject;
    Ref<SkeletonAnimation> mainMenuPlayerSkeleton;
    Ref<SceneObject> LoadingScreenObject;
    Ref<SkeletonAnimation> loadingScreenPlayerSkeleton;
    float CamOrthoSizeGameplay = 110;
    float CamOrthoSizeGameplayTablet = 140;
    float CamOrthoSizeGameplayBossLevel = 105;
    float CamOrthoSizeMainMenu = 70;
    float CamOrthoSizeMainMenuTablet = 90;
    Color DefaultBgColor{0.5254902f, 0.6352941f, 0.7294118f};
    Color World2BgColor{0.5607843f, 0.6078432f, 0.6470588f};

    /// Every shake is the same, whatever time is asked for.
    void ShakeCamera(float time = 0) const;
    void SetCameraBoundary() const;
    void SetCameraFollow(Ref<SceneObject> target) const;
    void EnableFollowCamera(bool enable) const;
    void ResetCameraForLoadingScreen() const;
    void ResetCameraForMainMenu() const;
    void SetCameraForIntroStory() const;
    void SetCameraForOutroStory() const;
    void ShowLoadingScreen(bool show) const;
    void ShowMainMenuScene(bool show) const;
    void LeaveGamePlayAndGoToMainMenu();
    /// Gives a figure of the hero the equipped weapon and skin.
    void RefreshPlayerSkeleton(SkeletonAnimation* figure) const;

private:
    using Objects = std::vector<Ref<SceneObject>>;
    /// An object that is switched by distance, with its health if it has one.
    struct DistanceSwitched {
        Ref<SceneObject> object;
        Ref<HealthBase> health;
    };
    using SwitchedObjects = std::vector<DistanceSwitched>;

    static void DescribeSavedValues(Type<GameManager>& type);
    static void DescribeCamera(Type<GameManager>& type);

    void OnCreate() override;
    void OnStart() override { StartRoutine(StartUp()); }
    void OnFrame() override;
    Routine StartUp();
    void OnSoundManagerLoaded(const Asset<Template>& loaded);
    void HandleBackKey() const;
    void ShowMessage(std::string_view text) const { ShowGlobalMessage(text); }

    Routine LoadLevelRoutine();
    /// Releases the resources that nothing holds, after the loads that have begun: a level, its hero, a background.
    Routine CleanUp() const;
    bool IsLoading() const;
    void ResetChestCounts();
    Routine ShowChestCountOnceCounted() const;
    Routine LoadPlayerRoutine();
    void PlayerLoaded() const { SendMainStateEvent("Event.Player.Loaded"); }
    void CountEndlessLevel();
    void StoreLevelRecords();
    Ref<LevelInfo> CurrentLevelInfo() const;

    // Flattening: the level's objects are taken out of their groups, and far ones are switched off.

    void FlattenLevel();
    void AddChildObjectsToList(std::string_view groupName);
    void DestroyAllObjectsFromFlattenedList();
    void SwitchObjectsByDistance();
    void ObjectVisibilityOptimization(const SwitchedObjects& objects) const;

    bool hasStarted = false;
    Ref<SceneObject> soundManager;
    Ref<GraphOwner> mainStateGraph;
    RoutineHandle pauseRoutine;

    RoutineHandle levelLoadRequest;
    RoutineHandle playerLoadRequest;
    std::string cachedTemplateLevelName;
    Asset<Template> cachedLevelTemplate;
    Asset<Template> cachedPlayerTemplate;
    Ref<SceneObject> curLevelObject;
    Ref<SceneObject> playerObject;

    int NumTimesDeadThisLevel = 0;
    int NumTimesDeadThisSession = 0;

    Objects listOfObjectsToCleanUpOnUnload;
    SwitchedObjects listOfEnemies;
    SwitchedObjects listOfObstacles;
    double nextEnemyVisibilityCheckTime = 0;
    double nextObstacleVisibilityCheckTime = 0;
};

}  // namespace tarvock
