#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace tarvock {

/// Marks the object under which the local providers' screens are made, so that they outlive a level.
class ProviderScreenHolder final : public Component {
public:
    static inline Ref<ProviderScreenHolder> Me;

private:
    void OnCreate() override { Me = this; }
};

/// A local provider's screen. The game stands still behind it until one of its buttons answers.
class ProviderScreen : public Component {
public:
    static inline Ref<ProviderScreen> open;

    std::function<void(int answer)> answered;

    static void Describe(Type<ProviderScreen>& type);
    void Answer(int answer);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarvock
