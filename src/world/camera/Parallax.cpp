/*
 * Moves background layers against the camera to give depth, in two independent ways.
 * ParallaxManager gathers the children of a background and each late frame eases them towards a
 * point slightly off the camera. Parallax places a single repeating sprite from the camera's x,
 * its own drift and a start position that jumps by whole widths. Both run in the last late phase,
 * so that they read where the camera ended up.
 */
#include "world/camera/Parallax.h"

#include "engine/data/Type.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"

namespace tarvock {
namespace {

Vec2 CameraPosition() {
    return Camera::Main()->Owner().Position();
}

/// One frame of a critically damped spring that starts at rest.
Vec2 SmoothFromRest(Vec2 from, Vec2 to, float smoothTime) {
    // With a frame of 0.02 s and a smoothing time of 0.02 s this is 2, and the old position keeps
    // a weight of 3 * exp(-2), about 0.41.
    const float swing = 2 * Time::Delta() / smoothTime;
    return Lerp(to, from, (1 + swing) * std::exp(-swing));
}

}  // namespace

void ParallaxSettings::Describe(Type<ParallaxSettings>& type) {
    type.Field("ParallaxScale", &ParallaxSettings::ParallaxScale);
    type.Field("moveWithCamera", &ParallaxSettings::moveWithCamera);
}

void ParallaxManager::Describe(Type<ParallaxManager>& type) {
    type.Field("smoothSpeed", &ParallaxManager::smoothSpeed);
    type.Field("xFactor", &ParallaxManager::xFactor);
    type.Operation("Unload", &ParallaxManager::Unload);
}

void ParallaxManager::SetBackgrounds(Ref<SceneObject> parallaxParent) {
    backgrounds.clear();
    if (!parallaxParent) return;
    for (SceneObject* child : parallaxParent->Children()) {
        const auto settings = child->GetComponent<ParallaxSettings>();
        // A child without settings gets a scale of 0, so it eases to the camera's previous x.
        backgrounds.push_back({child, settings ? settings->ParallaxScale : 0, settings && settings->moveWithCamera});
    }
    // Keeps the first frame from counting the way from an older camera position as motion.
    previousCamPos = CameraPosition();
}

void ParallaxManager::OnLateFrame() {
    const Vec2 camera = CameraPosition();
    for (const auto& [object, parallaxScale, moveWithCamera] : backgrounds) {
        // With a scale of 10 and an xFactor of 0.01, a camera going from x 100 to 110 gives the
        // layer the goal 100 - 10 * 0.1 = 99. Height is not scaled.
        const Vec2 trailing{previousCamPos.x + (previousCamPos.x - camera.x) * parallaxScale * xFactor, camera.y};
        object->SetPosition(moveWithCamera ? camera : SmoothFromRest(object->Position(), trailing, smoothSpeed));
    }
    previousCamPos = camera;
}

void Parallax::Describe(Type<Parallax>& type) {
    type.Field("parallaxEffectX", &Parallax::parallaxEffectX);
    type.Field("AdjustmentOffset", &Parallax::AdjustmentOffset);
    type.Field("autoMoveSpeed", &Parallax::autoMoveSpeed);
    type.Operation("AdjustOffsetImmediately", &Parallax::AdjustOffsetImmediately);
}

void Parallax::OnStart() {
    length = GetComponent<SpriteRenderer>()->sprite.Size().x;
    startPosX = Owner().Position().x;
}

void Parallax::OnLateFrame() {
    // Keeps the drift within one width; as the picture repeats, dropping a whole width does not
    // show.
    autoMoveDistX = std::fmod(autoMoveDistX + autoMoveSpeed * Time::Delta(), length);
    // At once, so that a cut of the camera shows no gap.
    AdjustOffsetImmediately();
    Owner().SetPosition({CameraPosition().x * parallaxEffectX + startPosX + autoMoveDistX, Owner().Position().y});
}

void Parallax::AdjustOffsetImmediately() {
    if (length <= 0) return;
    const float behind = CameraPosition().x * (1 - parallaxEffectX) - startPosX;
    // With length 320, offset 100, effect 0 and start 0, a camera at x 500 is 500 - 220 = 280 too
    // far. That rounds up to one width, the start becomes 320, and the distance left is 180.
    const float tooFar = std::abs(behind) - (length - AdjustmentOffset);
    if (tooFar > 0) startPosX += std::copysign(std::ceil(tooFar / length) * length, behind);
}

}  // namespace tarvock
