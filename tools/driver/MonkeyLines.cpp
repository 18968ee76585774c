#include <random>

#include "driver/Driver.h"
#include "engine/graphics/Screen.h"
#include "engine/input/InputSystem.h"
#include "ui/UIManager.h"

namespace tarvock {
namespace {

constexpr std::array kButtons{"left",  "right", "up",    "down",   "jump",  "attack",
                              "throw", "dash",  "pause", "submit", "cancel"};
/// How long the game may take to show that it heard a player: a fade, a popup that slides in.
constexpr int kPatience = 240;
constexpr int kTriesOfEach = 10;
constexpr int kLongestHold = 40;
constexpr int kLongestRest = 60;
constexpr float kLongestDrag = 60;

/// Presses random buttons and taps random controls, the same on every run of a seed, and now and then makes sure
/// that something leads away from where the game is.
class Monkey {
public:
    Monkey(Driver& driver, unsigned seed) : driver(driver), chance(seed) {}

    void Play(int frames) {
        left = frames;
        while (left > 0) {
            const int choice = Below(100);
            if (choice < 45) {
                HoldButtons();
            } else if (choice < 80) {
                Touch();
            } else if (choice < 95) {
                HoldKeys({});
                Run(1 + Below(kLongestRest));
            } else {
                CheckWayOut();
            }
        }
        HoldKeys({});
    }

    int FramesPlayed() const { return played; }

private:
    int Below(int limit) { return std::uniform_int_distribution(0, limit - 1)(chance); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(chance); }

    /// Runs frames, and launches the game again when it has quit.
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            driver.RunFrames(1);
            ++played;
            --left;
            if (Engine::Get().IsQuitRequested()) {
                driver.Quit();
                driver.Launch();
            }
        }
    }

    /// Mostly the buttons that the game binds, sometimes any key or gamepad button at all.
    void HoldButtons() {
        std::vector<Key> keys;
        for (int count = 1 + Below(3); count > 0; --count) {
            keys.push_back(Below(4) > 0 ? KeyNamed(kButtons[Below(kButtons.size())])
                                        : static_cast<Key>(Below(static_cast<int>(kKeyCount))));
        }
        std::erase_if(keys, [](Key key) { return DeviceOf(key) == InputDevice::Mouse; });
        HoldKeys(keys);
        Run(1 + Below(kLongestHold));
    }

    /// A tap or a press on a control that can be reached, or anywhere on the screen; now and then dragged.
    void Touch() {
        HoldKeys({});
        const auto controls = ReachableControls();
        const Vec2 canvas = Screen::CanvasSize();
        Vec2 point = controls.empty() || Below(10) == 0 ? Vec2{Between(0, canvas.x), Between(0, canvas.y)}
                                                        : controls[Below(static_cast<int>(controls.size()))].second;
        const Vec2 drag =
            Below(4) == 0 ? Vec2{Between(-kLongestDrag, kLongestDrag), Between(-kLongestDrag, kLongestDrag)} : Vec2{};
        const int frames = Below(3) == 0 ? 1 + Below(kLongestHold) : 1;
        for (int frame = 0; frame < frames; ++frame) {
            Use<InputSystem>().FeedPointer(InputSystem::MainPointer(), point, true);
            Run(1);
            point += drag / static_cast<float>(frames);
        }
        Use<InputSystem>().FeedPointer(InputSystem::MainPointer(), point, false);
        Run(1);
    }

    /// Cancel, pause, or the controls on the screen, each pressed a few times, must lead somewhere else, unless the
    /// game moves on by itself. A story, for one, needs its button once for each page.
    void CheckWayOut() {
        const std::string before = Situation();
        for (int round = 0; round < kTriesOfEach; ++round) {
            for (const char* button : {"cancel", "pause"}) {
                HoldKeys({KeyNamed(button)});
                Run(1);
                HoldKeys({});
                if (Changes(before)) return;
            }
            for (const auto& [control, point] : ReachableControls()) {
                if (!control) continue;
                Use<InputSystem>().FeedPointer(InputSystem::MainPointer(), point, true);
                Run(1);
                Use<InputSystem>().FeedPointer(InputSystem::MainPointer(), point, false);
                if (Changes(before)) return;
            }
        }
        throw ScriptError("nothing leads away from " + before);
    }

    bool Changes(const std::string& before) {
        for (int frame = 0; frame < kPatience; ++frame) {
            Run(1);
            if (Situation() != before) return true;
        }
        return false;
    }

    /// The running task, the screen and the controls that can be reached.
    static std::string Situation() {
        std::string situation = fmt::format("{} on screen \"{}\" with", RunningTask(), UIManager::Me->CurrentScreen());
        for (const auto& [control, point] : ReachableControls()) situation += " " + control->Path();
        return situation;
    }

    Driver& driver;
    std::mt19937 chance;
    int left = 0;
    int played = 0;
};

/// monkey FRAMES [SEED]
void PlayMonkey(Driver& driver, Words& words) {
    const int frames = words.TakeInt();
    Monkey monkey(driver, words.IsEmpty() ? 1 : words.TakeInt());
    try {
        monkey.Play(frames);
    } catch (const ScriptError& error) {
        throw ScriptError(fmt::format("after {} frames: {}", monkey.FramesPlayed(), error.what()));
    }
}

}  // namespace

void AddMonkeyLines(Driver& driver) {
    driver.AddLine("monkey", PlayMonkey);
}

}  // namespace tarvock
