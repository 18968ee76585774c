#pragma once

#include <functional>

#include "engine/widgets/Label.h"

namespace tarvock {

/// Marks the object under which the local providers' screens are made, so that they outlive a level.
class ProviderScreenHolder final : public Component {
public:
    static inline Ref<ProviderScreenHolder> Me;

private:
    void OnCreate() override { Me = this; }
};

/// A local provider's screen. The game stands still behind it, and hears no input, until one of its buttons answers.
class ProviderScreen final : public Component {
public:
    static inline Ref<ProviderScreen> open;

    std::function<void(int answer)> answered;

    static void Describe(Type<ProviderScreen>& type);
    void Answer(int answer);

private:
    void OnEnable() override { SetOpen(true); }
    void OnDisable() override { SetOpen(false); }
    void SetOpen(bool isOpen);
};

/// Counts an advert's seconds down, and then offers the button that closes it.
class AdvertCountdown final : public Component {
public:
    int seconds = 3;
    Ref<Label> label;
    Ref<SceneObject> closeButton;
    /// Optional. It comes a second late, so that a key that is being hammered does not skip the advert.
    Ref<SceneObject> skipButton;

    static void Describe(Type<AdvertCountdown>& type);

private:
    void OnCreate() override { StartRoutine(CountDown()); }
    Routine CountDown();
};

}  // namespace tarvock
