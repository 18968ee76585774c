#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// Turns the pause action, and the HUD's pause and camera buttons, into events of the main flow.
///
/// They are sent at the very end of the frame. Time still runs in this one, and a death or a victory that came after
/// the pause would find the flow in a state that does not listen for it.
class UIGameHUDInput final : public Component {
public:
    static void Describe(Type<UIGameHUDInput>& type);

    void OnPauseButtonPressed();
    void OnCameraButtonPressed() { request = "Event.Game.Screenshot.Input"; }

private:
    void OnLateFrame() override;
    Phase LatePhase() const override { return Phase::LateLast; }

    std::string_view request;
};

}  // namespace tarvock
