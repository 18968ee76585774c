/*
 * Checks which values the game stores, what it falls back on and what it unlocks after a win.
 * Launching again stands for a new start of the application on the same save, so a value that is
 * still there afterwards has been through the file.
 */
#include "support/ServicesTest.h"

namespace tarvock {
namespace {

using SavedValuesTest = ServicesTest;
using Difficulty = GameManager::GameDifficultyOptions;
using Layout = GameManager::ControlLayoutTypes;

TEST_F(SavedValuesTest, OnlyTheFirstLaunchSetsTheFirstValues) {
    Launch();
    // The whole set is compared, so a value newly stored at the first launch has to be added here
    // too.
    EXPECT_EQ(Saves().File().Contents().Values(), KeyValues::FromJson(R"({
        "Game.Launch.Count": 1, "Game.First.Launch.Complete": true, "Game.Install.Time": 0, "Test.Code": 100,
        "Game.Difficulty": "Casual", "World.1": true, "Level.1.1": true, "Max.World": 1, "Max.Level.1": 1,
        "Item.Bought.Skin.Default": true, "Item.Equipped.Skin": "Skin.Default",
        "Item.Bought.Weapon.BasicWoodenSword": true, "Item.Equipped.Weapon": "Weapon.BasicWoodenSword",
        "Item.Bought.Ability.BasicZezizThrow": true, "Item.Equipped.Ability": "Ability.BasicZezizThrow",
        "Player.Coins": 0, "Player.Apples": 5})"));
    EXPECT_TRUE(Game().IsFirstLaunch());
    // The three default items are given and not bought: each reports that it was equipped, none
    // that it was purchased.
    EXPECT_EQ(Reported("equipItem-"), 3);
    EXPECT_EQ(Reported("itemBought-"), 0);

    Game().SetNumApples(9);
    Launch();
    EXPECT_EQ(Game().NumApples(), 9);
    EXPECT_FALSE(Game().IsFirstLaunch());
}

TEST_F(SavedValuesTest, WinningUnlocksTheNextLevelAndNeverLowersTheHighest) {
    Launch();
    const auto win = [](int world, int level) {
        // UnlockNextLevelAndWorld works from the current world and level, so both are set before
        // the call.
        Game().CurrentWorldNumber = world;
        Game().CurrentLevelNumber = level;
        Game().UnlockNextLevelAndWorld();
    };
    EXPECT_FALSE(Game().GetNextLevelOfCurrentLevelAndWorld(10, 2).unlocked);
    win(2, 10);
    EXPECT_TRUE(Game().GetNextLevelOfCurrentLevelAndWorld(10, 2).unlocked);
    // Winning level 9 opens level 10 of world 1, and winning level 2 after that must not lower it
    // to 3. Level 10 of world 4 is the end, so no world 5 opens and the highest stays the 3
    // reached by winning 2-10.
    win(1, 9);
    win(1, 2);
    win(4, 10);
    EXPECT_EQ(Game().GetMaxWorldUnlocked(), 3);
    EXPECT_EQ(Game().GetMaxLevelUnlockedInWorld(1), 10);
    EXPECT_TRUE(Game().GetNextLevelOfCurrentLevelAndWorld(10, 4).end);
    EXPECT_FALSE(Game().IsWorldUnlocked(5));
    EXPECT_EQ(Reported("levelUnlocked - world: 3, level: 1"), 1);
}

TEST_F(SavedValuesTest, EnumerationsAndPositionsOutliveTheApplication) {
    Launch();
    Game().SetLevelWonDifficultyExplicit(2, 10, Difficulty::Casual);
    Game().SetCustomLayoutButtonPos(Layout::SquareSmall, "Jump", {12.5f, -3});
    Launch();
    EXPECT_TRUE(Game().HasLevelWonDifficultySet(2, 10));
    EXPECT_FALSE(Game().HasLevelWonDifficultySet(2, 1));
    EXPECT_EQ(SaveGameManager::GetGameProperty<Vec2>("Custom.Layout.SquareSmall.Jump"), Vec2(12.5f, -3));

    // The stored name is not one of the difficulties, so reading it gives Casual instead of
    // failing.
    Saves().RestoreSaveFile(SaveWith(R"({"Game.Difficulty": "Nightmare", "Player.Is.Zavivuv": 0})"));
    EXPECT_EQ(Game().GameDifficulty(), Difficulty::Casual);
    EXPECT_TRUE(Game().IsPlayerMale());
}

TEST_F(SavedValuesTest, TheDeviceDecidesTheDefaultQualityAndLayout) {
    const std::tuple<Device, int, Layout> devices[] = {
        {{Platform::Android, {1920, 1080}, 400, 1299}, 1, Layout::RadialDefault},
        {{Platform::IPhone, {2048, 1536}, 264, 1300}, 2, Layout::RadialSmall},
        {{Platform::Desktop, {1920, 1080}, 96, 1800}, 3, Layout::RadialDefault},
    };
    for (const auto& [device, quality, layout] : devices) {
        // The device has to be set before the launch that reads it. The rounds share one save, so
        // a default stored by the first would wrongly show up in the next.
        options.device = device;
        Launch();
        EXPECT_EQ(Game().GraphicsQuality(), quality);
        EXPECT_EQ(Game().ControlLayoutType(), layout);
    }
}

}  // namespace
}  // namespace tarvock
