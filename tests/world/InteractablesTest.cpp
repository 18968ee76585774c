/*
 * Spawns switches, plates, doors, portals and signs near the hero, then moves him or strikes the
 * object, lets some frames pass and reads the state that results. Objects and hero are both placed
 * by offsets from the same start, so equal offsets put him on the object. The frame counts bracket
 * each delay: one check falls before it ends and another after, so a change to a delay in the game
 * can call for new counts here.
 */
#include "world/interactables/Interactable.h"

#include "engine/graph/GraphOwner.h"
#include "support/ArenaTest.h"
#include "world/interactables/Doors.h"
#include "world/interactables/Secrets.h"

namespace tarvock {
namespace {

class InteractablesTest : public ArenaTest {
protected:
    InteractablesTest() { Enter(); }

    static Ref<Interactable> SpawnSwitch(const std::string& path, Vec2 offset) {
        return Spawn(path, offset)->GetComponent<Interactable>();
    }
    static void MoveHero(Vec2 offset) { Hero().Owner().SetPosition(kStart + offset); }
};

TEST_F(InteractablesTest, EveryBlowFlipsASwitchButNotTwiceWithinItsGuard) {
    // The three hits fall at frames 0, 12 and 20. The one at 12 changes nothing and the one at 20
    // flips the lever back, so the guard ends between them, and an ignored blow doesn't start it
    // afresh.
    const Ref<Interactable> lever = SpawnSwitch("World/Switches/Lever", {100, 0});
    EXPECT_TRUE(lever->TakeDamage(5));
    EXPECT_TRUE(lever->Toggle);
    RunFrames(12);
    EXPECT_TRUE(lever->TakeDamage(1)) << "a blow within the guard is taken, and changes nothing";
    EXPECT_TRUE(lever->Toggle);
    RunFrames(8);
    EXPECT_TRUE(lever->Kill());
    EXPECT_FALSE(lever->Toggle);
    EXPECT_TRUE(lever->TakeHeal(3));
    EXPECT_EQ(lever->health, lever->maxHealth);
    EXPECT_FALSE(lever->dead);
    // Two plays for three hits: the blow inside the guard must be silent too.
    Play("frames 2\nexpect played Sounds/Lever = 2");

    const Ref<Interactable> plate = SpawnSwitch("World/Switches/PressurePlate", {-100, 0});
    EXPECT_FALSE(plate->TakeDamage(1)) << "a plate's switch ignores blows";
    EXPECT_FALSE(plate->Toggle);
}

TEST_F(InteractablesTest, AKeySwitchTakesItsKeyOnceAndAsksForItUntilThen) {
    // A refused toggle shows the sign and leaves the key still to be found. Once the key is handed
    // over, itemAcquired stands in for it, so the last toggle works although the hero no longer
    // carries one.
    const Ref<Interactable> lever = SpawnSwitch("World/Switches/KeyLever", {100, 0});
    const Ref<SceneObject> sign = lever->Owner().Find("ItemUI");
    EXPECT_FALSE(lever->ToggleInteractable(true));
    EXPECT_TRUE(sign->IsActive());
    RunFrames(5 * 60);
    EXPECT_FALSE(sign->IsActive()) << "the sign fades away after a while";

    Hero().PickItem("Key.Gold", &Hero().Owner());
    EXPECT_TRUE(lever->ToggleInteractable(true));
    EXPECT_TRUE(lever->itemAcquired);
    EXPECT_FALSE(Hero().HasItem("Key.Gold"));
    RunFrames(20);
    EXPECT_TRUE(lever->ToggleInteractable(false));
    EXPECT_FALSE(lever->Toggle);
}

TEST_F(InteractablesTest, TheArrowPointsOnlyAtATargetBeyondTwoTiles) {
    // The first entry spells out std::pair because the bare braces after it give the compiler no
    // type to deduce. At 16 pixels a tile, two tiles are 32 pixels, and that exact distance
    // already shows the arrow.
    for (const auto& [distance, shown] : {std::pair{31.0f, false}, {32.0f, true}}) {
        const Ref<Interactable> lever = SpawnSwitch("World/Switches/RevealLever", {100, 0});
        lever->Target = Spawn("World/Target", {100, distance});
        lever->ToggleInteractable(true);
        RunFrames(1);
        const Ref<SceneObject> arrow = lever->Owner().Find("TargetArrow");
        EXPECT_EQ(arrow->IsActive(), shown) << distance;
        if (shown) {
            // The target stands straight above the lever, so the arrow is turned by 90 degrees.
            EXPECT_FLOAT_EQ(arrow->LocalRotation(), 90);
        }
        EXPECT_FALSE(lever->Target->IsActiveSelf()) << "the graph hid its target";
    }
}

TEST_F(InteractablesTest, APlateComesUpWhenItsBoxHoldsNothing) {
    // One box starts a pixel above the floor; the other touches it, and so never comes up.
    for (const auto& [offset, staysDown] : {std::pair{4.0f, false}, {2.0f, true}}) {
        // The hero has to be back on the spot before the plate appears, since the previous pass
        // left him 60 pixels away.
        MoveHero({});
        const Ref<Interactable> plate = SpawnSwitch("World/Switches/PressurePlate", {});
        plate->GetComponent<PressurePlateInteractable>()->offset.y = offset;
        RunFrames(7);
        EXPECT_TRUE(plate->Toggle) << offset;
        MoveHero({60, 0});
        RunFrames(7);
        EXPECT_EQ(plate->Toggle, staysDown) << offset;
        // Both passes use the same spot, so the first plate must go before the second is spawned.
        plate->Owner().Destroy();
    }
}

TEST_F(InteractablesTest, ADoorShutsOnlyWhenTheDoorwayIsEmptyAndNeverWhileMarkedOpen) {
    const Ref<SceneObject> door = Spawn("World/Door", {40, 0});
    const Ref<Collider> body = door->GetComponent<Collider>();
    MoveHero({40, 0});
    RunFrames(7);
    EXPECT_FALSE(body->IsEnabled()) << "a door that shuts on the hero lets him out";
    MoveHero({-40, 0});
    RunFrames(7);
    EXPECT_TRUE(body->IsEnabled());

    // The event is sent while the doorway is empty. The same walk in and out then follows, so the
    // event alone accounts for the door staying open.
    SendGraphEvent(*door, "door.open");
    MoveHero({40, 0});
    RunFrames(7);
    MoveHero({-40, 0});
    RunFrames(7);
    EXPECT_FALSE(body->IsEnabled());
    EXPECT_FALSE(door->GetComponentInChildren<Door>()->Pickable);
}

TEST_F(InteractablesTest, APortalSendsTheHeroOnAndItsPartnerRestsAMoment) {
    const Ref<TeleportationPortal> here = Spawn("World/Portal", {60, 0})->GetComponent<TeleportationPortal>();
    const Ref<TeleportationPortal> there = Spawn("World/PortalBlue", {200, 0})->GetComponent<TeleportationPortal>();
    // Both ends are linked before a frame runs, because a portal without a destination destroys
    // itself, as the lonely one below does within two frames.
    here->DestinationPortal = there;
    there->DestinationPortal = here;
    MoveHero({60, 0});
    RunFrames(20);
    EXPECT_EQ(Hero().Owner().Position(), kStart + Vec2(200, 0));
    // After 80 frames in all the hero still stands at the far portal, and after 140 he is back, so
    // the rest ends somewhere between.
    RunFrames(60);
    EXPECT_EQ(Hero().Owner().Position(), kStart + Vec2(200, 0));
    RunFrames(60);
    EXPECT_EQ(Hero().Owner().Position(), kStart + Vec2(60, 0)) << "one who stays is sent back";

    const Ref<SceneObject> lonely = Spawn("World/Portal", {-60, 0});
    RunFrames(2);
    // A Ref tests false once its object is destroyed, which is how the test sees that the portal
    // is gone.
    EXPECT_FALSE(lonely);
    EXPECT_EQ(Logged("Teleportation portal doesn't have a destination. Self destroying."), 1);
}

TEST_F(InteractablesTest, ASignFadesOutFromWhereverItIsAndOneThatRemovesItselfRunsItsCourse) {
    const auto expectState = [this](const char* state) {
        Play(fmt::format("expect field Sign ShowUIOnColliderTrigger.state = {}", state));
    };
    Ref<SceneObject> sign = Spawn("World/Sign", {});
    RunFrames(15);
    expectState("Showing");
    MoveHero({200, 0});
    RunFrames(2);
    expectState("Hiding");
    RunFrames(30);
    expectState("Invisible");
    // The states are looked up by the name Sign, so the first sign is removed before another takes
    // that name.
    sign->Destroy();

    MoveHero({});
    sign = Spawn("World/Sign", {});
    const Ref<ShowUIOnColliderTrigger> shower = sign->GetComponent<ShowUIOnColliderTrigger>();
    shower->destroyAfterTime = true;
    // Three seconds are 180 frames. The sign is visible at frame 33, still so at 208 although the
    // hero has left, hiding at 218 and gone by 253.
    shower->destroyTime = 3;
    RunFrames(33);
    expectState("Visible");
    MoveHero({200, 0});
    RunFrames(175);
    expectState("Visible");
    RunFrames(10);
    expectState("Hiding");
    RunFrames(35);
    EXPECT_FALSE(sign);
}

}  // namespace
}  // namespace tarvock
