#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// Switches its object off unless this is a mobile device.
class ShowOnlyIfMobile : public Component {
    void OnStart() override;
};

/// The same, under the name that some screens know it by.
class HideOnNonMobileDevices final : public ShowOnlyIfMobile {};

/// Destroys its object unless this is a mobile device.
class HideIfNotMobileVersion final : public Component {
    void OnStart() override;
};

/// Destroys its object unless adverts are available.
class HideIfAdsAreNotEnabled final : public Component {
    void OnStart() override;
};

/// The place for reminders outside the game, of which there are none.
class LocalNotificationManager final : public Component {};

}  // namespace tarvock
