/*
 * Checks the shapes, the overlap queries, the triggers and the moving bodies of the physics.
 * Queries are asked directly after a change with no frame in between, so they have to reflect the
 * scene as it is now. Triggers and bodies need frames to run, and their effects are read from a
 * Recorder's journal or from the object's position. The names of the colliders found are strung
 * together, which shows their order as well.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"

namespace tarvock {
namespace {

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { Recorder::Prepare(); }

    // The query can return no more colliders than the buffer has room for, so a small room shows
    // which ones come first.
    static std::string NamesAt(Rect box, std::size_t room = 8) {
        std::vector<Collider*> buffer(room);
        std::string names;
        for (const Collider* found : Use<Physics>().OverlapBox(box, LayerMask::All(), buffer))
            names += found->Owner().name;
        return names;
    }

    // Whatever was noted earlier is thrown away first, so only the given frames show up in the
    // result.
    static std::string JournalAfter(int frames) {
        Recorder::TakeJournal();
        RunFrames(frames);
        return Recorder::TakeJournal();
    }
};

TEST(ShapeTest, ShapesOverlapExactlyWhenTheyTouch) {
    // The point (5, 2) cuts a V into the top of the square. The box from (4, 7) to (6, 9) lies in
    // that gap and must not overlap, although it is well inside the polygon's bounds.
    const std::vector<Vec2> notched{{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}};
    const Shape box = Shape::Box({{0, 0}, {10, 10}});
    const Shape polygon = Shape::Polygon(notched);
    // Touching counts as overlap. The circle at (13, 14) is 3 and 4 away from the corner (10, 10),
    // a distance of exactly 5, its radius; at (14, 14) the distance is about 5.7.
    const std::tuple<Shape, Shape, bool> cases[] = {
        {box, Shape::Box({{10, 10}, {12, 12}}), true},     {box, Shape::Box({{10.01f, 0}, {12, 2}}), false},
        {box, Shape::Circle({13, 14}, 5), true},           {box, Shape::Circle({14, 14}, 5), false},
        {polygon, Shape::Box({{4, 7}, {6, 9}}), false},    {polygon, Shape::Box({{1, 1}, {2, 2}}), true},
        {polygon, Shape::Box({{-5, -5}, {20, 20}}), true}, {polygon, Shape::Circle({5, 9}, 2), false},
        {polygon, Shape::Circle({5, -2}, 2), true},        {Shape::Circle({0, 0}, 2), Shape::Circle({3, 4}, 3), true},
    };
    for (const auto& [a, b, overlap] : cases) {
        // Both orders are tried, since the answer must not depend on which shape comes first.
        EXPECT_EQ(Overlap(a, b), overlap) << testing::PrintToString(b.bounds.min);
        EXPECT_EQ(Overlap(b, a), overlap) << testing::PrintToString(b.bounds.min);
    }
}

TEST_F(PhysicsTest, QueriesAreCurrentOrderedAndFollowMirroring) {
    const auto a = Make("{name: a, at: [900, 0], components: {BoxCollider: {size: [4, 4], offset: [10, 0]}}}");
    Make("{name: b, components: {CircleCollider: {radius: 300}}}");
    EXPECT_EQ(NamesAt({{8, 0}, {9, 0}}), "b");
    // The box is 4 wide and 10 to the right of its object, so it now spans x = 8 to 12.
    a->SetPosition({0, 0});
    EXPECT_EQ(NamesAt({{8, 0}, {9, 0}}), "ab");
    EXPECT_EQ(NamesAt({{8, 0}, {9, 0}}, 1), "a");
    // Mirroring turns the offset round as well: the box moves to x = -12 to -8 and touches the
    // second query at its edge.
    a->SetLocalScale({-1, 1});
    EXPECT_EQ(NamesAt({{8, 0}, {9, 0}}), "b");
    EXPECT_EQ(NamesAt({{-8, 0}, {-7, 0}}), "ab");
}

TEST_F(PhysicsTest, QueriesFindTheLayersAskedForAsCollidersComeAndGo) {
    // Side by side, so that they share a bucket; the wide one is filed apart from the small ones.
    const auto solid = Make("{name: s, layer: Solid, components: {BoxCollider: {}}}");
    const auto pickup = Make("{name: p, layer: Pickup, at: [2, 0], components: {BoxCollider: {}}}");
    const auto wide = Make("{name: w, layer: OneWay, components: {BoxCollider: {size: [300, 4]}}}");
    const auto namesOn = [](std::initializer_list<std::string_view> layers) {
        std::array<Collider*, 4> buffer{};
        std::string names;
        for (const Collider* found : Use<Physics>().OverlapPoint({1, 1}, LayerMask::Named(layers), buffer))
            names += found->Owner().name;
        return names;
    };
    EXPECT_EQ(namesOn({"Solid"}), "s");
    EXPECT_EQ(namesOn({"Pickup", "OneWay"}), "pw");
    // Taking s out must leave p, which shares its bucket, where it can be found.
    solid->SetActive(false);
    EXPECT_EQ(namesOn({"Solid"}), "");
    EXPECT_EQ(namesOn({"Pickup"}), "p");
    pickup->SetActive(false);
    wide->SetActive(false);
    EXPECT_EQ(namesOn({"Pickup", "OneWay"}), "");
    solid->SetActive(true);
    wide->SetActive(true);
    // The pickup was never switched back on, and its layer isn't asked for either.
    EXPECT_EQ(namesOn({"Solid", "OneWay"}), "sw");
}

TEST_F(PhysicsTest, ATilemapIsSolidInsideAndFollowsItsGrid) {
    const auto map = Make("{name: t, components: {TileGrid: {rows: \"#.\"}, TilemapCollider: {}}}");
    // A box without any size in the middle of a tile finds the map only if tiles are solid
    // throughout and not just outlined.
    EXPECT_EQ(NamesAt({{8, 8}, {8, 8}}), "t");
    EXPECT_EQ(NamesAt({{16, 16}, {20, 20}}), "t");
    EXPECT_EQ(NamesAt({{16.1f, 0}, {30, 16}}), "");
    // Cells are 16 wide, so cell (-20, -3) spans x = -320 to -304 and y = -48 to -32. The point
    // (-310, -40) lies inside it, far from the rows the grid was written with.
    map->GetComponent<TileGrid>()->SetTile({-20, -3}, true);
    EXPECT_EQ(NamesAt({{-310, -40}, {-310, -40}}), "t");
}

TEST_F(PhysicsTest, ATriggerIsEnteredOnceAndAfreshAfterComingBack) {
    Make("{name: zone, components: {BoxCollider: {isTrigger: true}, Recorder: {}}}");
    Make("{name: wall, components: {BoxCollider: {}}}");
    const auto mover = Make("{name: mover, at: [50, 0], components: {BoxCollider: {}, RigidBody: {}}}");
    RunFrames(1);
    // The boxes are 16 wide, so at a distance of 16 their edges just touch, and that is enough to
    // enter. Three frames of contact give one entry, and the wall, which is no trigger, adds none.
    mover->SetPosition({16, 0});
    EXPECT_EQ(JournalAfter(3), "zone:enter-mover");
    // No frame runs between off and on, yet the visit has to end and begin anew.
    mover->SetActive(false);
    mover->SetActive(true);
    EXPECT_EQ(JournalAfter(3), "zone:exit-mover zone:enter-mover");
    mover->SetPosition({17, 0});
    EXPECT_EQ(JournalAfter(3), "zone:exit-mover");
}

TEST_F(PhysicsTest, ALooseBodyPassesUpThroughAPlatformBouncesOnItAndComesToRest) {
    Make("{name: plank, layer: OneWay, at: [0, 20], components: {BoxCollider: {size: [400, 4]}}}");
    const auto coin = Make(R"(
name: coin
components: {CircleCollider: {radius: 3}, RigidBody: {bodyType: Dynamic, landsOn: OneWay, velocity: [60, 300]}})");
    RunSeconds(3);
    // The plank is 4 high around y = 20, so its top is at 22, and a coin of radius 3 rests with
    // its centre at 25. It started below, so it must have passed through on the way up.
    EXPECT_NEAR(coin->Position().y, 25, 0.1);
    EXPECT_GT(coin->Position().x, 40);
    // An exact zero shows that the coin has come to rest and isn't merely moving slowly.
    EXPECT_EQ(coin->GetComponent<RigidBody>()->velocity, Vec2());
}

TEST_F(PhysicsTest, ABodyAtRestFallsOnceWhatHeldItGoes) {
    // Both grounds have their top at y = 0: the box is centred on -8 with half a height of 8, and
    // the tile rises 16 from -16. One vanishes as a whole, the other only loses a tile while its
    // collider stays, and a resting body has to notice either.
    const std::pair<std::string, std::function<void(SceneObject&)>> grounds[] = {
        {"{name: box, at: [0, -8], components: {BoxCollider: {}}}", [](SceneObject& box) { box.SetActive(false); }},
        {"{name: tiles, at: [-8, -16], components: {TileGrid: {rows: \"#\"}, TilemapCollider: {}}}",
         [](SceneObject& tiles) {
             tiles.GetComponent<TileGrid>()->SetTile({0, 0}, false);
         }},
    };
    for (const auto& [ground, takeAway] : grounds) {
        const auto held = Make(ground);
        // The offset of 2 puts the lower edge of the 4 high box at the object's own position, so
        // resting on the ground means y = 0.
        const auto loot = Make(
            "{components: {BoxCollider: {size: [4, 4], offset: [0, 2]}, RigidBody: {bodyType: Dynamic, blockedBy: "
            "Default}}}");
        RunSeconds(1);
        const float restingAt = loot->Position().y;
        EXPECT_NEAR(restingAt, 0, 0.1) << ground;
        takeAway(*held);
        RunSeconds(0.5);
        EXPECT_LT(loot->Position().y, restingAt - 10) << ground;
        held->Destroy();
        loot->Destroy();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace tarvock
