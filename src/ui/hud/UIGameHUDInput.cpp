/*
 * Keeps at most one requested event and sends it to the main flow in the late phase of the frame.
 */
#include "ui/hud/UIGameHUDInput.h"

#include "core/GameManager.h"
#include "engine/data/Type.h"
#include "engine/input/InputSystem.h"

namespace tarvock {

void UIGameHUDInput::Describe(Type<UIGameHUDInput>& type) {
    type.Operation("OnPauseButtonPressed", &UIGameHUDInput::OnPauseButtonPressed);
    type.Operation("OnCameraButtonPressed", &UIGameHUDInput::OnCameraButtonPressed);
}

void UIGameHUDInput::OnPauseButtonPressed() {
    LogError("Sending game pause event");
    request = "Event.Game.Pause.Input";
}

void UIGameHUDInput::OnLateFrame() {
    if (Use<InputSystem>().WasPressed("PauseMenu")) OnPauseButtonPressed();
    // The request is emptied before sending, so it goes out once. The pause action is read just
    // above and replaces a camera request from the same frame.
    if (!request.empty()) GameManager::Me->SendMainStateEvent(std::exchange(request, {}));
}

}  // namespace tarvock
