/*
 * Builds the local providers' screens from templates and fills in their texts, one screen at a
 * time. Each Show function goes through Open, which attaches the callback that ProviderScreen
 * later calls with the button's answer.
 */
#include "engine/providers/local/Screens.h"

#include "engine/data/Template.h"
#include "engine/providers/local/ProviderScreen.h"

namespace tarvock {
namespace {

Ref<SceneObject> Make(const std::string& name, SceneObject* parent) {
    return Use<Resources>().Load<Template>("Providers/" + name)->Instantiate({.parent = parent});
}

void SetText(SceneObject& object, std::string_view label, const std::string& text) {
    object.Find(label)->GetComponent<Label>()->text = text;
}

/// Null while another screen is open.
Ref<SceneObject> Open(const std::string& name, std::function<void(int)> answered = {}) {
    // The callback is dropped without being called, so a caller that depends on an answer has to
    // ask IsProviderScreenOpen first.
    if (IsProviderScreenOpen()) return nullptr;
    // Without a holder the screen is made with no parent.
    const Ref<SceneObject> screen = Make(name, ProviderScreenHolder::Me ? &ProviderScreenHolder::Me->Owner() : nullptr);
    screen->GetComponent<ProviderScreen>()->answered = std::move(answered);
    return screen;
}

}  // namespace

bool IsProviderScreenOpen() {
    return ProviderScreen::open != nullptr;
}

void ShowAdvertCard(AdvertKind kind, std::function<void(bool)> closed) {
    // The button's number arrives as a bool: 0 means the advert was not watched to the end, any
    // other number that it was.
    Open(kind == AdvertKind::Rewarded ? "RewardedAdvert" : "Advert", std::move(closed));
}

void ShowRatingPrompt(std::function<void(int)> answered) {
    Open("RatingPrompt", std::move(answered));
}

void ShowRecords(const std::string& heading, const std::vector<Record>& records) {
    const Ref<SceneObject> screen = Open("Records");
    // With another screen open there is nothing to put the rows in, and the records are not shown
    // later either.
    if (!screen) return;
    SetText(*screen, "Heading", heading);
    for (const Record& record : records) {
        const Ref<SceneObject> row = Make(record.isEarned ? "Record" : "UnearnedRecord", screen->Find("Rows"));
        SetText(*row, "Title", record.title);
        SetText(*row, "Detail", record.detail);
    }
}

void ShowNotice(const std::string& text) {
    if (const Ref<SceneObject> screen = Open("Notice")) SetText(*screen, "Content", text);
}

}  // namespace tarvock
