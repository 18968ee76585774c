/*
 * Checks weighted draws, the description made for a buyable item and the choice of levels in the
 * endless mode; the last works through GameManager::Me and therefore needs the game fixture.
 */
#include "core/Utils.h"

#include <set>

#include "core/GameManager.h"
#include "core/WeightedProbabilityTable.h"
#include "support/GameTest.h"

namespace tarvock {
namespace {

TEST(WeightedProbabilityTableTest, EveryDrawUpToTheTotalGivesAnItemThatHasWeight) {
    WeightedProbabilityTable<char> table;
    EXPECT_FALSE(table.GetRandomItem());
    table.AddElement(3, 'h');
    table.AddElement(0, 'n');
    table.AddElement(1, 'l');
    table.InitializeTable();
    // The weights add up to 4. Draws from 0 to just below 1 give l, and those from 1 up to and
    // including 4 give h; n has no weight and must not come up even at the edges.
    for (const auto& [draw, item] : {std::pair{0.0f, 'l'}, {0.99f, 'l'}, {1.0f, 'h'}, {4.0f, 'h'}}) {
        EXPECT_EQ(table.ItemAt(draw), item) << draw;
    }
}

TEST(BuyableItemTest, DescribesItsBonusesInOrder) {
    BuyableSkin skin;
    EXPECT_EQ(skin.GetGeneratedDescription(), "");
    // Health is told as a total: 2 extra on top of 3 make 5 Hearts.
    skin.ExtraHealth = 2;
    skin.CoinMultipler = 0.15f;
    skin.MovementSpeedMultiplier = 0.125f;
    skin.PetName = "Drake";
    EXPECT_EQ(skin.GetGeneratedDescription(), "5 Hearts\n+15% Coins Per Level\n+12.5% Movement Speed\nPet: Drake\n");
}

using UtilsTest = GameTest;

TEST_F(UtilsTest, TheEndlessModeDrawsEveryLevelButTheTutorialAndTheBosses) {
    Play("frames 1");
    std::set<std::string> drawn;
    for (int draw = 0; draw < 1000; ++draw) {
        Utils::SetNextRandomLevelForEndlessMode(draw % 4);
        drawn.insert(GameManager::Me->NextLevelToLoad);
        ASSERT_LT(GameManager::Me->CurrentLevelNumber, 10);
    }
    // Four worlds with nine levels below number 10 make 36, less the tutorial.
    EXPECT_EQ(drawn.size(), 35U);
    EXPECT_FALSE(drawn.contains("World.1.Level.1"));
}

}  // namespace
}  // namespace tarvock
