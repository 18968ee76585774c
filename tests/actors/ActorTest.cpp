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
    const Move moves[] = {{-1, 16, true}, {31, 47, false}, {-100, 16, true}, {100, 60, true}, {-100, 48, true}};
    for (const Move& move : moves) {
        EXPECT_EQ(actor->MoveVExact(move.distance), move.isBlocked) << move.distance;
        EXPECT_EQ(Position().y, move.y) << move.distance;
    }
}

TEST_F(ActorTest, TheSideStripReachesTwoPixels) {
    actor->MoveHExact(20, false);
    EXPECT_FALSE(actor->CheckColInDir({1, 0}, actor->solid_layer));
    actor->MoveHExact(1, false);
    EXPECT_TRUE(actor->CheckColInDir({1, 0}, actor->solid_layer));
    EXPECT_FALSE(actor->CheckColInDir({-1, 0}, actor->solid_layer));
    EXPECT_FALSE(actor->CollisionSelf(actor->solid_layer));
}

}  // namespace
}  // namespace tarvock
