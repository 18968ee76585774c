#include "engine/providers/local/ProviderScreen.h"

#include "engine/data/Type.h"

namespace tarvock {

void ProviderScreen::Describe(Type<ProviderScreen>& type) {
    type.Operation("Answer", &ProviderScreen::Answer);
}

void ProviderScreen::Answer(int answer) {
    Owner().Destroy();
    if (answered) std::exchange(answered, {})(answer);
}

void ProviderScreen::OnEnable() {
    open = this;
    Time::SetHeld(true);
}

void ProviderScreen::OnDisable() {
    open = nullptr;
    Time::SetHeld(false);
}

}  // namespace tarvock
