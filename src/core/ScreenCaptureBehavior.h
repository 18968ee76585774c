#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace tarvock {

/// On the camera, in the development mode: takes screenshots, slows and steps time, and frees the camera.
class ScreenCaptureBehavior final : public Component {
public:
    Key keyCode = Key::G;
    Key toggleScreenshotModeKey = Key::F10;
    Key nextFrameKey = Key::F11;
    Key toggleSlowMotionModeKey = Key::F12;
    float panSpeed = 1;
    float zoomSpeed = 1;
    /// What would take the camera back while it is free.
    std::vector<Ref<Component>> cameraScriptToDisable;

    static void Describe(Type<ScreenCaptureBehavior>& type);

    /// Stops time and frees the camera, or puts both back.
    void switchCameraMode();

private:
    void OnFrame() override;
    void UpdateSlowMotion();
    void UpdateFreeCamera();

    bool usingPauseFreeCamera = false;
    bool usingSlowMotion = false;
    Vec2 mouseOrigin;
    Vec2 originalCameraPos;
    float originalCameraSize = 0;
    std::vector<Ref<Component>> disabledScripts;
};

}  // namespace tarvock
