/*
 * Puts the game into a state that should or should not earn an achievement, runs the matching
 * check and compares what has become complete on disk. The fixture launches the game in its
 * constructor, so a test that changes the edition has to launch again. NewlyUnlocked remembers in
 * `seen` what it has reported, which makes its answer depend on earlier calls: a test must ask
 * between two steps to tell their results apart.
 */
#include <set>

#include "engine/providers/local/ProviderScreen.h"
#include "engine/providers/local/ServiceRegistry.h"
#include "support/ServicesTest.h"

namespace tarvock {
namespace {

using Names = std::set<std::string>;
using Difficulty = GameManager::GameDifficultyOptions;

class AchievementsTest : public ServicesTest {
protected:
    AchievementsTest() { Launch(); }

    /// What has been unlocked since this was last called.
    Names NewlyUnlocked() {
        // The answer comes from the file and not from memory, so an unlock has these 0.6 seconds
        // to reach the disk.
        RunSeconds(0.6);
        Names names;
        const KeyValueFile progress = KeyValueFile::Open(UserFolder() / "achievements.sav");
        for (const auto& [name, percent] : progress.Values().All()) {
            // The percent is tested first: a name still below 100 does not enter `seen` and can be
            // reported once it gets there.
            if (std::get<double>(percent) == 100 && seen.insert(name).second) names.insert(name);
        }
        return names;
    }

    // Static, because the record table below holds plain function pointers, and lambdas that
    // capture nothing can call it only this way.
    static void Play(int world, int level, int secrets, int chests, int allChests) {
        Game().CurrentWorldNumber = world;
        Game().CurrentLevelNumber = level;
        Game().CurLevelNumTreasureChestsFound = secrets;
        Game().CurLevelNumRegularChestsFound = chests;
        Game().CurLevelNumRegularChestsTotal = allChests;
    }

