#pragma once

#include "engine/input/InputSystem.h"
#include "engine/widgets/Selectable.h"

namespace tarvock {

/// While this is switched on, the focus stays below it and pointers do not reach what is drawn before it. When it
/// goes, the focus returns to where it was.
class Modal final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Selectable> previous;
};

/// Which control keyboard and gamepad work. It moves to the nearest control in the direction pushed, and as long as
/// any control can take it, one has it.
class Focus final : public Service {
public:
    static constexpr std::string_view kSubmitAction = "UISubmit";

    Ref<Selectable> Selected() const { return selected; }
    /// Also scrolls it into view.
    void Select(Ref<Selectable> control);
    /// Gives a control under a pointer the focus, if it can take it.
    void Offer(Selectable& control);

private:
    void OnFrameBegin() override;
    void OnFrameEnd() override;

    /// The direction in which to move now: when it is first pushed, and again and again while it is held.
    Vec2 TakeStep();
    Ref<Selectable> NeighbourTowards(Vec2 direction) const;

    InputSystem& input = Use<InputSystem>();
    Ref<Selectable> selected;
    bool mustReveal = false;
    Vec2 heldDirection;
    double nextRepeat = 0;
};

}  // namespace tarvock
