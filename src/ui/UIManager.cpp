/*
 * Finds the screens and popups by child name at creation, keeps them in two registries, and shows
 * or hides them on request. Lookups go through `Find`, which logs an unknown name and returns
 * null; `SwitchScreen` and `ShowPopup` then leave the display as it was.
 */
#include "ui/UIManager.h"

#include "core/C.h"
#include "core/Utils.h"
#include "core/sound/SoundManager.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr std::array kScreens{
    C::UI_MAINMENU,
    C::UI_SHOP,
    C::UI_CHOOSE_MALE_OR_FEMALE,
    C::UI_START_GAME,
    C::UI_OPTIONS,
    C::UI_CHOOSE_DIFFICULTY,
    C::UI_STORY,
    C::UI_GAMEHUD,
    C::UI_FINAL_OUTRO_STORY,
    C::UI_CHOOSE_GAME_MODE,
    C::UI_WORLDSELECTION,
    C::UI_LEVELSELECTION,
};

// Popups have a registry of their own, so `SwitchScreen` doesn't find them and none becomes
// `currentScreen`.
constexpr std::array kPopups{
    C::UI_POPUP_RATINGREQUEST,
    C::UI_POPUP_ENDLESS_MODE_LEVEL_END,
    C::UI_POPUP_STANDALONE_QUIT_POPUP,
    C::UI_POPUP_STANDALONE_CONTROLS_POPUP,
};

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
    type.Property("currentScreen", &UIManager::CurrentScreen);
    type.Operation("SwitchScreen", &UIManager::SwitchScreen);
    type.Operation("ShowPopup", &UIManager::ShowPopup);
    type.Operation("HideAll", &UIManager::HideAll);
    type.Operation("PlayButtonClickSound", &UIManager::PlayButtonClickSound);
}

void UIManager::OnCreate() {
    Me = this;
    for (const char* name : kScreens) {
        // A child that isn't there is left out, so the registry gets no null, which `HideAll`
        // relies on.
        if (const auto screen = Register(name)) screens[name] = screen;
    }
    for (const char* name : kPopups) {
        if (const auto popup = Register(name)) popups[name] = popup;
    }
    // Registered but not stored, which is why `HideAll` passes it by.
    Register(C::UI_POPUP_MESSAGEBAR);
    HideAll();
}

// A child that bears the name must carry a component derived from `UIScreenBase`. Its
// `OnRegistered` runs here, before `OnCreate` hides the panels.
Ref<UIScreenBase> UIManager::Register(std::string_view name) const {
    const Ref<SceneObject> child = Utils::FindChildObjectSingleDepth(&Owner(), name);
    if (!child) {
        LogError("The interface has no \"{}\"", name);
        return nullptr;
    }
    const auto screen = child->GetComponent<UIScreenBase>();
    screen->OnRegistered();
    return screen;
}

Ref<UIScreenBase> UIManager::Find(const Registry& registry, std::string_view name, std::string_view kind) {
    // The registry's `std::less<>` lets a `string_view` be looked up without building a string.
    const auto found = registry.find(name);
    if (found != registry.end()) return found->second;
    LogError("Couldn't find {} {}.", name, kind);
    return nullptr;
}

void UIManager::SwitchScreen(std::string_view screen) {
    const Ref<UIScreenBase> found = GetScreen(screen);
    if (!found) return;
    HideAll();
    // Switched on before `Show`, which gives the focus to a control on it.
    found->Owner().SetActive(true);
    found->Show();
    // Set last, so during `Show` the name is still that of the screen before.
    currentScreen = screen;
}

void UIManager::ShowPopup(std::string_view popup, bool hideAll) {
    const Ref<UIScreenBase> found = Find(popups, popup, "popup");
    if (!found) return;
    // With `hideAll` false, the screens and popups already up stay up beneath it.
    if (hideAll) HideAll();
    ShowPanel(found->Owner(), true);
    found->Show();
}

void UIManager::HideAll() const {
    for (const auto& [name, screen] : screens) screen->Hide();
    for (const auto& [name, popup] : popups) popup->Hide();
}

bool UIManager::IsMainMenuCurrentScreen() const {
    return currentScreen == C::UI_MAINMENU;
}

void UIManager::PlayButtonClickSound() const {
    if (SoundManager::Me) SoundManager::Me->PlaySound("ButtonPressed", false);
}

}  // namespace tarvock
