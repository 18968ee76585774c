#include "engine/providers/local/Screens.h"

#include "engine/data/Template.h"
#include "engine/providers/local/ProviderScreen.h"

namespace tarvock {
namespace {

/// Null while another screen is open.
Ref<SceneObject> Open(const std::string& name, std::function<void(int)> answered = {}) {
    if (IsProviderScreenOpen()) return nullptr;
    SceneObject* holder = ProviderScreenHolder::Me ? &ProviderScreenHolder::Me->Owner() : nullptr;
    const Ref<SceneObject> screen =
        Use<Resources>().Load<Template>("Providers/" + name)->Instantiate({.parent = holder});
    screen->GetComponent<ProviderScreen>()->answered = std::move(answered);
    return screen;
}

}  // namespace

bool IsProviderScreenOpen() {
    return ProviderScreen::open != nullptr;
}

void ShowAdvertCard(AdvertKind kind, std::function<void(bool)> closed) {
    Open(kind == AdvertKind::Rewarded ? "RewardedAdvert" : "Advert", std::move(closed));
}

void ShowRatingPrompt(std::function<void(int)> answered) {
    Open("RatingPrompt", std::move(answered));
}

void ShowRecords(const std::string& heading, std::vector<Record> records) {
    LogInfo("Showing {}, in {} lines", heading, records.size());
    Open("Records");
}

}  // namespace tarvock
