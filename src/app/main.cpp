/*
 * Starts the game by reading the command line, opening the log and registering the types before it
 * creates the engine and runs the window.
 */
#include "app/CommandLine.h"
#include "app/GameTypes.h"
#include "engine/base/Log.h"
#include "engine/sdl/Window.h"

int main(int argc, char** argv) {
    using namespace tarvock;
    const CommandLine line = ParseCommandLine(Program::Game, {argv + 1, argv + argc});
    if (line.exitCode) return *line.exitCode;

    try {
        // The log file is opened inside this folder, so the folder has to exist first.
        std::filesystem::create_directories(line.engine.userFolder);
        OpenLogFile(line.engine.userFolder / "log.txt");
        AddGameTypes();
        Engine engine(line.engine);
        Window("Tarvock", "Art/UI/AppIcon").Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarvock: {}\n", error.what());
        return 1;
    }
}
