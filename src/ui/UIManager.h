#pragma once

#include <map>

#include "ui/UIScreenBase.h"

namespace tarvock {

/// On the root of the interface: knows the screens and popups among its children, and shows them by name.
class UIManager final : public Component {
public:
    static inline Ref<UIManager> Me;

    static void Describe(Type<UIManager>& type);

    /// Shows that screen alone.
    void SwitchScreen(std::string_view screen);
    void ShowPopup(std::string_view popup, bool hideAll);
    /// All but the message bar.
    void HideAll() const;

    Ref<UIScreenBase> GetScreen(std::string_view screen) const { return Find(screens, screen, "screen"); }
    /// The screen that was switched to last, even if it has been hidden since.
    const std::string& CurrentScreen() const { return currentScreen; }
    bool IsMainMenuCurrentScreen() const;

    void PlayButtonClickSound() const;

private:
    using Registry = std::map<std::string, Ref<UIScreenBase>, std::less<>>;

    void OnCreate() override;
    Ref<UIScreenBase> Register(std::string_view name) const;
    static Ref<UIScreenBase> Find(const Registry& registry, std::string_view name, std::string_view kind);

    Registry screens;
    Registry popups;
    std::string currentScreen;
};

}  // namespace tarvock
