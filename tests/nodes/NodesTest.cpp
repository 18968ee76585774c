/*
 * Runs small graphs on a probe object in the arena and checks what their nodes do. Run writes a
 * graph to a data file, makes the probe with it and plays one frame; the graph answers by giving
 * the hero coins, which TakeMarks reads and clears. Holds wraps a single condition in the same
 * way. Other tests look at the probe, the hero, the log or the screen instead. That first frame
 * inside Run counts in the frame sums of the tests below.
 */
#include "engine/graph/GraphOwner.h"
#include "services/PlatformManager.h"
#include "support/ArenaTest.h"
#include "world/interactables/Doors.h"

namespace tarvock {
namespace {

/// The nodes, and the ways of nodes, that no graph of the catalogue or of the enemies shows.
class NodesTest : public ArenaTest {
protected:
    NodesTest() { Enter(); }

    /// An object called Probe, at (300, 100), that runs the graph. `components` and `rest` add to its template.
    Ref<SceneObject> Run(const std::string& graph, const std::string& components = "", const std::string& rest = "") {
        // One probe lives at a time, so scripts can find it by name; the counter gives a new graph
        // its own path rather than overwriting an earlier one.
        if (probe) probe->Destroy();
        const std::string path = fmt::format("Graphs/Probe{}", ++graphs);
        WriteData(path + ".yaml", graph);
        // Doubled braces are literal ones for fmt. The braces inside components and rest stay
        // single, because they arrive as arguments.
        probe =
            Make(fmt::format("{{name: Probe, at: [300, 100], components: {{FlowGraphOwner: {{graph: {}}}, {}}}, {}}}",
                             path, components, rest));
        // By the time Run returns, the start chain has begun and a frame chain has run once.
        RunFrames(1);
        return probe;
    }

    /// Graphs answer by giving the hero coins.
    static std::string Mark(int coins) {
        // Callers use 1, 10, 100 and 1000 for different ways out, so that a sum tells which of
        // them ran and how often.
        return fmt::format("[{{Call: Player.PickedCoin, Of: Player, With: {}}}]", coins);
    }
    // Sets the count back to 0, so that the next check does not see these coins.
    static int TakeMarks() { return std::exchange(GameManager::Me->CoinsCollectedInLevel, 0); }

    // False means that no mark came, so a mistyped condition can look like one that does not hold;
    // pair it with a case that must be true.
    bool Holds(const std::string& condition, const std::string& components = "", const std::string& rest = "") {
        Run("start: [{If: " + condition + ", Then: " + Mark(1) + "}]", components, rest);
        return TakeMarks() == 1;
    }

