/*
 * Keeps the enabled cameras in a roster, takes its last entry as the main one, and works out what
 * part of the world a camera shows.
 */
#include "engine/graphics/Camera.h"

#include "engine/data/Type.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Roster.h"

namespace tarvock {

void Camera::Describe(Type<Camera>& type) {
    type.Field("size", &Camera::size);
    type.Field("background", &Camera::background);
}

Ref<Camera> Camera::Main() {
    const auto& cameras = Roster<Camera>::All();
    return cameras.empty() ? nullptr : cameras.back();
}

Rect Camera::View() const {
    // `size` is half the height, so the default 110 asks for a view 220 high.
    return Rect::Around(Owner().Position(), Screen::ViewSize(2 * size));
}

void Camera::OnEnable() {
    Roster<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Remove(*this);
}

}  // namespace tarvock