    // Belongs to the fixture and not to a launch, so it outlives a second Launch() within a test.
    Names seen;
};

TEST_F(AchievementsTest, ALevelEarnsItsThreeOnTheirConditions) {
    const auto win = [this](int world, int level, int secrets, int chests, int allChests) {
        Play(world, level, secrets, chests, allChests);
        Services().CheckLevelEndAchiements();
        return NewlyUnlocked();
    };
    // One secret and two of three chests in world 2 fall short of everything. The wins below then
    // meet one condition at a time; their 0 of 1 chests keeps ChestHunter out until its turn.
    EXPECT_EQ(win(2, 1, 1, 2, 3), Names{});
    EXPECT_EQ(win(1, 1, 0, 0, 1), Names{"SoItBegins"});
    EXPECT_EQ(win(1, 2, 2, 0, 1), Names{"SecretRevealer"});
    // A level without chests counts as one with all of them found: 0 of 0.
    EXPECT_EQ(win(1, 3, 0, 0, 0), Names{"ChestHunter"});
}

TEST_F(AchievementsTest, AWorldEarnsEachOfItsFiveOnlyWithItsLastLevel) {
    // Each stores a level's record, either good enough or just short of that.
    const std::pair<const char*, void (*)(int, int, bool)> records[] = {
        {"SecretHunter",
         [](int world, int level, bool good) {
             Play(world, level, good ? 2 : 1, 0, 0);
             // No count is passed, so Play has to set the current level's numbers first.
             Game().SetNumTreasureChests(world, level);
         }},
        {"ChestHunter",
         [](int world, int level, bool good) {
             Play(world, level, 0, good ? 3 : 2, 3);
             Game().SetNumRegularChestsFound(world, level);
             Game().SetNumRegularChestsTotal(world, level);
         }},
        {"TrueHero",
         [](int world, int level, bool good) {
             Game().SetLevelWonDifficultyExplicit(world, level, good ? Difficulty::Hard : Difficulty::Easy);
         }},
        {"Demigod",
         [](int world, int level, bool good) {
             Game().SetLevelWonDifficultyExplicit(world, level, good ? Difficulty::UltraHard : Difficulty::Hard);
         }},
        {"FriendOfDarizarid",
         [](int world, int level, bool good) {
             // A poor record is no record here. Levels without the quest store nothing either, so
             // the level held back below must be one that has it.
             if (good && Game().HasDarizaridsQuest(world, level)) Game().SetDarizaridsQuestCompleted(world, level);
         }},
    };
    // The second number is the level held back. It has to have a quest, or storing it last would
    // complete nothing for FriendOfDarizarid.
    for (const auto& [world, lastQuestLevel] : {std::pair{1, 9}, {2, 8}, {3, 7}, {4, 9}}) {
        for (const auto& [name, store] : records) {
            // For SecretHunter in world 2, nine levels get 2 secrets and level 8 gets 1. Nothing
            // is earned until level 8 is stored again with 2, which gives "SecretHunter2".
            for (int level = 1; level <= 10; ++level) store(world, level, level != lastQuestLevel);
            Services().CheckLevelAndWorldAchievements();
            EXPECT_EQ(NewlyUnlocked(), Names{});

            store(world, lastQuestLevel, true);
            Services().CheckLevelAndWorldAchievements();
            EXPECT_EQ(NewlyUnlocked(), Names{fmt::format("{}{}", name, world)});
        }
    }
}

TEST_F(AchievementsTest, CollectionsCountTheItemsOwned) {
    UseNumberedItems();
    std::map<std::string, int> earnedAt;
    for (const char* type : {"Weapon", "Ability", "Skin"}) {
        for (int number = 0; number < 10; ++number) {
            Game().BuyItem(fmt::format("{}.{}", type, number));
            Services().CheckShopAchievements();
            // Numbers start at 0, so buying number 2 makes three items owned. Comparing the whole
            // map afterwards also catches an achievement that nobody expected.
            for (const std::string& name : NewlyUnlocked()) earnedAt[name] = number + 1;
        }
    }
    const std::map<std::string, int> expected{{"WeaponCollector1", 3},  {"WeaponCollector2", 5},
                                              {"WeaponCollector3", 10}, {"AbilityCollector1", 3},
                                              {"AbilityCollector2", 5}, {"ArmorCollector", 3}};
    EXPECT_EQ(earnedAt, expected);
}

TEST_F(AchievementsTest, EachBossEarnsItsOwnWhenItIsGone) {
    int world = 0;
    for (const char* name : {"DefeatRedWizard", "DefeatDarkKnight", "DefeatFallenKing", "DefeatWizardKing"}) {
        // The world decides which name is earned, so it is set before the level is made.
        Game().CurrentWorldNumber = ++world;
        const auto level = Make(
            "components: {LevelInfo: {IsBossLevel: true, Boss: Boss}}\n"
            "children: {Boss: {components: {Health: {}}}}");
        EXPECT_EQ(NewlyUnlocked(), Names{});
        // No check is called here: the running level has to notice by itself, during the time
        // NewlyUnlocked lets pass.
        level->Find("Boss")->Destroy();
        EXPECT_EQ(NewlyUnlocked(), Names{name});
    }
}

TEST_F(AchievementsTest, TheMacEditionReachesAllOfThemByTheirPlatformIds) {
    options.edition = "desktop-macos";
    Launch();
    const auto registry = Use<Resources>().Load<ServiceRegistry>(ServiceRegistry::kPath);
    for (const auto& achievement : registry->achievements) Services().UnlockAchievement(achievement.name);
    // Neither an unknown name nor a later report of 50 percent may change the result: FirstBuy
    // stays complete and the count stays 34.
    Services().UnlockAchievement("NoSuchThing");
    Services().ReportAchievementProgress("FirstBuy", 50);
    EXPECT_EQ(NewlyUnlocked().size(), 34U);

    Services().ShowEndlessModeLeaderboard();
    EXPECT_FALSE(ProviderScreen::open);
}

TEST_F(AchievementsTest, SignedOutNothingIsKeptAndTheButtonSignsInAgain) {
    options.edition = "second-store";
    Launch();
    Services().UnlockAchievement("FirstBuy");
    Services().ShowAchievementsUI();
    EXPECT_EQ(Logged("Message: You are not logged in."), 1);
    EXPECT_EQ(NewlyUnlocked(), Names{});

    // The first call only logged the message. This one comes after the 0.6 seconds that
    // NewlyUnlocked ran, and opens the screen.
    Services().ShowAchievementsUI();
    EXPECT_TRUE(ProviderScreen::open);
}

}  // namespace
}  // namespace tarvock
