/*
 * Holds the game while a provider's screen is enabled, passes the pressed button's answer on, and
 * runs the countdown of advert cards.
 */
#include "engine/providers/local/ProviderScreen.h"

#include "engine/data/Type.h"
#include "engine/input/InputSystem.h"

namespace tarvock {

void ProviderScreen::Describe(Type<ProviderScreen>& type) {
    type.Operation("Answer", &ProviderScreen::Answer);
}

void ProviderScreen::Answer(int answer) {
    Owner().Destroy();
    // Emptied before the call, so a second press answers nothing.
    if (answered) std::exchange(answered, {})(answer);
}

void ProviderScreen::SetOpen(bool isOpen) {
    open = isOpen ? this : nullptr;
    Time::SetHeld(isOpen);
    Use<InputSystem>().SetWidgetsOnly(isOpen);
}

void AdvertCountdown::Describe(Type<AdvertCountdown>& type) {
    type.Field("seconds", &AdvertCountdown::seconds);
    type.Field("label", &AdvertCountdown::label);
    type.Field("closeButton", &AdvertCountdown::closeButton);
    type.Field("skipButton", &AdvertCountdown::skipButton);
}

Routine AdvertCountdown::CountDown() {
    for (int left = seconds; left > 0; --left) {
        label->text = std::to_string(left);
        // Game time is held behind the screen, so the countdown has to use real seconds.
        co_await RealSeconds(1);
        // From 3 seconds, skipping is offered after the first and withdrawn after the last, when
        // the close button takes over.
        if (skipButton) skipButton->SetActive(left > 1);
    }
    label->Owner().SetActive(false);
    closeButton->SetActive(true);
}

}  // namespace tarvock
