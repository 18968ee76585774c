/*
 * Plays the part of fingers on the screen for a script, and reads texts and the focus. Lines turn
 * a path into a canvas point through PointOn, which refuses what a player could not touch, and
 * feed that point to the InputSystem. ReachableControls applies the same test to the whole scene.
 */
#include "driver/Driver.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Focus.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"

namespace tarvock {
namespace {

/// Whether a pointer at the object's centre reaches it, or the control it is a part of.
bool IsReachable(const SceneObject& object, Vec2 point) {
    // A point outside the canvas reaches nothing, so Canvas is not even asked.
    const Ref<SceneObject> reached = Rect{{}, Screen::CanvasSize()}.Contains(point) ? Canvas::TargetAt(point) : nullptr;
    const Ref<PointerTarget> control = object.GetComponentInParent<PointerTarget>();
    return control && reached == control->Receiver();
}

/// PATH [DX DY]
Vec2 TakePoint(Words& words) {
    const Vec2 point = PointOn(words.Take());
    return words.IsEmpty() ? point : point + Vec2{words.TakeFloat(), words.TakeFloat()};
}

// Runs a frame after each change, so that a press and its release never fall into the same frame.
void Point(Driver& driver, Vec2 position, bool down) {
    Use<InputSystem>().FeedPointer(InputSystem::MainPointer(), position, down);
    driver.RunFrames(1);
}

void Tap(Driver& driver, Words& words) {
    HoldKeys({});
    const Vec2 point = PointOn(words.Take());
    Point(driver, point, true);
    Point(driver, point, false);
}

/// drag PATH DX DY
void Drag(Driver& driver, Words& words) {
    constexpr int kSteps = 10;
    HoldKeys({});
    const Vec2 from = PointOn(words.Take());
    const Vec2 to = from + Vec2{words.TakeFloat(), words.TakeFloat()};
    // Counts both ends, which makes eleven points: a DX of 100 moves 10 a frame, and the first
    // frame presses at the start.
    for (int step = 0; step <= kSteps; ++step) Point(driver, Lerp(from, to, static_cast<float>(step) / kSteps), true);
    // Rests at the end for one more frame, still pressed, before the release.
    Point(driver, to, true);
    Point(driver, to, false);
}

/// finger N PATH [DX DY], or finger N up
void Finger(Driver&, Words& words) {
    const int finger = words.TakeInt();
    // Finger 0 is refused, so the valid numbers run from 1 to one below kPointerCount.
    if (finger < 1 || finger >= int{InputSystem::kPointerCount}) throw ScriptError("there is no such finger");
    InputSystem& input = Use<InputSystem>();
    const bool down = !words.TakeIf("up");
    // Lifting needs no path, as the finger's last position is used. No frame is run here, so
    // several fingers can change before the next one, and a finger stays down until its `up`.
    input.FeedPointer(finger, down ? TakePoint(words) : input.Pointers()[finger].position, down);
}

Probe TextProbe(Words& words) {
    return {[path = words.Take()] {
        const Ref<Label> label = ObjectAt(path).GetComponentInChildren<Label>();
        if (!label) throw ScriptError("\"" + path + "\" has no text");
        return Value(label->text);
    }};
}

Value FocusedName() {
    const Ref<Selectable> control = Use<Focus>().Selected();
    return control ? control->Owner().name : "none";
}

}  // namespace

// Throws rather than returning a point that would miss, with separate messages for a hidden object
// and a covered one.
Vec2 PointOn(const std::string& path) {
    const SceneObject& object = ObjectAt(path);
    if (!object.IsActive()) throw ScriptError("\"" + path + "\" is hidden");
    const Vec2 point = CanvasPosition(object);
    if (!IsReachable(object, point)) throw ScriptError("\"" + path + "\" is covered or out of reach");
    return point;
}

std::vector<std::pair<Ref<SceneObject>, Vec2>> ReachableControls() {
    std::vector<std::pair<Ref<SceneObject>, Vec2>> controls;
    for (const SceneObject* root : Use<Scene>().Roots()) {
        for (const Ref<PointerTarget>& control : root->GetComponentsInChildren<PointerTarget>()) {
            SceneObject& object = control->Owner();
            const Vec2 point = CanvasPosition(object);
            // The centre decides: a control whose centre is covered is left out, even if its edge
            // still shows.
            if (object.IsActive() && IsReachable(object, point)) controls.emplace_back(&object, point);
        }
    }
    return controls;
}

void AddWidgetLines(Driver& driver) {
    driver.AddLine("tap", Tap);
    driver.AddLine("drag", Drag);
    driver.AddLine("finger", Finger);
    driver.AddProbe("text", TextProbe);
    driver.AddSimpleProbe("focus", FocusedName);
}

}  // namespace tarvock
