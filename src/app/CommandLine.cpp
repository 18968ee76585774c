/*
 * Turns the program's arguments into a CommandLine with engine options, the driver's task and
 * perhaps an exit code. ParseCommandLine starts from Defaults, lets CLI11 overwrite those values
 * through the references bound in AddEngineOptions, and appends the game's own data folders at the
 * end. A caller should look at exitCode before using the rest.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <map>
#include <random>

#include "app/BuildSettings.h"

namespace tarvock {
namespace {

const std::map<std::string, Device> kDevices{
    {"desktop", {}},
    {"android-phone", {Platform::Android, {2340, 1080}, 420, 4096}},
    {"android-tablet", {Platform::Android, {1920, 1200}, 224, 3072}},
    {"iphone", {Platform::IPhone, {1334, 750}, 326, 2048}},
    {"ipad", {Platform::IPhone, {2048, 1536}, 264, 4096}},
};

// An empty XDG_DATA_HOME counts as unset. With no HOME either, the folder is relative to the
// working directory.
std::filesystem::path DefaultUserFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "tarvock";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/tarvock";
}

/// The driver begins from the same seed and date every time; the game takes them from the machine.
EngineOptions Defaults(Program program) {
    using namespace std::chrono;
    EngineOptions options{.edition = DefaultEdition(), .scene = "Boot", .launchDate = sys_days(2026y / January / 1)};
    if (program == Program::Game) {
        options.userFolder = DefaultUserFolder();
        options.seed = std::random_device()();
        options.launchDate = floor<seconds>(system_clock::now());
    }
    return options;
}

void AddEngineOptions(CLI::App& app, EngineOptions& options) {
    app.add_option("--edition", options.edition, "The build settings to run with")
        ->check(CLI::IsMember({"desktop", "desktop-macos", "free", "paid", "second-store"}));
    // The check runs before this callback, so at() meets only names that are in the map.
    app.add_option_function<std::string>(
           "--device", [&](const std::string& name) { options.device = kDevices.at(name); },
           "The device to behave as; on all but the desktop the mouse is a finger")
        ->check(CLI::IsMember(kDevices));
    CLI::Option* editor = app.add_flag("--editor", options.editor, "The development mode");
    app.add_option("--level", options.level, "Go straight into this level")->needs(editor);
    app.add_option("--scene", options.scene, "Begin with this scene")->needs(editor);
    app.add_option("--user-dir", options.userFolder, "Where the save, the log and the services' files are kept");
    // Each --data takes one folder, so a script name after it is not swallowed as a second.
    // take_all keeps every repeated --data, against the take_last default.
    app.add_option("--data", options.dataFolders, "A folder searched before the game's own data")
        ->allow_extra_args(false)
        ->take_all()
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "The random seed");
}

}  // namespace

CommandLine ParseCommandLine(Program program, std::vector<std::string> arguments) {
    const bool isDriver = program == Program::Driver;
    CommandLine line{Defaults(program)};
    CLI::App app(isDriver ? "Plays Tarvock from a script, with no display." : "Tarvock, an action platformer.",
                 isDriver ? "tarvock-drive" : "tarvock");
    app.failure_message(CLI::FailureMessage::help);
    // A repeated option takes its last value instead of being an error. This must come before the
    // options are added, because each copies the defaults at that moment.
    app.option_defaults()->take_last();
    AddEngineOptions(app, line.engine);
    if (isDriver) {
        CLI::Option_group* task = app.add_option_group("What to do");
        task->add_option("SCRIPT", line.script, "The script to play; - is the standard input");
        task->add_flag("--check-data", line.checkData, "Load every data file and list the errors");
        // Exactly one is required: a script or --check-data, not both and not neither.
        task->require_option(1);
    }

    try {
        // CLI11 expects a vector of arguments in reverse order, since it takes them from the back.
        std::ranges::reverse(arguments);
        app.parse(arguments);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, and exit() then prints the help and
        // gives 0.
        line.exitCode = app.exit(error);
    }
    // Appending after the parse puts the folders from --data first, which is what lets them
    // override the game's own files.
    std::ranges::copy(OwnDataFolders(), std::back_inserter(line.engine.dataFolders));
    return line;
}

}  // namespace tarvock
