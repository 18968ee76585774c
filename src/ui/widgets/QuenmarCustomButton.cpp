/*
 * Plays the click sound before a button's or toggle's own work, and submits on release once the
 * base class has handled it.
 */
#include "ui/widgets/QuenmarCustomButton.h"

#include "ui/UIManager.h"

namespace tarvock {
namespace {

void PlayClick() {
    // Stays silent while there is no UIManager.
    if (UIManager::Me) UIManager::Me->PlayButtonClickSound();
}

}  // namespace

void QuenmarCustomButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    Submit();
}

void QuenmarCustomButton::Work() {
    PlayClick();
    onClick.Invoke();
}

void QuenmarCustomToggle::OnPointerUp(const PointerEvent& event) {
    Toggle::OnPointerUp(event);
    Submit();
}

void QuenmarCustomToggle::Work() {
    PlayClick();
    Toggle::Work();
}

}  // namespace tarvock
