/*
 * Checks what the camera shows: background layers that fill the view, weather that heeds the
 * graphics quality and stays out of sheltered places, and a camera that trails its target and
 * shakes. The background tests play levels of the whole game by script. The pixel camera is tried
 * in the bare engine, on a scene of two objects.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "world/camera/MainCamera.h"
#include "world/camera/Parallax.h"
#include "world/camera/PixelCameraController.h"
#include "world/camera/WeatherShelter.h"

namespace tarvock {
namespace {

using BackgroundTest = GameTest;

TEST_F(BackgroundTest, EveryLayerFillsTheWidestViewRightAfterACut) {
    // The following is switched off so that the camera stays where the test puts it.
    Play("options --device ipad\nresize 2520 1080\nlevel Corridor\nset field Camera FollowCamera.enabled = false");
    const Camera& camera = MainCamera::Me->Main();
    for (int world = 1; world <= 4; ++world) {
        MainCamera::Me->LoadBackground(world);
        // Gives layers that move by themselves time to drift, so that the cuts do not meet them at
        // their starting places.
        RunSeconds(40);
        const auto layers = Use<Scene>().FindAll<Parallax>();
        ASSERT_GE(layers.size(), 4U);
        // From 9000 to -5000 is a cut of 14000, and the layers get one frame to catch up.
        for (Vec2 position : {Vec2{9000, 700}, Vec2{-5000, 0}, Vec2{700, 100}}) {
            camera.Owner().SetPosition(position);
            RunFrames(1);
            for (const Ref<Parallax>& layer : layers) {
                const Rect drawn = layer->GetComponent<SpriteRenderer>()->Bounds();
                EXPECT_TRUE(drawn.Contains(camera.View().min) && drawn.Contains(camera.View().max))
                    << layer->Owner().Path() << " at " << position.x;
            }
        }
    }
}

TEST_F(BackgroundTest, TheWeatherFollowsTheGraphicsQuality) {
    // Quality 2 stops the petals alone, 1 the leaves as well, and 3 brings both back. Each change
    // is given a number of frames to show.
    Play(R"(
        level Corridor
        frames 5
        expect field Leaves ParticleSystem.playing = true
        set save Options.Graphics.Quality = 2
        until field Petals ParticleSystem.playing = false within 700
        expect field Leaves ParticleSystem.playing = true
        set save Options.Graphics.Quality = 1
        until field Leaves ParticleSystem.playing = false within 720
        set save Options.Graphics.Quality = 3
        until field Petals ParticleSystem.playing = true within 185
        expect field Leaves ParticleSystem.playing = true)");
}

TEST_F(BackgroundTest, TheWeatherStaysOutOfDoors) {
    Play("level Shelter\nframes 2");
    const std::pair<Vec2, bool> places[] = {
        {{24, 56}, false},  {{72, 72}, false},  // open sky, also just under the level's frame
        {{56, 40}, true},   {{120, 24}, true},  // in front of the back wall, under the roof
        {{136, 40}, false}, {{40, 8}, true},    // beside the roof, in the ground
    };
    const auto shelters = Use<Scene>().FindAll<WeatherShelter>();
    // Without a shelter the loop would check nothing and pass.
    ASSERT_FALSE(shelters.empty());
    for (const Ref<WeatherShelter>& shelter : shelters) {
        for (const auto& [place, sheltered] : places) {
            EXPECT_EQ(shelter->IsSheltered(place), sheltered) << place.x << ", " << place.y;
        }
    }
}

using PixelCameraTest = EngineTest;

TEST_F(PixelCameraTest, TrailsWithinItsBoundsAndShakesToBothSides) {
    // The goal at 500 lies far beyond the bound, so the eye has to stop at 100.
    const Ref<SceneObject> scene = Make(R"(
children:
  Goal: {at: [500, 0]}
  Eye: {components: {PixelCameraController: {m_Target: Goal, m_EnableBounds: true, m_MaxX: 100}}}
)");
    const Ref<SceneObject> eye = scene->Find("Eye");
    RunFrames(1);
    EXPECT_EQ(eye->Position().x, 20);
    RunSeconds(1);
    EXPECT_EQ(eye->Position().x, 100);

    // The shake is laid over the bounded place: it reaches 103, past the bound of 100. Twenty
    // frames are a third of a second, just longer than the 0.3 asked for, so the eye is at rest
    // again at the end.
    PixelCameraController::instance->DirectionalShake(3, 0, 0.3f);
    Rect reached{eye->Position(), eye->Position()};
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        reached = reached.Including(eye->Position());
    }
    EXPECT_EQ(reached, (Rect{{97, 0}, {103, 0}}));
    EXPECT_EQ(eye->Position().x, 100);
}

}  // namespace
}  // namespace tarvock
