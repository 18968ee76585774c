#pragma once

#include "engine/widgets/Button.h"

namespace tarvock {

/// The game's button. It clicks aloud, and acts when it is released, even by a finger that has slid off it.
class QuenmarCustomButton final : public Button {
public:
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}

private:
    void Work() override;
};

}  // namespace tarvock
