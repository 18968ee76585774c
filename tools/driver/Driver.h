#pragma once

#include <iostream>
#include <map>

#include "driver/TemporaryFolder.h"
#include "driver/Words.h"
#include "engine/data/Value.h"
#include "engine/input/Key.h"

namespace tarvock {

/// Something of the running game that a script can look at, and perhaps set.
struct Probe {
    std::function<Value()> get;
    std::function<void(const std::string&)> set;
};

/// Plays the real game from a script, with no display and as fast as it can. docs/driver.md lists the lines.
class Driver {
public:
    using Line = std::function<void(Driver&, Words&)>;
    using ProbeReader = std::function<Probe(Words&)>;

    static constexpr int kDefaultPatience = 600;

    /// `arguments` are options as on the command line.
    explicit Driver(std::vector<std::string> arguments, std::ostream& output = std::cout);

    /// Throws a `ScriptError` that names the first line that did not hold or during which a fault occurred.
    void Play(std::istream& script, const std::string& scriptName);
    void PlayLine(std::string_view line);

    /// Starts the game, unless it runs, and waits until it has started up.
    void Launch();
    /// Quits as closing the window would. The user folder stays.
    void Quit();
    /// Adds options for the launches to come; one that is given again replaces the earlier one.
    void AddOptions(Words& words);

    /// Runs frames with the input as it is.
    void RunFrames(int count);
    /// Runs frames until the condition holds; returns false if it does not within `patience` frames.
    bool RunUntil(const std::function<bool()>& holds, int patience = kDefaultPatience);

    void AddLine(std::string name, Line line) { lines[std::move(name)] = std::move(line); }
    void AddProbe(std::string name, ProbeReader probe) { probes[std::move(name)] = std::move(probe); }
    /// A probe that takes no words and cannot be set.
    void AddSimpleProbe(std::string name, std::function<Value()> get);
    Probe ReadProbe(Words& words) const;
    std::ostream& Output() const { return output; }

    /// Told as each frame begins and ends; the benchmark measures with them.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    void CheckForFaults();

    std::vector<std::string> arguments;
    std::ostream& output;
    std::map<std::string, Line> lines;
    std::map<std::string, ProbeReader> probes;
    std::vector<std::string> faults;
    LogListener faultListener;
    TemporaryFolder freshUserFolder;
    std::optional<Engine> engine;
};

/// The object at a path; throws if there is none.
SceneObject& ObjectAt(const std::string& path);

/// The scene is there, and its game manager, if it has one, is ready.
bool HasStartedUp();

/// From the next frame on, exactly these keys are down.
void HoldKeys(const std::vector<Key>& keys);
/// The first key bound to a button such as "jump", or a key by its own name such as "PadA".
Key KeyNamed(const std::string& name);
/// Where to touch an object. Throws unless a pointer there reaches it, or the control it is a part of.
Vec2 PointOn(const std::string& path);
/// The objects that a pointer can reach now, each at the place where it would touch them.
std::vector<std::pair<Ref<SceneObject>, Vec2>> ReachableControls();
/// The class name of the main flow's running task.
std::string_view RunningTask();

/// The lines and probes, by topic.
void AddCheckLines(Driver& driver);
void AddInputLines(Driver& driver);
void AddSceneLines(Driver& driver);
void AddScreenLines(Driver& driver);
void AddWidgetLines(Driver& driver);
void AddGameLines(Driver& driver);
void AddServiceLines(Driver& driver);
void AddMonkeyLines(Driver& driver);

}  // namespace tarvock
