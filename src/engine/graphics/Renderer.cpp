/*
 * Registers the fields that drawn components share, keeps each renderer in the roster just while
 * it is enabled, and folds mirroring into the scale before painting.
 */
#include "engine/graphics/Renderer.h"

#include "engine/data/Type.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Roster.h"

namespace tarvock {

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("order", &Renderer::order);
    type.Field("color", &Renderer::color);
    type.Field("flashColor", &Renderer::flashColor);
    type.Field("flipX", &Renderer::flipX);
    type.Field("flipY", &Renderer::flipY);
    type.Property(
        "alpha", [](const Renderer& self) { return self.color.a; }, &Renderer::SetAlpha);
    type.Property("visible", &Renderer::IsVisible);
    type.Operation("Flash", &Renderer::Flash);
}

bool Renderer::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    return IsRunning() && camera && camera->View().Overlaps(Bounds());
}

void Renderer::OnEnable() {
    Roster<Renderer>::Add(*this);
}

void Renderer::OnDisable() {
    Roster<Renderer>::Remove(*this);
    // A flash cut short by switching off does not go on after switching on again.
    flashEnd = 0;
}

Transform Renderer::Flipped(Transform place) const {
    // Mirroring multiplies, so an x scale of -2 with `flipX` set becomes 2.
    place.scale = place.scale * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    return place;
}

}  // namespace tarvock
