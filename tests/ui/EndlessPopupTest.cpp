/*
 * Plays endless mode up to its closing popup, by way of the exit or a death, and checks the score,
 * the coins and the buttons there. Driver scripts move the hero and read the screen, while C++
 * between them sets the mode and the counts of a run. State carries over from one Play to the next
 * within a test, so their order matters.
 */
#include "core/GameManager.h"
#include "support/GameTest.h"
#include "ui/hud/UIEndlessModeLevelEndPopup.h"

namespace tarvock {
namespace {

class EndlessPopupTest : public GameTest {
protected:
    EndlessPopupTest() {
        // The first line played launches the game, so this comes before GameManager::Me is used.
        Play("restart");
        GameManager::Me->GameMode.SetGameMode(GameMode::GameModes::EndlessMode);
    }
};

TEST_F(EndlessPopupTest, AnExitLeadsOnADeathToANewRunAndOnlyABetterScoreIsKept) {
    Play("level Corridor");
    // This chest brings the 20 points expected below: 500 + 20 = 520 after the exit. The death
    // adds a second level to the same run, which makes 2 x 500 + 20 = 1020.
    GameManager::Me->IncrementRegularChestFoundCount();
    Play(R"drive(
        hold right 350
        until flow = MainStateEndlessModeLevelEnded
        expect text EndlessModeLevelEndPopup/Levels/Count = "Levels Played: 1 (x500)"
        expect text EndlessModeLevelEndPopup/Levels/Points = 500
        expect text EndlessModeLevelEndPopup/Chests/Points = 20
        expect text EndlessModeLevelEndPopup/TotalPointText = "Total: 520"
        expect text EndlessModeLevelEndPopup/CoinCountText = "COINS: 3"
        expect count NextLevel = 1
        expect count Restart = 0
        expect focus = NextLevel
        expect save Endless.Score = 520

        # The death counts its level too.
        level Corridor
        call Player Health.Kill
        until flow = MainStateEndlessModePlayerDied
        expect text EndlessModeLevelEndPopup/TotalPointText = "Total: 1020"
        expect count NextLevel = 0
        expect count Restart = 1
        expect save Endless.Score = 1020)drive");

    // A score of a fresh run that ties or trails the best one changes nothing.
    GameMode& run = GameManager::Me->GameMode;
    run.ResetEndlessModeVariables();
    // At 20 points a chest, three make 60, and the treasure chest brings the other 50 of the 110
    // expected.
    run.EndlessModeChestCount = 3;
    run.EndlessModeTreasureChestCount = 1;
    // The same 110 is tried twice: against a best of 1020, which stays, and against 100, which it
    // replaces.
    Play(R"drive(
        call EndlessModeLevelEndPopup UIEndlessModeLevelEndPopup.PopulateCounts
        expect text EndlessModeLevelEndPopup/TotalPointText = "Total: 110"
        expect save Endless.Score = 1020
        set save Endless.Score = 100
        call EndlessModeLevelEndPopup UIEndlessModeLevelEndPopup.PopulateCounts
        expect save Endless.Score = 110
        tap EndlessModeLevelEndPopup/Home
        until flow != MainStateEndlessModePlayerDied
        expect count EndlessModeLevelEndPopup = 0)drive");
}

TEST_F(EndlessPopupTest, ANewRunStartsFromNothingOnHard) {
    // Starting from Easy shows that the restart is what sets Hard.
    GameManager::Me->SetGameDifficulty(GameManager::GameDifficultyOptions::Easy);
    Play(R"drive(
        level Corridor
        call Player Health.Kill
        until flow = MainStateEndlessModePlayerDied
        tap EndlessModeLevelEndPopup/Restart
        expect field GameManager GameManager.GameDifficulty = Hard)drive");
    // The death had counted a level, so 0 shows that the count was reset.
    EXPECT_EQ(GameManager::Me->GameMode.EndlessModeLevelCount, 0);
}

TEST_F(EndlessPopupTest, TheCoinDoublerPaysOnceForAWatchedAdvert) {
    Play(R"drive(
        restart --device android-phone --edition free
        level Corridor)drive");
    // The restart launches the game anew, so the mode set by the constructor has to be set again.
    GameManager::Me->GameMode.SetGameMode(GameMode::GameModes::EndlessMode);
    // The level yields 3 coins and the advert 200, so 203 are saved. The button is expected to be
    // gone after the first tap.
    Play(R"drive(
        hold right 350
        until flow = MainStateEndlessModeLevelEnded
        expect text EndlessModeLevelEndPopup/CoinDoubler/Cost = +200
        tap EndlessModeLevelEndPopup/CoinDoubler
        expect count CoinDoubler = 0
        frames 360
        tap RewardedAdvert/Close
        frames 5
        expect text EndlessModeLevelEndPopup/CoinCountText = "COINS: 3 + 200"
        expect save Player.Coins = 203)drive");
}

}  // namespace
}  // namespace tarvock
