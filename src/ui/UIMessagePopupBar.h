#pragma once

#include "ui/FadingMessage.h"
#include "ui/UIScreenBase.h"

namespace tarvock {

/// The strip that shows `GameManager::ShowGlobalMessage`, over any screen. It is never switched off.
class UIMessagePopupBar final : public UIScreenBase {
public:
    static inline Ref<UIMessagePopupBar> Me;

    Ref<Label> MessageText;

    static void Describe(Type<UIMessagePopupBar>& type);

    void OnRegistered() override;
    void ShowMessageText(std::string_view text, float visibleDuration) { message.Show(text, visibleDuration); }

private:
    FadingMessage message;
};

}  // namespace tarvock
