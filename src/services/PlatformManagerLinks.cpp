/*
 * Sends the player to web pages, apps and the store, and asks for a rating. The methods name a
 * link, `Providers` turns the name into an address and `Links` opens it. A rating goes through the
 * native request first, and falls back to the store page when no request is made.
 */
#include "engine/providers/Links.h"
#include "engine/providers/Providers.h"
#include "services/PlatformManager.h"

namespace tarvock {
namespace {

void OpenLink(const std::string& name) {
    Use<Links>().Open(Use<Providers>().Link(name));
}

}  // namespace

bool PlatformManager::ShouldShowRateButton() const {
    return IsMobileDevice() && !IsFreeAmazonVersion;
}

bool PlatformManager::ShowRatingPopup() {
    LogError("Show Rating Popup");
    Rating& rating = *Use<Providers>().rating;
    // False means that nothing was requested, which is what sends `OpenRatingPage` on to the
    // store.
    if (!IsMobileDevice() || !shouldUseRatingDialog || !rating.CanRequest()) return false;
    rating.Request();
    return true;
}

bool PlatformManager::IsRatingDisabled() const {
    // Off mobile the first test settles it, and the provider is not asked.
    return !IsMobileDevice() || Use<Providers>().rating->IsDisabled();
}

void PlatformManager::OpenRatingPage() {
    if (!ShowRatingPopup()) OpenRatingPageDirectly();
}

void PlatformManager::OpenRatingPageDirectly() {
    // The id is appended as it is, so the "store" link must end where the id begins.
    Use<Links>().Open(Use<Providers>().Link("store") + applicationId);
}

void PlatformManager::OpenMorrowfenPage() {
    SendAnalyticsEvent("MorrowfenButtonClicked");
    OpenLink("morrowfen");
}

void PlatformManager::OpenTwitterPage() {
    OpenLink(Engine::Get().GetDevice().platform == Platform::IPhone ? "twitterApp" : "twitter");
}

void PlatformManager::OpenYoutubePage() {
    OpenLink("youtube");
}

void PlatformManager::OpenInstagramPage() {
    OpenLink("instagram");
}

void PlatformManager::OpenDiscordButtonClicked() {
    OpenLink("discord");
}

void PlatformManager::OpenPrivacyPage() {
    OpenLink("privacy");
}

const std::string& PlatformManager::WebsiteAddress() {
    return Use<Providers>().Link("website");
}

}  // namespace tarvock
