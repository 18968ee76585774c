/*
 * Asks the pool for objects and steps the engine frame by frame to see when they arrive and which
 * instances they are. The pool answers through a callback that appends to `arrived`: during the
 * call for an instance it has kept, in a later frame for a new one. The length and order of that
 * list therefore tell the tests what the pool did.
 */
#include "core/pool/ObjectPoolManager.h"
#include "support/EngineTest.h"

namespace tarvock {
namespace {

class ObjectPoolTest : public EngineTest {
protected:
    ObjectPoolTest() {
        WriteData("Thing.yaml", "tag: Thing");
        Make("components: {ObjectPoolManager: {}}");
    }

    void Request(const std::string& key = "Thing") {
        Pool().SpawnPooledObject(
            key, [this](Ref<SceneObject> object) { arrived.push_back(object); }, Vec2{3, 4});
    }
    static ObjectPoolManager& Pool() { return *ObjectPoolManager::Me; }

    std::vector<Ref<SceneObject>> arrived;
};

TEST_F(ObjectPoolTest, SpreadsNewInstancesOverFramesAndHandsKeptOnesOverAtOnce) {
    for (int count = 0; count < 4; ++count) Request();
    // The length is read before each frame runs: nothing arrives within the calls themselves, the
    // first frame brings two, and each later one brings one more.
    for (std::size_t expected : {0, 2, 3, 4}) {
        EXPECT_EQ(arrived.size(), expected);
        RunFrames(1);
    }

    Pool().ReturnPooledObject(arrived[0]);
    Pool().ReturnPooledObject(arrived[1]);
    arrived[1]->SetPosition({9, 9});
    // The instance returned last is handed out first. It has to be moved from (9, 9) to the
    // requested place and arrives switched off and without a parent, so switching it on is left to
    // the receiver.
    Request();
    ASSERT_EQ(arrived.size(), 5U);
    EXPECT_EQ(arrived[4].Get(), arrived[1].Get());
    EXPECT_EQ(arrived[4]->Position(), Vec2(3, 4));
    EXPECT_FALSE(arrived[4]->IsActive() || arrived[4]->Parent());
}

TEST_F(ObjectPoolTest, NeverHandsOutAnInstanceTwiceOrOneThatWasDestroyed) {
    Request();
    Request();
    RunFrames(2);
    // Instance 0 goes back twice and instance 1 is destroyed after its return, so only one usable
    // instance is kept. The first request gets it at once; the second finds nothing and must wait
    // for a new one.
    for (int index : {0, 0, 1}) Pool().ReturnPooledObject(arrived[index]);
    arrived[1]->Destroy();

    Request();
    Request();
    ASSERT_EQ(arrived.size(), 3U);
    EXPECT_EQ(arrived[2].Get(), arrived[0].Get());
}

TEST_F(ObjectPoolTest, ResetDropsQueuedAndLoadingRequestsAndABadKeyGivesNull) {
    // One frame delivers two of the three requests. The third and the one added next are still
    // open when the pool is reset, and three more frames must not bring them.
    for (int count = 0; count < 3; ++count) Request();
    RunFrames(1);
    Request();
    Pool().ResetPool();
    RunFrames(3);
    EXPECT_EQ(std::exchange(arrived, {}).size(), 2U);

    Request("");
    Request("Nothing");
    RunFrames(1);
    ASSERT_EQ(arrived.size(), 2U);
    EXPECT_FALSE(arrived[0] || arrived[1]);
}

TEST_F(ObjectPoolTest, ThePreloaderKeepsOneToTenOfEachKeyReady) {
    for (const auto& [asked, kept] : {std::pair{25, 10U}, {0, 1U}}) {
        const std::string key = fmt::format("Thing{}", asked);
        WriteData(key + ".yaml", "tag: Thing");
        Make(fmt::format("components: {{ObjectPoolPreloader: {{objectsToPreload: [{}], numItemsToPreload: {}}}}}", key,
                         asked));
        RunSeconds(7);
        arrived.clear();
        // Asks for one more than should be ready. The surplus request cannot be answered at once,
        // so the count shows that neither fewer nor more were kept.
        for (std::size_t count = 0; count <= kept; ++count) Request(key);
        EXPECT_EQ(arrived.size(), kept) << asked;
    }
}

TEST_F(ObjectPoolTest, WhatHasALifetimeLivesAWholeOneEachTimeItIsTaken) {
    WriteData("Timed.yaml", "components: {DestroyObjectAfterWaitTime: {TimeInSecs: 0.8}}");
    WriteData("Loot.yaml",
              "components: {ReturnItemsToPoolAfterRandomWaitTime: {TimeInSecsMin: 0.7, TimeInSecsMax: 0.9}}");
    for (const char* key : {"Particles/Ember", "Timed", "Loot"}) {
        arrived.clear();
        for (int life = 0; life < 2; ++life) {
            SCOPED_TRACE(key);
            Request(key);
            RunFrames(1);
            arrived.back()->SetActive(true);
            // The lifetimes of 0.8 and of 0.7 to 0.9 seconds end between the two checks, at 0.6
            // and 1.0. In the second round the same instance must last past 0.6 again, which fails
            // if time from its first life still counts.
            RunSeconds(0.6);
            EXPECT_TRUE(arrived.back()->IsActive());
            RunSeconds(0.4);
            EXPECT_FALSE(arrived.back()->IsActive());
        }
        EXPECT_EQ(arrived[0].Get(), arrived[1].Get());
    }
}

}  // namespace
}  // namespace tarvock
