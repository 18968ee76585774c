/*
 * Gets a bar from the HUD and places it once, from the owner's position and its collider's full
 * height: a collider 32 high puts it 52 above that position, none at all 20.
 */
#include "actors/health/FloatingBar.h"

#include "engine/physics/Collider.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {

Ref<HealthBar> CreateFloatingBar(SceneObject& owner) {
    constexpr float kGapAboveCollider = 20;
    if (!UIGameHUD::Me) return nullptr;
    const Ref<HealthBar> bar = UIGameHUD::Me->GetHealthBar(owner);
    const Ref<Collider> collider = owner.GetComponent<Collider>();
    const float height = collider ? collider->Bounds().Size().y : 0;
    if (bar) bar->SetPosition(owner.Position() + Vec2{0, height + kGapAboveCollider});
    return bar;
}

}  // namespace tarvock
