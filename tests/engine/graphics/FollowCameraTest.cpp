/*
 * Moves a hero about and checks where a FollowCamera rig puts the camera after each frame. The
 * scene holds hero, camera and rig as siblings, and the rig also carries an ImpulseSource for the
 * shake. Positions are compared exactly, because being off by a fraction would already show as
 * jitter.
 */
#include "engine/graphics/FollowCamera.h"

#include <set>

#include "engine/graphics/Camera.h"
#include "support/EngineTest.h"

namespace tarvock {
namespace {

class FollowCameraTest : public EngineTest {
protected:
    // The members are initialised in the order they are declared, so root has to stay first: the
    // others are looked up in it.
    Ref<SceneObject> root = Make(R"(
        children:
          Hero: {at: [1000, 500]}
          Camera: {components: {Camera: {}}}
          Rig: {components: {FollowCamera: {target: Hero, offset: [0, 0]}, ImpulseSource: {}}})");
    Ref<SceneObject> hero = root->Find("Hero");
    Ref<SceneObject> camera = root->Find("Camera");
    Ref<FollowCamera> rig = root->GetComponentInChildren<FollowCamera>();
};

TEST_F(FollowCameraTest, ARunningHeroStandsStillOnTheScreenAndTheWorldNeverStepsBack) {
    for (const float speed : {30.0f, 105.0f, 117.0f, -105.0f, 240.0f}) {
        const Vec2 start = hero->Position();
        rig->Follow(hero);
        RunFrames(1);
        std::set<float> placesOnScreen;
        for (int frame = 1; frame <= 400; ++frame) {
            const float before = camera->Position().x;
            // Whole pixels make the hero's steps uneven: 105 a second is 1.75 a frame, so he moves
            // by 1 or by 2. The camera has to take the same uneven steps.
            hero->SetPosition(start + Vec2(RoundToInt(speed * frame / 60), 0));
            RunFrames(1);
            // Multiplying by the speed lets one check serve both directions, since a step against
            // the run gives a negative product.
            ASSERT_GE((camera->Position().x - before) * speed, 0) << speed << " at frame " << frame;
            // The first 300 frames are left for the camera to catch up. After that a single
            // distance must remain.
            if (frame > 300) placesOnScreen.insert(hero->Position().x - camera->Position().x);
        }
        EXPECT_EQ(placesOnScreen.size(), 1U) << speed;
    }
}

TEST_F(FollowCameraTest, CutsToItsTargetAndIgnoresSmallMoves) {
    RunFrames(1);
    EXPECT_EQ(camera->Position(), Vec2(1000, 500));
    hero->Translate({4, 15});
    RunFrames(60);
    EXPECT_EQ(camera->Position(), Vec2(1000, 500));
}

TEST_F(FollowCameraTest, TheViewStaysInsideTheBoundaryOrIsCentredOnOneTooSmall) {
    // The hero goes to (1300, 800), past the right edge, so the view stops at 1050. The boundary
    // is only 160 high, less than the view, so y settles in its middle: (400 + 560) / 2 = 480.
    rig->boundary = Rect{{0, 400}, {1050, 560}};
    RunFrames(1);
    hero->Translate({300, 300});
    RunFrames(60);
    EXPECT_EQ(Camera::Main()->View().max.x, 1050);
    EXPECT_EQ(camera->Position().y, 480);
}

TEST_F(FollowCameraTest, AShakeDiesAwayWhereItBegan) {
    RunFrames(1);
    rig->GetComponent<ImpulseSource>()->Fire();
    RunFrames(1);
    EXPECT_NE(camera->Position(), Vec2(1000, 500));
    RunSeconds(0.3);
    EXPECT_EQ(camera->Position(), Vec2(1000, 500));
}

}  // namespace
}  // namespace tarvock
