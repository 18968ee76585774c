#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// The input actions, as the directions and presses that the hero and the menus read.
class InputManager final : public Component {
public:
    static inline Ref<InputManager> Me;

    /// Each is -1, 0 or 1.
    int GetHorizDirection() const;
    int GetVertDirection() const;
    int GetUIHorizontalDirection() const;
    int GetUIVerticalDirection() const;

    bool GetMeleeAttackDown() const;
    bool GetRangedAttackDown() const;
    bool GetDashDown() const;
    bool GetJumpDown() const;
    bool GetJump() const;
    bool GetItemDown() const;

    /// Lets either the menus' actions respond, or those of play.
    void EnableDisableMaps(bool isUI);

private:
    void OnCreate() override;
};

}  // namespace tarvock
