#pragma once

#include "ui/UIScreenBase.h"

namespace tarvock {

class BuyableItem;

/// The screen before a level: what the hero will wear, strike with and cast.
class UICustomizeCharacter final : public UIScreenBase {
public:
    static inline Ref<UICustomizeCharacter> Me;

    static void Describe(Type<UICustomizeCharacter>& type);
    void OnRegistered() override { Me = this; }

    void Initialize();
    /// Hides a panel that has no item.
    static void RefreshSelectedItemPanel(SceneObject* panel, const BuyableItem* item);
};

}  // namespace tarvock
