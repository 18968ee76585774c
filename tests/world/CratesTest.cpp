/*
 * Breaks crates and chests in an arena and follows what comes of it: loot that flies, settles and
 * is picked up, drop tables, and the chest counts in GameManager. Break kills the crate's health
 * and Loose then looks up the bodies by name. Loot does not all appear at once, so the tests run
 * some frames between the two. The last test turns to pickups that wait until the hero needs them.
 */
#include "world/crates/Crates.h"

#include <gmock/gmock.h>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "support/ArenaTest.h"
#include "world/pickups/Pickups.h"

namespace tarvock {
namespace {

class CratesTest : public ArenaTest {
protected:
    CratesTest() { Enter(); }

    static void Break(const Ref<SceneObject>& crate) { crate->GetComponent<HealthBase>()->Kill(); }

    /// The loot and splinters that lie about.
    static std::vector<Ref<RigidBody>> Loose(std::string_view name = "Physics") {
        // The name may stand anywhere in the object's name. The search is made anew at each call,
        // so bodies removed since are not in the result.
        std::vector<Ref<RigidBody>> found;
        for (const Ref<RigidBody>& body : Use<Scene>().FindAll<RigidBody>()) {
            if (body->Owner().name.find(name) != std::string::npos) found.push_back(body);
        }
        return found;
    }

