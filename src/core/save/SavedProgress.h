#pragma once

#include <string_view>

#include "core/save/Ticks.h"

namespace tarvock {

/// The game manager's saved values that tell how far the player has come, and which level is current.
class SavedProgress {
public:
    enum class GameDifficultyOptions { Casual, Hard, Easy, UltraHard, None };

    static constexpr int MAX_WORLDS = 4;
    static constexpr int MAX_LEVELS_PER_WORLD = 10;
    static constexpr int MAX_WORLDS_DEVELOPED = 4;
    static constexpr int MAX_LEVELS_DEVELOPED_IN_WORLD = 10;
    static constexpr int MIN_APPLES = 5;
    static constexpr int MIN_COINS = 0;

    struct NextLevel {
        int level = 0;
        int world = 0;
        bool unlocked = false;
        /// The story is over: there is no such level.
        bool end = false;
        bool newWorld = false;
    };

    struct Advance {
        int nextLevel = 0;
        int nextWorld = 0;
        int currentLevel = 0;
        int currentWorld = 0;
    };

    // In memory only: the current or chosen level, and the counts that become its records.
    int CurrentWorldNumber = 1;
    int CurrentLevelNumber = 1;
    int CurLevelNumTreasureChestsFound = 0;
    int CurLevelNumRegularChestsFound = 0;
    int CurLevelNumRegularChestsTotal = 0;

    bool IsLevelUnlocked(int worldNumber, int levelNumber) const;
    void UnlockLevel(int worldNumber, int levelNumber);
    bool IsWorldUnlocked(int worldNumber) const;
    void UnlockWorld(int worldNumber);
    int GetMaxWorldUnlocked() const;
    void SetMaxWorldUnlocked(int worldNumber);
    int GetMaxLevelUnlockedInWorld(int worldNumber) const;
    void SetMaxLevelUnlockedInWorld(int worldNumber, int levelNumber);
    NextLevel GetNextLevelOfCurrentLevelAndWorld(int currentLevel, int currentWorld) const;
    Advance UnlockNextLevelAndWorld();
    static bool IsLastLevelOfTheWorld(int levelNumber) { return levelNumber >= MAX_LEVELS_PER_WORLD; }
    static bool IsLevelNotDesignedYet(int worldNumber, int levelNumber) {
        return worldNumber >= MAX_WORLDS_DEVELOPED && levelNumber > MAX_LEVELS_DEVELOPED_IN_WORLD;
    }

    // A level's records. The setters store the running values; the caller decides whether they are better.
    bool HasLevelWonDifficultySet(int worldNumber, int levelNumber) const;
    GameDifficultyOptions GetLevelWonDifficulty(int worldNumber, int levelNumber) const;
    void SetLevelWonDifficulty(int worldNumber, int levelNumber);
    void SetLevelWonDifficultyExplicit(int worldNumber, int levelNumber, GameDifficultyOptions difficulty);
    int GetNumTreasureChests(int worldNumber, int levelNumber) const;
    void SetNumTreasureChests(int worldNumber, int levelNumber);
    int GetNumRegularChestsFound(int worldNumber, int levelNumber) const;
    void SetNumRegularChestsFound(int worldNumber, int levelNumber);
    int GetNumRegularChestsTotal(int worldNumber, int levelNumber) const;
    void SetNumRegularChestsTotal(int worldNumber, int levelNumber);

    static bool HasDarizaridsQuest(int worldNumber, int levelNumber);
    bool GetDarizaridsQuestCompleted(int worldNumber, int levelNumber) const;
    void SetDarizaridsQuestCompleted(int worldNumber, int levelNumber);

    int NumCoins() const;
    void SetNumCoins(int value);
    int NumApples() const;
    void SetNumApples(int value);
    GameDifficultyOptions GameDifficulty() const;
    void SetGameDifficulty(GameDifficultyOptions value);
    int EndlessModeHighScore() const;
    void SetEndlessModeHighScore(int value);
    bool IsPlayerMale() const;
    void SetPlayerMale(bool value);
    std::string_view GetPlayerName() const;

    /// True until the second level is unlocked or the game is started again.
    bool IsFirstLaunch() const;
    bool IsFirstLaunchComplete() const;
    void SetFirstLaunchComplete();
    int GameLaunchCount() const;
    void SetGameLaunchCount(int value);
    Ticks GameInstallTime() const;
    void SetGameInstallTime(Ticks value);
    int GameTestCode() const;
    void SetGameTestCode(int value);
    Ticks GetLastGameSavedTime() const;
};

}  // namespace tarvock
