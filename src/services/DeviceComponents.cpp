/*
 * Sorts out objects once, at their start, by device and adverts: ShowOnlyIfMobile only deactivates
 * its object, which can be switched on again, while the other two destroy theirs for good.
 */
#include "services/DeviceComponents.h"

#include "services/PlatformManager.h"

namespace tarvock {

void ShowOnlyIfMobile::OnStart() {
    if (!PlatformManager::IsMobileDevice()) Owner().SetActive(false);
}

void HideIfNotMobileVersion::OnStart() {
    if (!PlatformManager::IsMobileDevice()) Owner().Destroy();
}

void HideIfAdsAreNotEnabled::OnStart() {
    if (!PlatformManager::Me->IsAdsAvailable()) Owner().Destroy();
}

}  // namespace tarvock
