/*
 * Ties a fading message to the strip's own object and label when `UIManager` registers the bar.
 * The object is switched on and stays on, and the message's alpha alone decides whether it is
 * seen.
 */
#include "ui/UIMessagePopupBar.h"

namespace tarvock {

void UIMessagePopupBar::Describe(Type<UIMessagePopupBar>& type) {
    type.Base<UIScreenBase>();
    type.Field("MessageText", &UIMessagePopupBar::MessageText);
    type.Property("messageState", [](const UIMessagePopupBar& bar) { return bar.message.State(); });
    type.Operation("ShowMessageText", &UIMessagePopupBar::ShowMessageText);
}

void UIMessagePopupBar::OnRegistered() {
    Me = this;
    Owner().SetActive(true);
    message.Initialize(Owner(), MessageText);
}

}  // namespace tarvock
