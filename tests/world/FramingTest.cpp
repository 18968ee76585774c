/*
 * Plays the Rides level and records for each frame where the camera, the hero, a moving platform
 * and the background layers are, then searches the record for trembling. Hold plays frames singly
 * through Record, which appends to frames; Trembles compares three records in a row, and
 * ExpectSteady applies it to the camera, the hero and the layers. The ride must be named before
 * recording starts, and frames must be cleared when the level is loaded again.
 */
#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "world/camera/Parallax.h"

namespace tarvock {
namespace {

float Along(Vec2 vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

/// Where things land on the screen, frame by frame, while the camera follows the hero.
class FramingTest : public GameTest {
protected:
    // The camera, hero and ride are places in the world, with their fractions; the others are
    // whole pixels on the screen. The layers stand in the order FindAll gives them, and drifts
    // uses the same index.
    struct Frame {
        Vec2 camera;
        Vec2 hero;
        Vec2 heroOnScreen;
        Vec2 ride;
        Vec2 rideOnScreen;
        std::vector<Vec2> layersOnScreen;
    };

    FramingTest() { Play("level Rides\nframes 2"); }

    static Vec2 OnScreen(Vec2 place) {
        // As the painter places a sprite: the difference from the view's corner, rounded.
        const Vec2 corner = Camera::Main()->View().min;
        // Floor after adding a half rounds halves upward on both sides of zero: 2.5 becomes 3 and
        // -2.5 becomes -2. std::round would give -3 and make the steps uneven about the view's
        // corner.
        return {std::floor(place.x - corner.x + 0.5f), std::floor(place.y - corner.y + 0.5f)};
    }

    // The line has to play exactly one frame, since neighbouring records are taken for
    // neighbouring frames.
    void Record(const std::string& line) {
        Play(line);
        const Vec2 hero = GameManager::Me->Player->Owner().World().position;
        const Vec2 ride = Use<Scene>().Find(this->ride)->World().position;
        Frame frame{Camera::Main()->Owner().Position(), hero, OnScreen(hero), ride, OnScreen(ride), {}};
        for (const Ref<Parallax>& layer : Use<Scene>().FindAll<Parallax>()) {
            frame.layersOnScreen.push_back(OnScreen(layer->Owner().World().position));
            // Filled by the first record only; later ones find it as long as the list of layers.
            if (drifts.size() < frame.layersOnScreen.size()) drifts.push_back(layer->autoMoveSpeed != 0);
        }
        frames.push_back(frame);
    }

    void Hold(const std::string& buttons, int count) {
        for (int frame = 0; frame < count; ++frame) Record(buttons.empty() ? "frames 1" : "hold " + buttons + " 1");
    }

    /// Frames at which a screen position steps one way and at once back, while what it shows did not.
    template <class Shown, class Moved>
    std::vector<int> Trembles(Shown shown, Moved moved, int axis) const {
        std::vector<int> found;
        // A tremble needs two steps, hence three frames.
        for (size_t at = 2; at < frames.size(); ++at) {
            const float first = Along(shown(frames[at - 1]), axis) - Along(shown(frames[at - 2]), axis);
            const float second = Along(shown(frames[at]), axis) - Along(shown(frames[at - 1]), axis);
            const float firstMoved = Along(moved(frames[at - 1]), axis) - Along(moved(frames[at - 2]), axis);
            const float secondMoved = Along(moved(frames[at]), axis) - Along(moved(frames[at - 1]), axis);
            // Screen places 10, 11, 10 give steps of 1 and -1, a product below 0. If the thing
            // shown moved 0.4 both times, the product 0.16 is not negative and the frame is
            // reported; if it turned round itself, the product is negative and the step back is
            // rightful. A pause, as in 10, 11, 11, 10, makes a product of 0 and is not reported.
            if (first * second < 0 && firstMoved * secondMoved >= 0) found.push_back(static_cast<int>(at));
        }
        return found;
    }

    /// The camera and the hero on the screen move only as the hero does, and every layer against the camera.
    void ExpectSteady() const {
        const auto heroPlace = [](const Frame& frame) { return frame.hero; };
        for (int axis : {0, 1}) {
            EXPECT_EQ(Trembles([](const Frame& frame) { return frame.camera; }, heroPlace, axis), std::vector<int>{})
                << "camera, axis " << axis;
            EXPECT_EQ(Trembles([](const Frame& frame) { return frame.heroOnScreen; }, heroPlace, axis),
                      std::vector<int>{})
                << "hero, axis " << axis;
        }
        for (size_t layer = 0; layer < drifts.size(); ++layer) {
            const auto place = [layer](const Frame& frame) { return frame.layersOnScreen[layer]; };
            // A drifting layer may step either way, but never back at once.
            if (drifts[layer]) {
                // The constant place makes the second product 0, so every immediate step back
                // counts, whatever the camera did. Only the x axis is looked at.
                EXPECT_EQ(Trembles(
                              place, [](const Frame&) { return Vec2(); }, 0),
                          std::vector<int>{})
                    << "layer " << layer;
                continue;
            }
            for (size_t at = 1; at < frames.size(); ++at) {
                const Vec2 cameraStep = frames[at].camera - frames[at - 1].camera;
                const Vec2 layerStep = frames[at].layersOnScreen[layer] - frames[at - 1].layersOnScreen[layer];
                for (int axis : {0, 1}) {
                    // With the camera going 2 to the right, a layer step of -1 gives -2 and
                    // passes, while 1 gives 2 and fails. A layer that stands still gives 0, which
                    // is allowed.
                    EXPECT_LE(Along(cameraStep, axis) * Along(layerStep, axis), 0)
                        << "layer " << layer << " moves with the camera at frame " << at << ", axis " << axis;
                    EXPECT_FALSE(Along(cameraStep, axis) == 0 && Along(layerStep, axis) != 0 && !drifts[layer])
                        << "layer " << layer << " moves by itself at frame " << at << ", axis " << axis;
                }
            }
        }
    }

    // Record looks this object up every time, so it must name one in the level even for tests that
    // do not ride.
    std::string ride = "Across";
    std::vector<Frame> frames;

protected:
    /// Which layers drift by themselves.
    std::vector<bool> drifts;
};

TEST_F(FramingTest, RunningJumpingAndStoppingNothingTrembles) {
    Hold("right", 100);
    Hold("jump right", 24);
    Hold("right", 30);
    Hold("", 60);
    Hold("left", 60);
    Hold("jump", 30);
    Hold("", 40);
    ExpectSteady();
}

TEST_F(FramingTest, RidingNothingTrembles) {
    for (const char* name : {"Aslant", "Path", "Lift"}) {
        Play("level Rides\nframes 2");
        // Records from the previous ride would otherwise be compared with the new ones across the
        // reload.
        frames.clear();
        ride = name;
        const SceneObject& platform = *Use<Scene>().Find(ride);
        // The hero is set just above the platform, and 40 frames pass unrecorded so that his
        // landing is not taken for part of the ride.
        GameManager::Me->Player->Owner().SetPosition({platform.Position().x, platform.Position().y + 8});
        Play("frames 40");
        Hold("", 150);
        ExpectSteady();
        EXPECT_EQ(Trembles([](const Frame& frame) { return frame.rideOnScreen; },
                           [](const Frame& frame) { return frame.ride; }, 0),
                  std::vector<int>{})
            << name;
        EXPECT_EQ(Trembles([](const Frame& frame) { return frame.rideOnScreen; },
                           [](const Frame& frame) { return frame.ride; }, 1),
                  std::vector<int>{})
            << name;
    }
}

TEST_F(FramingTest, RunningTheViewShowsMoreAheadThanBehind) {
    GameManager::Me->Player->Owner().SetPosition({500, 16});
    Play("frames 60");
    Hold("right", 150);
    // The lead is measured from the hero to the camera: at least 12 to the right when he runs
    // right, and as much the other way when he runs left.
    EXPECT_GE(frames.back().camera.x - frames.back().hero.x, 12);
    Hold("left", 150);
    EXPECT_LE(frames.back().camera.x - frames.back().hero.x, -12);
}

}  // namespace
}  // namespace tarvock