    Ref<SceneObject> probe;
    int graphs = 0;
};

// Makes the probe a character with its own speed and damage, which some nodes prefer to the
// numbers they are given.
const std::string kCharacter = "Entity: {MaxRun: 60, DamageAmount: 2, SpriteHolder: .}, BoxCollider: {}";

TEST_F(NodesTest, ASwitchFiresEveryCaseThatFitsOrElseItsDefault) {
    // The value 1 fits the first and the third case, 1 + 100 = 101; 5 fits none and takes the
    // default.
    for (const auto& [value, marks] : {std::pair{1, 101}, {2, 10}, {5, 1000}}) {
        Run(fmt::format(
            "start: [TemplateAction, SwitchIntCustom: {{Value: {}, intCases: [1: {}, 2: {}, 1: {}], Default: {}}}]",
            value, Mark(1), Mark(10), Mark(100), Mark(1000)));
        EXPECT_EQ(TakeMarks(), marks);
    }
}

TEST_F(NodesTest, QueriesAnswer) {
    const std::string gun = "ProjectileSpawner: {gunBarrel: Barrel}";
    const std::string barrel = "children: {Barrel: {at: [4, 2], rotation: -90}}";
    // The query finds the probe when it has an Entity, and none otherwise.
    EXPECT_TRUE(Holds("{Equal: [{TemplateQuery: {}}, $self]}", kCharacter));
    EXPECT_TRUE(Holds("{Equal: [{TemplateQuery: {}}, none]}"));
    // The barrel's -90 degrees are reported as 270. Its position is the probe's plus its own, (300
    // + 4, 100 + 2). Without a spawner the angle is 0, even though a Barrel child exists.
    EXPECT_TRUE(Holds("{Equal: [{GetGunBarrelAngle: {}}, 270]}", gun, barrel));
    EXPECT_TRUE(Holds("{Equal: [{GetGunBarrelAngle: {}}, 0]}", "", barrel));
    EXPECT_TRUE(Holds("{Equal: [{GetGunBarrelPosition: {}}, [304, 102]]}", gun, barrel));
    // Equal minimum and maximum offsets take the chance out of the result: (5 + 1, 5 + 2).
    EXPECT_TRUE(
        Holds("{Equal: [{RandomizePosition: {Position: [5, 5], Min Offset: [1, 2], Max Offset: [1, 2]}}, [6, 7]]}"));
    EXPECT_FALSE(Holds("{IsAdsEnabled: {}}"));
    EXPECT_FALSE(Holds("{HasMaxHealth: $self}"));
    // Trying both values shows that the answers follow the state; the hero's health is full at 3
    // and not at 2.
    for (const bool truth : {true, false}) {
        GameManager::Me->SetPlayerMale(truth);
        Hero().healthBase->health = truth ? 3 : 2;
        EXPECT_EQ(Holds("{IsPlayerMale: {}}"), truth);
        EXPECT_EQ(Holds("{HasMaxHealth: Player}"), truth);
    }
}

TEST_F(NodesTest, ACharacterDealsItsOwnDamageAndATouchOnlyOneHeart) {
    Hero().healthBase->SetHealth(20);
    // The rows share one hero, so their order matters: 20 - 5 = 15, then the character's own 2
    // replaces the 5, giving 13. A touch takes 1 whatever the node says, a negative heal does
    // nothing, and 12 + 4 = 16.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"DamageTargetAction: {Other: Player, Damage Amount: 5}", "", 15},
        {"DamageTargetAction: {Other: Player, Damage Amount: 5}", kCharacter, 13},
        {"DamageCollidedEntityAction: {Other: Player, Damage On Hit: 5.9}", "", 12},
        {"HealTargetAction: {Other: Player, Heal Amount: -1}", "", 12},
        {"HealTargetAction: {Other: Player, Heal Amount: 4}", "", 16}};
    for (const auto& [node, components, health] : cases) {
        Run("start: [" + node + "]", components);
        EXPECT_EQ(Hero().healthBase->health, health) << node;
        RunSeconds(1.1);
    }
}

TEST_F(NodesTest, OverlapTestsFindOnlyOtherThingsWithHealth) {
    // The % stands for the name of the node's output. naming fills it in on a copy, so the text
    // serves both nodes.
    const std::string outputs = "Layer Mask: [Default, Solid], Did Not Collide Any Object: " + Mark(100) +
                                ", Collided Object: [{If: {Equal: [$%, Player]}, Then: " + Mark(1) + "}]";
    const auto naming = [&](const std::string& output) {
        return std::string(outputs).replace(outputs.find('%'), 1, output);
    };
    const std::string body = "BoxCollider: {isTrigger: true}, ScriptObjectHealth: {}";

    Run("frame: [CheckCollisionOverlapCircle: {Circle Radius: 60, " + naming("First Hit Object") + "}]", body);
    // The probe has a collider and health itself, so a miss here shows that it does not find
    // itself.
    EXPECT_EQ(TakeMarks(), 100);
    Play("set player.x = 290\nframes 1");
    EXPECT_EQ(TakeMarks(), 1);

    Run("frame: [CheckCollider2DOverlap: {" + naming("Hit Object") + "}]", body);
    probe->SetPosition({290, 60});
    RunFrames(20);
    // Run's frame gives the one miss. The 20 frames after the move give two hits, so this node
    // does not answer in every frame.
    EXPECT_EQ(TakeMarks(), 100 + 2);
}

TEST_F(NodesTest, ABossKeepsItsHeightAndItsOwnSpeed) {
    Run("frame: [BossMovementFollowTargetWithLimitations: {Speed: 999, Y Value: 100}]",
        kCharacter + ", VisionRange: {radius: 300}");
    RunFrames(59);
    // The character's MaxRun of 60 counts, not the 999: one unit a frame over 1 + 59 frames takes
    // x from 300 to 240.
    EXPECT_NEAR(probe->Position().x, 240, 0.01);
    RunSeconds(2);
    // The follower stops exactly above its target instead of swinging around it, still at the
    // given height.
    EXPECT_EQ(probe->Position(), Vec2(kStart.x, 100));
}

TEST_F(NodesTest, TurnsGoTheShortWayRoundAndOutlastTheObjectsSwitch) {
    Run("start: [RotateObjectAngle: {Z Angle: 350}]\nframe: [RotateObjectIndefinitely: {Degrees Per Sec: 60, Child "
        "Object Name: Wheel}]",
        "", "rotation: 30, children: {Wheel: {}}");
    RunFrames(29);
    // From 30 to 350 the short way is 40 degrees down through 0. After 1 + 29 frames half of that
    // is done, which leaves 10; remainder makes the check indifferent to whole turns. The wheel
    // has turned 60 * 0.5 = 30.
    EXPECT_NEAR(std::remainder(probe->Rotation(), 360), 10, 0.01);
    EXPECT_NEAR(probe->Find("Wheel")->LocalRotation(), 30, 0.01);
    // The turn must finish although its object is switched off halfway.
    probe->SetActive(false);
    RunFrames(32);
    EXPECT_EQ(probe->Rotation(), 350);
}

TEST_F(NodesTest, SomeNodesEndTheChain) {
    const std::string looks = "SpriteRenderer: {sprite: \"Art/Pickups/Coin#0\"}";
    const auto passes = [&](const std::string& node, float x) {
        // Dropping the first bracket of the mark puts it into the same list, right after the node,
        // so it is reached if the node lets the chain go on. The probe is moved after Run's frame
        // and before the event.
        Run("on go: [" + node + ", " + Mark(1).substr(1), looks)->SetPosition({x, 100});
        SendGraphEvent(*probe, "go");
        // No frame runs in between, so a node must pass the chain on within the event itself to
        // count.
        return TakeMarks() == 1;
    };
    EXPECT_FALSE(passes("LinearMovement", 300));
    EXPECT_FALSE(passes("LaunchAbilityProjectile", 300));
    // A lone value is the lifetime, which comes before the ways out.
    EXPECT_FALSE(passes("LaunchAbilityObject: 5", 300));
    EXPECT_FALSE(passes("LaunchSkinBonusAbilityObject: 5", 300));
    // Two templates with one probability do not match, and the chain ends there.
    EXPECT_FALSE(passes("SpawnPhysicsObjectWithForce: {Templates: [a, b], Spawn Probabilities: [1]}", 300));
    // Distance matters, with a limit of its own for each of these two nodes: the sound stops the
    // chain by x = 500, the projectile passes there and stops it by 600.
    EXPECT_TRUE(passes("PlaySFXAction: Coin", 300));
    EXPECT_FALSE(passes("PlaySFXAction: Coin", 500));
    EXPECT_TRUE(passes("LaunchProjectile", 500));
    EXPECT_FALSE(passes("LaunchProjectile", 600));
    EXPECT_TRUE(passes("GoToNormalStateAction", 300));
}

TEST_F(NodesTest, AMirroredGunKeepsItsAngle) {
    for (const int side : {1, -1}) {
        Run("start: [SetProjectileSpawnerAngle: 30]", "ProjectileSpawner: {Angle: 5}",
            fmt::format("scale: [{}, 1]", side));
        // With the scale at -1 the node leaves the spawner at its template's 5 instead of setting
        // 30.
        Play(fmt::format("frames 1\nexpect field Probe ProjectileSpawner.Angle = {}", side > 0 ? 30 : 5));
    }
}

TEST_F(NodesTest, WhatIsSpawnedAppearsClearOfTheGroundAndGoesWithTheLevel) {
    // The dictionary maps prize to World/Target, hence the count of Target. $Pos holds the place
    // of the prize spawned just before, so the coin appears at 400 + 1. The probabilities leave
    // BonePhysics as the one choice, and the maximum of 4 is exclusive, which makes exactly 3.
    Run(R"(start:
  - SpawnPooledObjectAction: {Template Name: Items/Apple, Offset: [5, 0]}
  - SpawnTemplate: {Template: prize, Spawn Pos: [0, 0]}
  - SpawnTemplate: {Template: prize, Spawn Pos: [400, 60]}
  - PlayVFXAction: {Vfx Id: Items/Coin, Use Custom Position: true, Custom Position: $Pos, Offset: [1, 0]}
  - SpawnPhysicsObjectWithForce:
      {Templates: [Items/BonePhysics, Items/CoinPhysics], Spawn Probabilities: [1, 0], Offset: [0, -70],
       Force X Range: [0, 0], Force Y Range: [0, 0], Num Objects Min: 3, Num Objects Max: 4})",
        "TemplateDictionary: {Templates: {prize: World/Target}}");
    // The bones are asked for at y = 100 - 70 = 30 but must be found above 160. Entering the level
    // again has to clear away what was spawned.
    Play(R"(frames 6
        expect field Apple SceneObject.x = 305
        expect count Target = 1
        expect field Coin SceneObject.x = 401
        expect count BonePhysics = 3
        expect field BonePhysics SceneObject.y > 160
        level Arena
        expect count Target = 0
        expect count BonePhysics = 0)");
}

