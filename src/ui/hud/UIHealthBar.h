/*
 * Declares the heart row, with one image per point of health.
 */
#pragma once

#include "engine/widgets/AlphaGroup.h"
#include "engine/widgets/Image.h"

namespace tarvock {

/// The player's row of hearts.
class UIHealthBar final : public Component {
public:
    // Set in OnCreate by the first bar created.
    static inline Ref<UIHealthBar> instance;

    Sprite redHeart;
    Sprite greyHeart;
    // Hearts fill from index 0, and their number caps how much health can be shown.
    std::vector<Ref<Image>> hearts;

    static void Describe(Type<UIHealthBar>& type);

    void setHealthBar(int health, int maxHealth) const;
    void SetVisible() const { SetAlpha(1); }
    void SetInVisible() const { SetAlpha(0); }

private:
    void OnCreate() override;
    void SetAlpha(float alpha) const;
    int CountShown(const Sprite& look) const;
};

}  // namespace tarvock
