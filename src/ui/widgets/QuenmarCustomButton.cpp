#include "ui/widgets/QuenmarCustomButton.h"

#include "ui/UIManager.h"

namespace tarvock {

void QuenmarCustomButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    Submit();
}

void QuenmarCustomButton::Work() {
    if (UIManager::Me) UIManager::Me->PlayButtonClickSound();
    onClick.Invoke();
}

}  // namespace tarvock
