#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "engine/providers/SavedGames.h"
#include "engine/scene/Component.h"

namespace tarvock {

/// Signs the player in, and carries achievements, the leaderboard and the cloud copy of the save.
/// A service that fails is logged and shown to testers; the game goes on.
class GameServicesManager final : public Component {
public:
    static inline Ref<GameServicesManager> Me;

    static void Describe(Type<GameServicesManager>& type);

    void Initialize();
    bool IsInitialized() const;

    void ShowAchievementsUI();
    void ShowEndlessModeLeaderboard();
    /// No edition has a screen of the store's own.
    void ShowGooglePlayUI() {}

    void ReportEndlessModeLeaderboardScore(int score);
    void UnlockAchievement(std::string_view achievementName);
    void ReportAchievementProgress(std::string_view achievementName, double progress);

    /// After a won story level, once its records are stored.
    void CheckLevelEndAchiements();
    void CheckLevelAndWorldAchievements();
    void CheckShopAchievements();

    /// How many items of a catalogue list pass a test on their id.
    template <class Items, class Test>
    static int GetNumItemsBought(const Items& items, const Test& isItemBought) {
        return static_cast<int>(std::ranges::count_if(items, [&](auto& item) { return isItemBought(item->ItemId); }));
    }

    /// Uploads the bytes of the save file, if the player is signed in.
    void SaveGame(std::string saveFileBytes);
    /// Replaces the save with the cloud copy, whichever has more progress.
    void RestoreGame();
    void TryRestoringSaveFromCloudIfItHasMoreProgress();

private:
    void OnCreate() override { Me = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnSignIn(bool succeeded);

    /// Calls into a service. What it throws is logged under `operation`, and shown to testers after `prefix`.
    static void Attempt(std::string_view operation, std::string_view prefix, const std::function<void()>& call);
    static void ReportScoreOSX(std::string_view leaderboardName, int score);
    static void UnlockAchievementOSX(std::string_view achievementName);
    static void ReportAchievementProgressOSX(std::string_view achievementName, double progress);

    Routine CheckWorlds();
    void CheckWorld(int world);
    Routine CheckCollections();

    using Opened = void (GameServicesManager::*)(const SavedGame&);
    void OpenSavedGame(Opened opened, std::function<void(const std::string& error)> failed);
    static SavedGames::Resolution ConflictResolutionFunction(std::string_view baseData, std::string_view remoteData);
    void WriteSavedGame(const SavedGame& savedGame);
    void ReadSavedGame(const SavedGame& savedGame);
    void TryRestoreAutomatically(const SavedGame& savedGame);

    std::string SAVED_GAME_NAME = "Tarvock_Saved_Game_V1";
    std::string dataToSave;
};

}  // namespace tarvock
