/*
 * Plays a script line by line against the running game. The first word picks a handler from a
 * table that the constructor fills, and the handler takes the rest of the words and runs frames
 * through the driver. The engine starts with the first line that needs it, so options given before
 * that still apply. Logged faults are only collected at first, and become a ScriptError at the
 * next check, which follows each frame, each handled line and quitting.
 */
#include "driver/Driver.h"

#include "app/CommandLine.h"
#include "app/GameTypes.h"
#include "engine/scene/Scene.h"

namespace tarvock {

Driver::Driver(std::vector<std::string> arguments, std::ostream& output)
    : arguments(std::move(arguments)), output(output), faultListener([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Fault) faults.emplace_back(message);
      }) {
    AddGameTypes();
    AddCheckLines(*this);
    AddInputLines(*this);
    AddSceneLines(*this);
    AddScreenLines(*this);
    AddWidgetLines(*this);
    AddGameLines(*this);
    AddServiceLines(*this);
    AddMonkeyLines(*this);
}

void Driver::Play(std::istream& script, const std::string& scriptName) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            PlayLine(line);
        } catch (const std::exception& error) {
            throw ScriptError(fmt::format("{}:{}: {}: {}", scriptName, number, line, error.what()));
        }
    }
}

void Driver::PlayLine(std::string_view line) {
    Words words(line);
    if (words.IsEmpty()) return;
    const std::string name = words.Take();
    // These two come before the general Launch below, because options only take effect when a game
    // starts. "options" leaves a running game as it is, and "restart" ends it first.
    if (name == "options") return AddOptions(words);
    if (name == "restart") {
        Quit();
        AddOptions(words);
        return Launch();
    }

    const auto found = lines.find(name);
    if (found == lines.end()) throw ScriptError("unknown line \"" + name + "\"");
    Launch();
    found->second(*this, words);
    // Handlers take only the words they need, so leftovers are caught here, after the handler has
    // run: "frames 5 6" runs five frames and then complains about "6".
    if (!words.IsEmpty()) throw ScriptError("unexpected \"" + words.Take() + "\"");
    CheckForFaults();
}

void Driver::Launch() {
    if (engine) return;
    // A copy, so that the "-" is not added to the stored arguments again with each restart.
    std::vector<std::string> withScript = arguments;
    withScript.emplace_back("-");
    CommandLine line = ParseCommandLine(Program::Driver, std::move(withScript));
    if (line.exitCode) throw ScriptError("bad options");
    // The folder belongs to the driver and not to the engine, so a restart finds what the game
    // saved before.
    if (line.engine.userFolder.empty()) line.engine.userFolder = freshUserFolder.Path();
    std::filesystem::create_directories(line.engine.userFolder);
    OpenLogFile(line.engine.userFolder / "log.txt");

    engine.emplace(std::move(line.engine));
    RunFrames(1);
    if (!RunUntil(HasStartedUp)) throw ScriptError("the game did not start up");
}

void Driver::Quit() {
    engine.reset();
    // Comes after the engine is gone, to catch faults logged while it shuts down.
    CheckForFaults();
}

void Driver::AddOptions(Words& words) {
    while (!words.IsEmpty()) arguments.push_back(words.Take());
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (beforeFrame) beforeFrame();
        engine->RunFrame();
        if (afterFrame) afterFrame();
        CheckForFaults();
    }
}

// Asks before each frame and once more after the last. A patience of 2 runs at most two frames and
// asks up to three times, and a patience of 0 asks once without running a frame.
bool Driver::RunUntil(const std::function<bool()>& holds, int patience) {
    for (int frame = 0; frame < patience; ++frame) {
        if (holds()) return true;
        RunFrames(1);
    }
    return holds();
}

void Driver::AddSimpleProbe(std::string name, std::function<Value()> get) {
    // The setter stays empty, and the "set" line refuses such a probe.
    AddProbe(std::move(name), [get = std::move(get)](Words&) { return Probe{get}; });
}

Probe Driver::ReadProbe(Words& words) const {
    const std::string name = words.Take();
    const auto found = probes.find(name);
    if (found == probes.end()) throw ScriptError("unknown probe \"" + name + "\"");
    return found->second(words);
}

void Driver::CheckForFaults() {
    // Reports the first fault and empties the list, so that the same faults are not thrown again
    // at the next check.
    if (!faults.empty()) throw ScriptError("fault: " + std::exchange(faults, {}).front());
}

SceneObject& ObjectAt(const std::string& path) {
    const Ref<SceneObject> object = Use<Scene>().Find(path);
    if (!object) throw ScriptError("there is no object \"" + path + "\"");
    return *object;
}

}  // namespace tarvock
