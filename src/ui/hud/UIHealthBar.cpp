/*
 * Draws the player's health as hearts, choosing for each image whether it is shown and whether it
 * is red or grey. Visibility of the whole row goes through the alpha instead, so it leaves the
 * hearts' own state alone.
 */
#include "ui/hud/UIHealthBar.h"

#include "engine/graphics/Sheet.h"

namespace tarvock {

void UIHealthBar::Describe(Type<UIHealthBar>& type) {
    type.Field("redHeart", &UIHealthBar::redHeart);
    type.Field("greyHeart", &UIHealthBar::greyHeart);
    type.Field("hearts", &UIHealthBar::hearts);
    type.Property("fullHearts", [](const UIHealthBar& bar) { return bar.CountShown(bar.redHeart); });
    type.Property("emptyHearts", [](const UIHealthBar& bar) { return bar.CountShown(bar.greyHeart); });
    type.Operation("SetVisible", &UIHealthBar::SetVisible);
    type.Operation("SetInVisible", &UIHealthBar::SetInVisible);
}

void UIHealthBar::OnCreate() {
    // The first bar keeps the instance, and a later one destroys itself.
    if (instance) return Owner().Destroy();
    instance = this;
    if (!GetComponent<AlphaGroup>()) LogInfo("There is no canvas group attached to the healthbar");
}

// With 5 images, health 2 and maximum 3, two are red, one is grey and two are hidden.
void UIHealthBar::setHealthBar(int health, int maxHealth) const {
    for (int index = 0; index < std::ssize(hearts); ++index) {
        hearts[index]->Owner().SetActive(index < maxHealth);
        hearts[index]->sprite = index < health ? redHeart : greyHeart;
    }
}

void UIHealthBar::SetAlpha(float alpha) const {
    if (const auto group = GetComponent<AlphaGroup>()) group->alpha = alpha;
}

int UIHealthBar::CountShown(const Sprite& look) const {
    // Hidden hearts carry a sprite as well, so the active flag has to be checked too.
    return std::ranges::count_if(
        hearts, [&](const Image* heart) { return heart->Owner().IsActiveSelf() && heart->sprite == look; });
}

}  // namespace tarvock
