/*
 * Sets the order in which everything lives, takes its turns and ends. A frame advances the time,
 * then runs fixed steps, frame, logic, routines, animation and late phases, and only then deletes
 * what was destroyed. Services are made on demand by `Use` and go in reverse order.
 */
#include "engine/scene/Engine.h"

#include "engine/data/Template.h"
#include "engine/scene/Scene.h"

namespace tarvock {

Engine::Engine(EngineOptions options) : options(std::move(options)) {
    // This comes before any `Use`, which reaches the service list through `current`.
    current = this;
    Time::Reset(this->options.launchDate);
    Random::Seed(this->options.seed);
    if (!this->options.scene.empty()) Use<SceneLoader>().Load(this->options.scene);
}

Engine::~Engine() {
    Use<Scene>().TellEveryComponent([](Component& component) { component.OnApplicationQuit(); });
    // Callbacks that run here may still use services, so the scene is emptied first.
    Use<Scene>().Clear();
    // A service may use the ones made before it, so the newest goes first.
    while (!services.empty()) {
        // `last` keeps the service alive until its slot is null; it is destroyed as the loop body
        // ends.
        const OwnedService last = std::move(services.back());
        services.pop_back();
        *last.slot = nullptr;
    }
    current = nullptr;
}

void Engine::RunFrame() {
    Scene& scene = Use<Scene>();
    const int fixedSteps = Time::Advance();
    TellServices(&Service::OnFrameBegin);
    for (int step = 0; step < fixedSteps; ++step) {
        scene.Run(Phase::FixedStep);
        TellServices(&Service::OnFixedStep);
    }
    scene.Run(Phase::Frame);
    scene.Run(Phase::Logic);
    Use<Routines>().ResumeDue();
    for (Phase phase : {Phase::Animate, Phase::LateMovers, Phase::LateCarriers, Phase::LateCamera, Phase::LateLast}) {
        scene.Run(phase);
    }
    scene.RemoveDestroyed();
    TellServices(&Service::OnFrameEnd);
}

void Engine::SetPaused(bool paused) {
    Use<Scene>().TellEveryComponent([=](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::TellServices(void (Service::*turn)()) {
    // By index: a turn may bring a new service to life.
    for (std::size_t index = 0; index < services.size(); ++index) {
        // Each service has its own guard, so one that throws does not cost the others their turn.
        try {
            (*services[index].service.*turn)();
        } catch (const std::exception& error) {
            LogFault("{}", error.what());
        }
    }
}

}  // namespace tarvock
