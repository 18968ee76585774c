#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace tarvock {

enum class Platform { Desktop, Android, IPhone };

/// The machine that the engine reports to the game.
struct Device {
    Platform platform = Platform::Desktop;
    Vec2 screenSize{1280, 720};
    float dotsPerInch = 96;
    int memoryMegabytes = 8192;

    bool IsMobile() const { return platform != Platform::Desktop; }
};

struct EngineOptions {
    /// Searched in order for every resource.
    std::vector<std::filesystem::path> dataFolders;
    std::filesystem::path userFolder;
    /// Names the build settings to run with.
    std::string edition = "desktop";
    Device device;
    /// The development mode.
    bool editor = false;
    /// The scene to begin with.
    std::string scene;
    /// In the development mode, the level to go straight into.
    std::string level;
    std::uint64_t seed = 1;
    std::chrono::sys_seconds launchDate{};
};

/// A part of the engine of which there is one, reached through `Use<T>()`. It takes the turns it overrides.
class Service {
public:
    virtual ~Service() = default;

    /// Before anything else of a frame: input, finished loads, answers from providers.
    virtual void OnFrameBegin() {}
    /// After the components' fixed step.
    virtual void OnFixedStep() {}
    virtual void OnFrameEnd() {}
};

/// Owns the services and runs frames. It has no clock and no display of its own. There is one at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Tells the components that the application quits, then destroys the scene and the services.
    ~Engine();

    static Engine& Get() { return *current; }

    const EngineOptions& Options() const { return options; }
    bool IsEditor() const { return options.editor; }
    Device& GetDevice() { return options.device; }

    void RunFrame();

    /// Tells the components that the application was suspended or lost the focus, or has it back.
    void SetPaused(bool paused);
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    template <class T>
    friend T& Use();

private:
    struct OwnedService {
        std::unique_ptr<Service> service;
        Service** slot;
    };

    void TellServices(void (Service::*turn)());

    static inline Engine* current = nullptr;
    template <class T>
    static inline Service* slotOf = nullptr;

    EngineOptions options;
    std::vector<OwnedService> services;
    bool quitRequested = false;
};

/// The engine's service of that type, made when it is first needed.
template <class T>
T& Use() {
    Service*& slot = Engine::slotOf<T>;
    if (!slot) {
        auto service = std::make_unique<T>();
        slot = service.get();
        Engine::Get().services.push_back({std::move(service), &slot});
    }
    return static_cast<T&>(*slot);
}

}  // namespace tarvock
