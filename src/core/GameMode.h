#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// Whether the story or an endless run is being played, and what that run has achieved. It is never saved.
class GameMode {
public:
    enum class GameModes { Story, EndlessMode };

    GameModes CurrentGameMode = GameModes::Story;
    int EndlessModeLevelCount = 0;
    int EndlessModeChestCount = 0;
    int EndlessModeTreasureChestCount = 0;

    /// Choosing the endless mode begins a new run.
    void SetGameMode(GameModes gameMode);
    /// These three leave the mode as it is: the first two empty the run's counters, and `SetStoryMode` does nothing at
    /// all. `SetGameMode` is what switches.
    void ResetEndlessModeVariables();
    void SetEndlessMode() { ResetEndlessModeVariables(); }
    void SetStoryMode() {}
    /// Counts a level, left by its exit or by a death, into the endless run.
    void LevelEnded(int curLevelNumRegularChestsFound, int curLevelNumTreasureChestsFound);
    /// Shows the banner that opens a level.
    void SetLevelStartText();

private:
    /// Writes the banner into `levelStartText`, whose storage is kept so that a respawn allocates nothing.
    void FormatLevelStartText();

    std::string levelStartText;
};

/// Names a level, for graphs to read.
class WorldAndLevelNumberContainer final : public Component {
public:
    int WorldNumber = 1;
    int LevelNumber = 1;

    static void Describe(Type<WorldAndLevelNumberContainer>& type);
};

}  // namespace tarvock
