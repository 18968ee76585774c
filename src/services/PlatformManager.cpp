/*
 * Finds out which edition is running and keeps the remote settings up to date. On creation it
 * reads the edition, starts the first wait for adverts, starts the advert service where the
 * edition has one, and asks for the remote settings. When they arrive, the values are read first
 * and then the menu, the shop and the advert timing follow them.
 */
#include "services/PlatformManager.h"

#include "engine/providers/Providers.h"
#include "services/Edition.h"
#include "ui/menu/UIMainMenu.h"
#include "ui/shop/UIShop.h"

namespace tarvock {

void PlatformManager::Describe(Type<PlatformManager>& type) {
    type.Field("EmulateMobileDeviceOnEditor", &PlatformManager::EmulateMobileDeviceOnEditor);
    type.Field("EmulateTabletInEditorForIpadDimensions2732_2048",
               &PlatformManager::EmulateTabletInEditorForIpadDimensions2732_2048);
    type.Field("UseGoogleAds", &PlatformManager::UseGoogleAds);
    type.Property("IsAdsAvailable", &PlatformManager::IsAdsAvailable);
    type.Property("shopWatchAdCoinsAmount", &PlatformManager::shopWatchAdCoinsAmount);
    type.Operation("ShowAd", &PlatformManager::ShowAd);
    type.Operation("OpenRatingPage", &PlatformManager::OpenRatingPage);
    type.Operation("OpenMorrowfenPage", &PlatformManager::OpenMorrowfenPage);
    type.Operation("OpenTwitterPage", &PlatformManager::OpenTwitterPage);
    type.Operation("OpenYoutubeButtonClicked", &PlatformManager::OpenYoutubeButtonClicked);
    type.Operation("OpenInstagramPage", &PlatformManager::OpenInstagramPage);
    type.Operation("OpenDiscordButtonClicked", &PlatformManager::OpenDiscordButtonClicked);
}

void PlatformManager::OnCreate() {
    Me = this;
    CheckVersions();
    BeginLaunchWait();
    // Depends on CheckVersions having run, as the flag is false until then.
    if (!IsFreeAmazonVersion) StartAdService();
    // Replaces whatever the field held before: off in the editor, on everywhere else.
    UseGoogleAds = !Engine::Get().IsEditor();
    Use<Providers>().remoteSettings->Fetch([self = Ref(this)] {
        // The answer may come after this component is gone, so the reference is tested first.
        if (self) self->HandleRemoteUpdate();
    });
}

void PlatformManager::OnDestroy() {
    // The service holds a pointer to this object and must not call it after destruction.
    Use<Providers>().adService->SetListener(nullptr);
}

void PlatformManager::CheckVersions() {
    const auto build = Use<Resources>().Load<Edition>("Editions/" + Engine::Get().Options().edition);
    IsStandaloneVersion = build->standalone;
    IsStandaloneOSXVersion = build->standaloneMacOS;

    applicationId = build->applicationId;
    LogInfo("Application Identifier: {}", applicationId);
    IsFreeVersion = applicationId.ends_with("free");
    IsPaidEdition = applicationId.ends_with("paid");
    // An id ending in ".amazon.free" also ends in "free", so both flags are set for it. Code that
    // means the other free edition has to rule this one out, as IsAdsAvailable does.
    IsFreeAmazonVersion = applicationId.ends_with(".amazon.free");
}

bool PlatformManager::IsMobileDevice() {
    return Engine::Get().GetDevice().IsMobile() || EmulateMobileDeviceInEditor();
}

bool PlatformManager::EmulateMobileDeviceInEditor() {
    // Can be asked before the component exists; without an instance nothing is emulated.
    return Engine::Get().IsEditor() && Me && Me->EmulateMobileDeviceOnEditor;
}

void PlatformManager::HandleRemoteUpdate() {
    // Must come first, since everything below works with the new values.
    ReadFrom(*Use<Providers>().remoteSettings);
    if (UIMainMenu::Me) UIMainMenu::Me->OnRemoteSettingsChanged();
    if (UIShop::Me) UIShop::Me->OnRemoteSettingsChanged();
    OnRemoteSettingsChanged();
}

void PlatformManager::OnRemoteSettingsChanged() {
    // The first update restarts the launch wait, because the one begun in OnCreate used the
    // minutes known before the fetch. Later updates leave the timer alone, or each would push
    // adverts further back.
    if (!std::exchange(remoteSettingsChangedOnce, true)) BeginLaunchWait();
}

}  // namespace tarvock