TEST_F(NodesTest, AnObjectCanHideAtOnceAndGoLater) {
    Run("start: [DestroyObjectAction: {'Deactivate Sprite Only?': true, Delay (secs): 1}]", "Entity: {}",
        "children: {SpriteHolder: {}}");
    // The sprite holder goes at once while the object itself lives on for its delay of one second.
    EXPECT_TRUE(probe->IsActive());
    EXPECT_FALSE(probe->Find("SpriteHolder")->IsActive());
    RunSeconds(1.1);
    EXPECT_FALSE(probe);
}

TEST_F(NodesTest, RewardsGiveOnlyWhatIsMoreThanNothing) {
    // Apples are compared with the count at the start and are not reset between rows, so the last
    // row still expects the 2 gained before it. Coins are taken after each row.
    const int apples = Hero().NumApples;
    const std::tuple<std::string, int, int> cases[] = {{"IncrementCoinCount: {Player: Player, Amount: 3}", 3, 0},
                                                       {"IncrementCoinCount: {Player: Player, Amount: 0}", 0, 0},
                                                       {"IncrementCoinCount: {Player: Player, Amount: -2}", 0, 0},
                                                       {"IncrementCoinCount: {Player: none, Amount: 3}", 0, 0},
                                                       {"IncrementZezizCount: {Player: Player, Amount: 2}", 0, 2},
                                                       {"IncrementZezizCount: {Player: Player, Amount: -1}", 0, 2}};
    for (const auto& [node, coins, moreApples] : cases) {
        Run("start: [" + node + "]");
        EXPECT_EQ(TakeMarks(), coins) << node;
        EXPECT_EQ(Hero().NumApples, apples + moreApples) << node;
    }
    Play("expect count CoinText = 1\nexpect count ZezizText = 1");

    // Two chests counted in and one found should read 1/2.
    Run("start: [IncrementRegularChestInitialCount, IncrementRegularChestInitialCount, "
        "IncrementRegularChestFoundCount, "
        "IncrementTreasureChestCount]");
    Play("frames 2\nexpect text RegularChestCountText = 1/2\nexpect text TreasureChestCountText = 1/2");

    Run("start: [PickItem: {Player: Player, Item Id: Key.Red}]");
    EXPECT_TRUE(Hero().HasItem("Key.Red"));
    // An empty item id gives a log line that names the probe.
    Run("start: [PickItem: {Player: Player, Item Id: \"\"}]");
    EXPECT_EQ(Logged("Null item ID for pickable item: Probe"), 1);
}