    static GameManager& Game() { return *GameManager::Me; }
};

TEST_F(CratesTest, LootBurstsOutBouncesComesToRestAndIsCollected) {
    // The hero waits out of reach, 140 from the chest, so that the loot can come to rest before he
    // collects it.
    Hero().Owner().SetPosition(kStart + Vec2(-100, 0));
    const Ref<SceneObject> chest = Spawn("World/Chests/Chest", {40, 0});
    Break(chest);
    // The broken chest is only switched off at first; the reference turns empty later, when the
    // object is destroyed.
    EXPECT_FALSE(chest->IsActive());
    RunFrames(10);
    const auto loot = Loose();
    ASSERT_GE(loot.size(), 6);
    EXPECT_GE(Loose("WoodFragment").size(), 4);
    EXPECT_TRUE(std::ranges::any_of(loot, [](const auto& body) { return body->velocity.y > 0; })) << "it bursts up";

    RunFrames(4 * 60);
    EXPECT_FALSE(chest) << "a broken chest is removed";
    for (const Ref<RigidBody>& body : Loose()) {
        EXPECT_LT(body->velocity.Length(), 1) << body->Owner().name;
        EXPECT_NEAR(body->Owner().Position().y, kStart.y + 5, 1) << body->Owner().name;
    }

    // He passes over the whole spread in steps of 10, from -90 to -90 + 10 * 19 = 100, with three
    // frames at each place to pick things up.
    for (int step = 0; step < 20; ++step) {
        Hero().Owner().SetPosition(kStart + Vec2(-90.0f + 10 * step, 0));
        RunFrames(3);
    }
    // Whatever is left is a failure of its own, told with its name and place.
    for (const auto& body : Loose())
        ADD_FAILURE() << body->Owner().name << " " << body->Owner().Position().x << " " << body->Owner().Position().y;
    EXPECT_GT(Game().CoinsCollectedInLevel + Game().ApplesCollectedInLevel, 0);
}

TEST_F(CratesTest, ADropTableGivesAtLeastOneAndNeverItsMaximum) {
    // The ranges are so narrow that chance has no say: 2 to 3 always gives 2, since the maximum is
    // left out. 0 to 0 still gives one, and 40 to 41 stops at 30, so a single crate's drop has an
    // upper limit too.
    for (const auto& [fewest, most, drops] : {std::tuple{0, 0, 1}, {2, 3, 2}, {40, 41, 30}}) {
        WriteData(fmt::format("Loot/Test{}.yaml", fewest),
                  fmt::format("type: CrateItemInfo\nTemplates: [Items/CoinPhysics]\nProbabilities: [1]\n"
                              "NumObjectsMin: {}\nNumObjectsMax: {}",
                              fewest, most));
        const Ref<SceneObject> crate = Make(
            fmt::format("{{at: [300, 60], components: {{CrateBreakable: {{CrateItemInfo: Loot/Test{}}}}}}}", fewest));
        crate->GetComponent<CrateBase>()->SpawnAllItems();
        RunFrames(20);
        EXPECT_EQ(Loose("Coin").size(), drops) << fewest;
        // Coins left lying would be counted in the next case, and the frame lets them go.
        for (const auto& body : Loose("Coin")) body->Owner().Destroy();
        RunFrames(1);
    }
}

TEST_F(CratesTest, ADropTableWithMoreWeightsThanKeysIsADataError) {
    WriteData("Loot/Uneven.yaml", "type: CrateItemInfo\nTemplates: [Items/CoinPhysics]\nProbabilities: [1, 2]\n");
    WriteData("Crates/Uneven.yaml", "components:\n  CrateBreakable: {CrateItemInfo: Loot/Uneven}\n");
    try {
        // The mistake has to come out on loading, before any crate is broken.
        Use<Resources>().Load<Template>("Crates/Uneven");
        ADD_FAILURE() << "it loaded";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Uneven.yaml"));
        EXPECT_THAT(error.what(), testing::HasSubstr("differ in length"));
    }
}

TEST_F(CratesTest, ARegularChestCountsOnceAndASecretOneOnlyWhenFound) {
    const Ref<SceneObject> chest = Spawn("World/Chests/Chest", {60, 0});
    Spawn("World/Chests/Crate", {80, 0});
    EXPECT_EQ(Game().CurLevelNumRegularChestsTotal, 1);
    // Switching a chest off and on again must not count it twice.
    chest->SetActive(false);
    chest->SetActive(true);
    EXPECT_EQ(Game().CurLevelNumRegularChestsTotal, 1);

    // A secret chest enters the treasure count when broken and leaves both regular counts alone.
    Break(Spawn("World/Chests/SecretChest", {100, 0}));
    EXPECT_EQ(Game().CurLevelNumTreasureChestsFound, 1);
    EXPECT_EQ(Game().CurLevelNumRegularChestsTotal, 1);
    EXPECT_EQ(Game().CurLevelNumRegularChestsFound, 0);
    Break(chest);
    EXPECT_EQ(Game().CurLevelNumRegularChestsFound, 1);
}

TEST_F(CratesTest, WithoutAdvertsAnAdvertCrateIsAPlainOne) {
    // The advert crate switches itself off within two frames and one plain Crate is there in its
    // stead.
    const Ref<SceneObject> advert = Spawn("World/Chests/AdvertCrate", {60, 0});
    RunFrames(2);
    EXPECT_FALSE(advert->IsActive());
    Play("expect count Crate = 1");
}

TEST_F(CratesTest, LootLyingAboutGoesWithTheLevel) {
    Break(Spawn("World/Chests/SecretChest", {60, 0}));
    // After three frames some of the loot is out and some may still be coming; the 30 frames after
    // the reload would bring such latecomers to light.
    RunFrames(3);
    EXPECT_FALSE(Loose().empty());
    Play("level Arena");
    EXPECT_TRUE(Loose().empty());
    Play("frames 30");
    EXPECT_TRUE(Loose().empty()) << "nor does what was still on its way from the pool";
}

TEST_F(CratesTest, APotionWaitsForAHurtHeroAndARefillForASpentDash) {
    const Ref<SceneObject> potion = Spawn("Items/Potion", {});
    RunFrames(5);
    EXPECT_TRUE(potion) << "the hero is not hurt";
    // The potion lies on the hero all along, so only the loss of health can make him take it.
    Hero().healthBase->health = 1;
    RunFrames(3);
    EXPECT_FALSE(potion);
    EXPECT_EQ(Hero().healthBase->health, 2);

    const Ref<Refill> refill = Spawn("Items/DashRefill", {60, 0})->GetComponent<Refill>();
    Hero().Owner().SetPosition(kStart + Vec2(60, 0));
    RunFrames(5);
    EXPECT_TRUE(refill->Pickable) << "the dash is ready";
    // Dashing on the refill uses it up, but unlike the potion it stays in place and can be picked
    // again later, here after 2.6 * 60 = 156 frames.
    Play("hold dash right 2\nframes 2");
    EXPECT_FALSE(refill->Pickable);
    Play("frames 15\nhold dash 1");
    EXPECT_EQ(Hero().State(), Player::States::Dash) << "the dash is back before its cooldown";
    RunFrames(2.6 * 60);
    EXPECT_TRUE(refill->Pickable);
}

}  // namespace
}  // namespace tarvock
