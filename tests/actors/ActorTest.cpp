/*
 * Moves a 10 by 20 box about a small room and checks where it stops, in whole pixels. The fixture
 * builds the room and then the actor from YAML text, and the tests call the actor's move and
 * collision methods directly, so no frames pass between moves. The tables of moves are sequences:
 * a row starts from the position, and for fractional moves the remainder, that the row before it
 * left behind. The push cases instead put the actor and its blocks in place afresh.
 */
#include "actors/Actor.h"

#include "support/EngineTest.h"

namespace tarvock {
namespace {

/// A floor at y 16, a wall at x 48, a plank from y 44 to 48 and a ceiling at y 80.
constexpr const char* kRoom = R"(
children:
  Solid: {layer: Solid, components: {TilemapCollider: {}}}
  Planks: {layer: OneWay, components: {TilemapCollider: {tileMin: [0, 12]}}}
legend: {"#": {tile: Solid}, "=": {tile: Planks}}
map: |
  ####
  ...#
  ...#
  ===#
  ...#
  ####)";

class ActorTest : public EngineTest {
protected:
    Vec2 Position() const { return actor->Owner().Position(); }

    Ref<SceneObject> room = Make(kRoom);
    // The actor's position is the middle of its feet. At [20, 16] the box covers x 15 to 25 and y
    // 16 to 36, so it stands on the floor with 23 px free up to the wall at 48.
    Ref<Actor> actor = Make(R"(
at: [20, 16]
components:
  Actor: {solid_layer: Solid, oneway_layer: OneWay}
  BoxCollider: {size: [10, 20], offset: [0, 10]})")
                           ->GetComponent<Actor>();
};

TEST_F(ActorTest, FractionsAddUpToWholePixelsAndAWallStopsItFlush) {
    struct Move {
        float distance;
        float x;
        bool isBlocked;
    };
    // Halves round to the even neighbour; a blocked move forgets its remainder.
    const Move moves[] = {{0.5f, 20, false},  {0.5f, 21, false},  {1.5f, 23, false},
                          {0.5f, 23, false},  {2.5f, 25, false},  {-0.5f, 25, false},
                          {500.4f, 43, true}, {-0.6f, 42, false}, {0.6f, 43, false}};
    // Traced: 0.5 rounds to 0 and is kept, the next 0.5 makes 1 and moves to 21, then 1.5 rounds
    // to 2 and leaves -0.5. The wall stops the box at x 43, where its right side is 48. Had the
    // 0.4 of 500.4 survived, the -0.6 after it would come to -0.2 and move nothing; instead it
    // moves to 42.
    for (const Move& move : moves) {
        EXPECT_EQ(actor->MoveH(move.distance, false), move.isBlocked) << move.distance;
        EXPECT_EQ(Position(), Vec2(move.x, 16)) << move.distance;
    }
}

TEST_F(ActorTest, APlankOnlyHoldsWhatIsWhollyAboveIt) {
    struct Move {
        int distance;
        float y;
        bool isBlocked;
    };
    // The 31 px rise ends with the feet at 47, one pixel below the plank's top at 48, so the fall
    // goes through to the floor. From 60, where the head meets the ceiling at 80, the feet start
    // above the plank and land on 48.
    const Move moves[] = {{-1, 16, true}, {31, 47, false}, {-100, 16, true}, {100, 60, true}, {-100, 48, true}};
    for (const Move& move : moves) {
        EXPECT_EQ(actor->MoveVExact(move.distance), move.isBlocked) << move.distance;
        EXPECT_EQ(Position().y, move.y) << move.distance;
    }
}

TEST_F(ActorTest, TheSideStripReachesTwoPixels) {
    // From x 20 the right side comes to 45, 3 px short of the wall, and one more pixel brings it
    // within 2. The body itself still overlaps nothing, which the last check confirms.
    actor->MoveHExact(20, false);
    EXPECT_FALSE(actor->CheckColInDir({1, 0}, actor->solid_layer));
    actor->MoveHExact(1, false);
    EXPECT_TRUE(actor->CheckColInDir({1, 0}, actor->solid_layer));
    EXPECT_FALSE(actor->CheckColInDir({-1, 0}, actor->solid_layer));
    EXPECT_FALSE(actor->CollisionSelf(actor->solid_layer));
}

TEST_F(ActorTest, APushMovesOneFreeBlockAPixelAndTheRestOfTheMoveIsLost) {
    struct Push {
        const char* what;
        float start;
        std::vector<float> blocks;  // their left sides, the nearest first
        bool onGround;
        bool canPushBlock;
        float actorMoved;
        float blockMoved;
        bool isBlocked;
        bool pushing;
    };
    // The actor's right side is 5 px right of where it starts, the wall's left side at 48; a block is 16 wide.
    const Push pushes[] = {
        {"touching a free block", 0, {5}, true, true, 1, 1, false, true},
        {"two pixels short of it", 0, {7}, true, true, 3, 1, false, true},
        {"with the wall behind it", 27, {32}, true, true, 0, 0, true, false},
        {"with a second block behind it", 0, {5, 21}, true, true, 0, 0, true, false},
        {"from the air", 0, {5}, false, true, 0, 0, true, false},
        {"without the knack", 0, {5}, true, false, 0, 0, true, false},
    };
    // In the second case two of the three pixels are free and the third pushes, so the actor moves
    // 3 and the block 1. When already touching, the first pixel pushes and the other two are
    // dropped, yet the move does not count as blocked.
    for (const Push& push : pushes) {
        std::vector<Ref<SceneObject>> blocks;
        for (const float left : push.blocks) {
            // The block's position is the middle of its base, so 8 is added to its left side: a
            // left side of 5 gives x 13.
            blocks.push_back(Make(fmt::format(R"(
at: [{}, 16]
layer: Solid
components:
  PushBlock: {{solid_layer: Solid}}
  BoxCollider: {{size: [16, 16], offset: [0, 8]}})",
                                              left + 8)));
        }
        actor->Owner().SetPosition({push.start, 16});
        actor->onGround = push.onGround;
        actor->canPushBlock = push.canPushBlock;
        // The flag may still be set from the case before, so it is cleared for the check to speak
        // of this push alone.
        actor->pushing = false;
        const float blockStart = blocks.front()->Position().x;

        EXPECT_EQ(actor->MoveHExact(3, true), push.isBlocked) << push.what;
        EXPECT_EQ(Position().x - push.start, push.actorMoved) << push.what;
        EXPECT_EQ(blocks.front()->Position().x - blockStart, push.blockMoved) << push.what;
        EXPECT_EQ(actor->pushing, push.pushing) << push.what;
        // Blocks left standing would get in the way of the next case, which uses the same stretch
        // of floor.
        for (const Ref<SceneObject>& block : blocks) block->Destroy();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace tarvock