TEST_F(NodesTest, ASwitchActsOnItsTargetOrOnAnother) {
    WriteData("Graphs/Lamp.yaml", "on ping: " + Mark(1) + "\non pong: " + Mark(10));
    // Lamp runs the graph as a flow graph and Other as a state graph, so both kinds of owner have
    // to receive events.
    const std::string lamps =
        "children: {Lamp: {components: {FlowGraphOwner: {graph: Graphs/Lamp}}}, Other: {components: {StateGraphOwner: "
        "{graph: Graphs/Lamp}}}}";
    const Ref<SceneObject> lever =
        Run("on go: [SendEventToInteractableTarget: ping, SendEventToInteractableTarget: {Event Name: pong, Target "
            "Override: "
            "Other}]\non flip: [ToggleObjectVisibility]\non blank: [SendEventToInteractableTarget: \"\"]",
            "Interactable: {Target: Lamp}", lamps);
    SendGraphEvent(*lever, "go");
    RunFrames(1);
    // The ping goes to the lever's own target for 1, and the pong to the override for 10.
    EXPECT_EQ(TakeMarks(), 11);

    SendGraphEvent(*lever, "blank");
    RunFrames(1);
    EXPECT_EQ(Logged("event name of SendEventToInteractableTarget cannot be empty: Probe -> Lamp"), 1);

    const Ref<SceneObject> lamp = lever->Find("Lamp");
    // The lamp starts visible, so the first flip hides it and the second shows it again.
    for (const bool shown : {false, true}) {
        SendGraphEvent(*lever, "flip");
        RunFrames(1);
        EXPECT_EQ(lamp->IsActiveSelf(), shown);
    }
}

