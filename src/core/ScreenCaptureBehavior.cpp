/*
 * Gives the editor keys for screenshots, single frames, slow motion and a free camera; outside the
 * editor OnFrame does nothing. OnFrame handles the key presses first and then updates the modes
 * that are on, so a mode switched on takes effect in the same frame. The modes share the global
 * time scale, and switchCameraMode saves the camera's state on entry and restores it on exit.
 */
#include "core/ScreenCaptureBehavior.h"

#include "engine/data/Type.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Compositor.h"
#include "engine/graphics/Screen.h"
#include "engine/input/InputSystem.h"

namespace tarvock {
namespace {

constexpr float kSingleFrameScale = 0.9f;
constexpr float kSlowestScale = 0.1f;
constexpr float kScalePerNotch = 0.35f;
constexpr float kWheelDeadZone = 0.1f;
constexpr float kPixelsPerFrame = 2;
constexpr float kSmallestLens = 20;
constexpr float kLargestLens = 400;

// Lets time run until the next frame and then stops it. Time stays stopped afterwards, so repeated
// presses step through the game.
Routine AdvanceOneFrame() {
    Time::SetScale(kSingleFrameScale);
    co_await NextFrame();
    Time::SetScale(0);
}

void SaveScreenshot() {
    // The real time in the name, to the millisecond, keeps successive shots apart: 12.3456 gives
    // "File12.346.png".
    const auto file = Engine::Get().Options().userFolder / fmt::format("File{:.3f}.png", Time::RealNow());
    WritePng(Use<Compositor>().CaptureScreen(), file);
}

// Gives -1, 0 or 1; holding both keys cancels out to 0.
float KeyAxis(Key negative, Key positive) {
    return static_cast<float>(Use<InputSystem>().IsHeld(positive) - Use<InputSystem>().IsHeld(negative));
}

}  // namespace

void ScreenCaptureBehavior::Describe(Type<ScreenCaptureBehavior>& type) {
    type.Field("keyCode", &ScreenCaptureBehavior::keyCode);
    type.Field("toggleScreenshotModeKey", &ScreenCaptureBehavior::toggleScreenshotModeKey);
    type.Field("nextFrameKey", &ScreenCaptureBehavior::nextFrameKey);
    type.Field("toggleSlowMotionModeKey", &ScreenCaptureBehavior::toggleSlowMotionModeKey);
    type.Field("panSpeed", &ScreenCaptureBehavior::panSpeed);
    type.Field("zoomSpeed", &ScreenCaptureBehavior::zoomSpeed);
    type.Field("cameraScriptToDisable", &ScreenCaptureBehavior::cameraScriptToDisable);
    type.Operation("switchCameraMode", &ScreenCaptureBehavior::switchCameraMode);
}

void ScreenCaptureBehavior::OnFrame() {
    if (!Engine::Get().IsEditor()) return;
    const InputSystem& input = Use<InputSystem>();
    if (input.WasPressed(keyCode)) SaveScreenshot();
    if (input.WasPressed(nextFrameKey)) StartRoutine(AdvanceOneFrame());
    if (input.WasPressed(toggleScreenshotModeKey)) switchCameraMode();
    if (input.WasPressed(toggleSlowMotionModeKey)) {
        usingSlowMotion = !usingSlowMotion;
        if (!usingSlowMotion) Time::SetScale(1);
    }
    if (usingSlowMotion) UpdateSlowMotion();
    if (usingPauseFreeCamera) UpdateFreeCamera();
}

void ScreenCaptureBehavior::UpdateSlowMotion() {
    const InputSystem& input = Use<InputSystem>();
    // Either button leaves slow motion for the free camera, which stops time. UpdateFreeCamera
    // then sees the same press in this frame and takes its drag origin from it.
    if (input.WasPressed(Key::MouseMiddle) || input.WasPressed(Key::MouseRight)) {
        usingSlowMotion = false;
        if (!usingPauseFreeCamera) switchCameraMode();
    } else if (std::abs(input.Wheel()) > kWheelDeadZone) {
        // Just the sign of the wheel counts, not how far it turned. From 1, notches down give
        // 0.65, 0.3 and then 0.1, where the clamp holds, so the wheel cannot stop time entirely.
        Time::SetScale(std::clamp(Time::Scale() + std::copysign(kScalePerNotch, input.Wheel()), kSlowestScale, 1.0f));
    }
}

void ScreenCaptureBehavior::UpdateFreeCamera() {
    const InputSystem& input = Use<InputSystem>();
    const Vec2 mouse = input.Pointers()[InputSystem::kMouse].position;
    if (input.WasPressed(Key::MouseRight) || input.WasPressed(Key::MouseMiddle)) mouseOrigin = mouse;
    // Measured from where the button went down, not from the last frame, so the camera keeps
    // moving while the mouse is held still away from that point. Dividing by the canvas height
    // makes it a fraction of the screen.
    const Vec2 drag = (mouse - mouseOrigin) / Screen::kCanvasHeight;

    // The world is flat, so going forward is a smaller lens.
    Vec2 pan{KeyAxis(Key::Left, Key::Right), 0};
    float forward = KeyAxis(Key::Down, Key::Up);
    if (input.IsHeld(Key::MouseRight)) pan += drag * panSpeed;
    if (input.IsHeld(Key::MouseMiddle)) forward += drag.y * zoomSpeed;

    Owner().Translate(pan * kPixelsPerFrame);
    float& lens = GetComponent<Camera>()->size;
    // Moving forward shrinks the lens: one frame with the Up key held takes 2 off, and the clamp
    // keeps the size within 20 to 400.
    lens = std::clamp(lens - forward * kPixelsPerFrame, kSmallestLens, kLargestLens);
}

void ScreenCaptureBehavior::switchCameraMode() {
    usingPauseFreeCamera = !usingPauseFreeCamera;
    Time::SetScale(usingPauseFreeCamera ? 0 : 1);
    Camera& camera = *GetComponent<Camera>();
    if (usingPauseFreeCamera) {
        originalCameraPos = Owner().LocalPosition();
        originalCameraSize = camera.size;
        disabledScripts = cameraScriptToDisable;
        // Scripts that were already off are dropped from the list, or leaving the free camera
        // would switch them on. The list must stay unchanged until then, as the same one is used
        // to enable them again.
        std::erase_if(disabledScripts, [](const Component* script) { return !script->IsEnabled(); });
    } else {
        Owner().SetLocalPosition(originalCameraPos);
        camera.size = originalCameraSize;
    }
    for (const Ref<Component>& script : disabledScripts) script->SetEnabled(!usingPauseFreeCamera);
}

}  // namespace tarvock
