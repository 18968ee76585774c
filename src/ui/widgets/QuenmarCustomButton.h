#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"

namespace tarvock {

/// The game's button. It clicks aloud, and acts when it is released, even by a finger that has slid off it.
class QuenmarCustomButton final : public Button {
public:
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}

private:
    void Work() override;
};

/// The game's toggle, which flips as the game's button acts.
class QuenmarCustomToggle final : public Toggle {
public:
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}

private:
    void Work() override;
};

}  // namespace tarvock