TEST_F(NodesTest, ADoorMarkedOpenStaysOpen) {
    const Ref<SceneObject> door =
        Run("on open: [SetDoorStateAction: true]\non shut: [SetDoorStateAction: false]", "DoorInteractable: {}");
    for (const bool open : {true, false}) {
        SendGraphEvent(*door, open ? "open" : "shut");
        RunFrames(1);
        // The flag follows both events: true after open, false after shut.
        EXPECT_EQ(door->GetComponent<DoorInteractable>()->IsDoorOpen, open);
    }
}

TEST_F(NodesTest, ATimerFiresOnceForEachOfItsPeriods) {
    Run("frame: [TimerAction: {Time in Secs: 1, Timer Done: " + Mark(1) + "}]");
    RunFrames(150);
    // 1 + 150 frames are about 2.5 s, so two periods of one second are complete.
    EXPECT_EQ(TakeMarks(), 2);
    probe->SetActive(false);
    probe->SetActive(true);
    // Had the timer kept its half period, 40 more frames would have completed the third.
    RunFrames(40);
    EXPECT_EQ(TakeMarks(), 0) << "the timer begins again with the graph";
}

TEST_F(NodesTest, AShortPauseHoldsGameTimeForItsRealSeconds) {
    Run("start: [PauseGameTemporarily: 0.5]");
    // Read after Run, when the pause already holds. The 0.5 s last 30 real frames, so time stands
    // still after 25 more and moves again after another 10.
    const double pausedAt = Time::Now();
    RunFrames(25);
    EXPECT_EQ(Time::Now(), pausedAt);
    RunFrames(10);
    EXPECT_GT(Time::Now(), pausedAt);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(NodesTest, AHubDoorLeadsIntoItsLevelAndABannerShows) {
    // The empty message must not wipe out Welcome. The level's name is put together from the
    // numbers on the probe's container.
    Run("start: [ShowMessageText: Welcome, ShowMessageText: \"\", LoadLevelAction]",
        "WorldAndLevelNumberContainer: {WorldNumber: 2, LevelNumber: 3}");
    EXPECT_EQ(GameManager::Me->NextLevelToLoad, "World.2.Level.3");
    Play("expect text GameHUD/MessageText = Welcome");
}

TEST_F(NodesTest, ARewardedAdvertPaysAtOnceOnlyInTheFirstTutorial) {
    const std::string graph = "start: [ShowRewardedAd: {Ad Shown: " + Mark(1) + ", Ad Skipped: " + Mark(10) + "}]";
    Run(graph);
    RunFrames(60);
    // Neither way out may run, so both the 1 and the 10 have to be missing.
    EXPECT_EQ(TakeMarks(), 0) << "no advert can be had here, and none answers";

    // World 1, level 1 and the switched-off flag must be set before Run, because the reward is
    // expected within Run's own frame, with no further frames.
    GameManager::Me->SetWorldLevelNumberAndName(1, 1);
    PlatformManager::Me->showAdsInFirstLaunchTutorial = false;
    Run(graph);
    EXPECT_EQ(TakeMarks(), 1);
    Play("expect text GameHUD/MessageText = \"Ad skipped in tutorial\"");
}

}  // namespace

}  // namespace tarvock
