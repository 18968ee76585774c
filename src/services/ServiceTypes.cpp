/*
 * Registers the service types with `Types`, each under a string name. The names are literals apart
 * from the C++ classes, so renaming a class doesn't change the name that it is registered under,
 * and whatever looks a type up by name depends on the string.
 */
#include "services/ServiceTypes.h"

#include "services/DeviceComponents.h"
#include "services/Edition.h"
#include "services/GameServicesManager.h"
#include "services/GoogleAdMobManager.h"
#include "services/PlatformManager.h"
#include "services/UIRatingRequestPopup.h"

namespace tarvock {

void AddServiceTypes() {
    Types::Add<Edition>("Edition");
    Types::Add<PlatformManager>("PlatformManager");
    Types::Add<GoogleAdMobManager>("GoogleAdMobManager");
    Types::Add<GameServicesManager>("GameServicesManager");
    Types::Add<UIRatingRequestPopup>("UIRatingRequestPopup");
    Types::Add<ShowOnlyIfMobile>("ShowOnlyIfMobile");
    Types::Add<HideOnNonMobileDevices>("HideOnNonMobileDevices");
    Types::Add<HideIfNotMobileVersion>("HideIfNotMobileVersion");
    Types::Add<HideIfAdsAreNotEnabled>("HideIfAdsAreNotEnabled");
    Types::Add<LocalNotificationManager>("LocalNotificationManager");
}

}  // namespace tarvock
