#pragma once

#include "engine/data/Template.h"
#include "engine/graphics/Camera.h"

namespace tarvock {

class ParticleSystem;

/// Carries the backdrop: the default one of the menus, or that of a world.
class MainCamera final : public Component {
public:
    static inline Ref<MainCamera> Me;

    Ref<SceneObject> WindParticles;

    static void Describe(Type<MainCamera>& type);

    Camera& Main() const { return *GetComponent<Camera>(); }

    /// The default background shows until the world's has arrived, which the main flow then hears of.
    void LoadBackground(int worldNumber);
    /// The hub's own, which belongs to no world.
    void LoadLevelSelectionBackground();
    /// The last load is over, whether or not it succeeded.
    bool BackGroundLoaded() const { return isLoadOver; }
    bool IsBackgroundLoaded() const { return backgroundObject != nullptr; }
    bool IsLoadingBackground() const { return backgroundLoadRequest.IsRunning(); }
    /// Showing it destroys a world's background, and gives up one that is being loaded.
    void ShowDefaultBackground(bool show);
    void ShowWindParticles(bool show) const;

private:
    void OnCreate() override;
    void LoadBackgroundNamed(std::string_view name);
    Routine Load(std::string path);
    void OnBackgroundLoaded(const Asset<Template>& loaded);

    Ref<SceneObject> defaultBackgroundObject;
    Ref<SceneObject> backgroundObject;
    RoutineHandle backgroundLoadRequest;
    bool isLoadOver = false;
};

/// Scrolls the camera sideways behind the main menu.
class MainMenuCameraAnimator final : public Component {
public:
    float CamXSpeed = 100;
    /// Here it starts again, before its coordinates grow coarse.
    float CamMaxX = 100000;

    static void Describe(Type<MainMenuCameraAnimator>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// Keeps its object level with the camera, sideways.
class FollowCameraX final : public Component {
private:
    void OnLateFrame() override;
    Phase LatePhase() const override { return Phase::LateLast; }
};

/// Carries along, whenever its object moves, what the pool has let loose beside it (shots, effects, loot, which have no
/// parent) and the particles left behind in it, so that all of it keeps its place in a scene that travels as a whole.
class CarryLooseObjects final : public Component {
private:
    void OnEnable() override;
    void OnMoved() override;

    std::vector<Ref<ParticleSystem>> particlesBelow;
    Vec2 lastPosition;
};

}  // namespace tarvock
