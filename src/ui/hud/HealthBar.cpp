/*
 * Shows health as a partly filled image that can appear on a change and hide again. Initialize
 * must run first, because SetHealthAndShow uses the animator unchecked.
 */
#include "ui/hud/HealthBar.h"

#include "core/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"

namespace tarvock {
namespace {

constexpr float kRealSecondsShown = 4;
constexpr float kRealSecondsHiding = 2;

}  // namespace

void HealthBar::Describe(Type<HealthBar>& type) {
    type.Field("HideAtStart", &HealthBar::HideAtStart);
    type.Operation("UpdateHealth", &HealthBar::UpdateHealth);
    type.Operation("SetHealthAndShow", &HealthBar::SetHealthAndShow);
}

void HealthBar::Initialize() {
    fillImage = Utils::FindChildComponent<Image>(&Owner(), "FillImage");
    animator = GetComponent<Animator>();
    fillImage->fill = 1;
    if (!HideAtStart) return;
    GetComponent<AlphaGroup>()->alpha = 0;
    // Without HideAtStart the bar starts out full and visible.
    Owner().SetActive(false);
}

/// Its hiding is cut short when its owner is switched off, and it must not come back with the owner to stay.
void HealthBar::OnDisable() {
    if (HideAtStart) Owner().SetActive(false);
}

void HealthBar::UpdateHealth(float health, float maxHealth) const {
    // Health 30 of 120 fills 0.25, and 150 of 120 is cut to 1. A maximum of zero leaves the fill
    // unchanged.
    if (maxHealth != 0 && fillImage) fillImage->fill = Clamp01(health / maxHealth);
}

void HealthBar::SetHealthAndShow(float health, float maxHealth) {
    if (maxHealth == 0) return;
    Owner().SetActive(true);
    UpdateHealth(health, maxHealth);
    // At zero health the empty bar gets no new animation or hiding time.
    if (health <= 0) return;
    animator->Play("Show");
    // Each further change starts the four seconds anew.
    RestartRoutine(hideRoutine, Hide(kRealSecondsShown));
}

Routine HealthBar::Hide(float delay) {
    co_await RealSeconds(delay);
    animator->Play("Hide");
    co_await RealSeconds(kRealSecondsHiding);
    Owner().SetActive(false);
}

}  // namespace tarvock
