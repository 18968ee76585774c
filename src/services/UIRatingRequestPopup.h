#pragma once

#include "ui/UIScreenBase.h"

namespace tarvock {

/// The game's own request for a rating: at most once a launch, and never again once the player has said yes.
class UIRatingRequestPopup final : public UIScreenBase {
public:
    static inline Ref<UIRatingRequestPopup> Me;

    static void Describe(Type<UIRatingRequestPopup>& type);

    void OnRegistered() override { Me = this; }
    void Initialize();
    void RateGame();
    void ClosePopup() { Hide(); }
};

}  // namespace tarvock
