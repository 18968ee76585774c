#pragma once

#include "engine/data/Type.h"

namespace tarvock {

/// Accepts the request to switch state and ignores it: only `GameManager::SendMainStateEvent` moves the flow.
class StateManager final : public Component {
public:
    static inline Ref<StateManager> Me;

    static void Describe(Type<StateManager>& type) { type.Operation("SwitchState", &StateManager::SwitchState); }

    void SwitchState(std::string_view /*state*/) {}

private:
    void OnCreate() override { Me = this; }
};

}  // namespace tarvock
