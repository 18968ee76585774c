/*
 * Runs the main camera's backdrop, the endless scroll of the main menu, and the carrying of loose
 * objects in a scene that moves. A background request shows the default one, waits a frame, loads
 * a template, puts the result under the camera and tells the main flow. The other components work
 * on positions: one drives the camera's x, one copies it, and CarryLooseObjects passes its own
 * motion on to pooled objects and particles.
 */
#include "world/camera/MainCamera.h"

#include "core/C.h"
#include "core/GameManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/data/Type.h"
#include "engine/scene/Scene.h"
#include "world/camera/Parallax.h"

namespace tarvock {
namespace {

void SetX(SceneObject& object, float x) {
    object.SetPosition({x, object.Position().y});
}

void ShiftParticles(const SceneObject& tree, Vec2 by) {
    tree.ForEachInTree([by](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* particles = dynamic_cast<ParticleSystem*>(component.get())) particles->Shift(by);
        }
    });
}

}  // namespace

void MainCamera::Describe(Type<MainCamera>& type) {
    type.Field("WindParticles", &MainCamera::WindParticles);
    type.Property("BackGroundLoaded", &MainCamera::BackGroundLoaded);
    type.Property("IsBackgroundLoaded", &MainCamera::IsBackgroundLoaded);
    type.Operation("LoadBackground", &MainCamera::LoadBackground);
    type.Operation("ShowWindParticles", &MainCamera::ShowWindParticles);
}

void MainCamera::OnCreate() {
    Me = this;
    defaultBackgroundObject = Owner().Find("DefaultBackground");
}

void MainCamera::LoadBackground(int worldNumber) {
    LoadBackgroundNamed(fmt::format("Background.World.{}", worldNumber));
}

void MainCamera::LoadLevelSelectionBackground() {
    LoadBackgroundNamed("Background.Hub");
}

void MainCamera::LoadBackgroundNamed(std::string_view name) {
    // Goes first, as it stops a load still running and destroys the old background, so that a late
    // result cannot arrive beside the new one.
    ShowDefaultBackground(true);
    isLoadOver = false;
    RestartRoutine(backgroundLoadRequest, Load(fmt::format("{}{}", C::RES_BACKGROUNDS, name)));
}

Routine MainCamera::Load(std::string path) {
    // Puts the load off to the next frame, so the caller has returned before the outcome is known.
    co_await NextFrame();
    OnBackgroundLoaded(Use<Resources>().TryLoad<Template>(path));
}

void MainCamera::OnBackgroundLoaded(const Asset<Template>& loaded) {
    // Set before the check, so that code waiting on BackGroundLoaded goes on after a failure too;
    // the default background then stays and no event is sent.
    isLoadOver = true;
    if (!loaded) return LogError("Failed to load background object.");
    backgroundObject = loaded->Instantiate({.parent = &Owner()});
    ShowDefaultBackground(false);
    GameManager::Me->SendMainStateEvent("Event.Level.Background.Loaded");
}

void MainCamera::ShowDefaultBackground(bool show) {
    defaultBackgroundObject->SetActive(show);
    // Hiding ends here: OnBackgroundLoaded calls this from within the load routine, with the new
    // background already stored, and must neither stop the one nor destroy the other.
    if (!show) return;
    backgroundLoadRequest.Stop();
    if (backgroundObject) std::exchange(backgroundObject, nullptr)->Destroy();
}

void MainCamera::ShowWindParticles(bool show) const {
    if (WindParticles) WindParticles->SetActive(show);
}

void MainMenuCameraAnimator::Describe(Type<MainMenuCameraAnimator>& type) {
    type.Field("CamXSpeed", &MainMenuCameraAnimator::CamXSpeed);
    type.Field("CamMaxX", &MainMenuCameraAnimator::CamMaxX);
}

void MainMenuCameraAnimator::OnCreate() {
    if (const Ref<Camera> camera = Camera::Main()) SetX(camera->Owner(), 0);
}

void MainMenuCameraAnimator::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float x = camera->Owner().Position().x + CamXSpeed * Time::Delta();
    if (x <= CamMaxX) return SetX(camera->Owner(), x);
    SetX(camera->Owner(), 0);
    // The jump back to 0 leaves the repeating layers far from the camera, so they are brought near
    // it in the same frame.
    for (const Ref<Parallax>& repeating : camera->Owner().GetComponentsInChildren<Parallax>()) {
        repeating->AdjustOffsetImmediately();
    }
}

void FollowCameraX::OnLateFrame() {
    if (const Ref<Camera> camera = Camera::Main()) SetX(Owner(), camera->Owner().Position().x);
}

void CarryLooseObjects::OnEnable() {
    particlesBelow = Owner().GetComponentsInChildren<ParticleSystem>();
    // Taken anew on enabling, so that motion made while disabled is not handed on in one jump.
    lastPosition = Owner().Position();
}

void CarryLooseObjects::OnMoved() {
    if (!IsRunning()) return;
    // A move from x 100 to x 40 gives -60, and the new position is kept as the start of the next
    // move.
    const Vec2 by = Owner().Position() - std::exchange(lastPosition, Owner().Position());
    for (ParticleSystem* particles : particlesBelow) {
        if (particles) particles->Shift(by);
    }
    const auto& roots = Use<Scene>().Roots();
    // By index, in case a move makes something new.
    for (std::size_t index = 0; index < roots.size(); ++index) {
        SceneObject& loose = *roots[index];
        // Only what the pool handed out: a level that is being made meanwhile stays where it is built.
        if (loose.IsDestroyed() || !loose.GetComponent<PoolKeyInfo>()) continue;
        loose.Translate(by);
        // Particles already emitted are shifted separately from the object they came from.
        ShiftParticles(loose, by);
    }
}

}  // namespace tarvock
