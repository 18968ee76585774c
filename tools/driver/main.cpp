/*
 * Either plays a script through the driver or checks the game's data, as the parsed command line
 * says, and turns the outcome into the exit status. An exception from either path ends in main,
 * which prints its text to stderr and returns 1.
 */
#include <fstream>

#include "app/CommandLine.h"
#include "app/GameTypes.h"
#include "driver/Driver.h"
#include "driver/LevelSurvey.h"
#include "driver/NamedResources.h"
#include "engine/data/TypeInfo.h"

namespace tarvock {
namespace {

int CheckData(EngineOptions options) {
    AddGameTypes();
    const Engine engine(std::move(options));
    std::vector<std::string> errors = Types::CheckAllData();
    std::vector<std::string> warnings;
    std::ranges::copy(CheckStoryLevels(warnings), std::back_inserter(errors));
    std::ranges::copy(CheckNamedResources(), std::back_inserter(errors));
    for (const std::string& warning : warnings) fmt::print(stderr, "warning: {}\n", warning);
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    // Warnings are printed but leave the status at 0; a single error makes it 1.
    return errors.empty() ? 0 : 1;
}

int PlayScript(const std::string& script, std::vector<std::string> arguments) {
    std::ifstream file(script);
    // The name - stands for standard input, so a failure to open a file of that name does not
    // matter.
    if (script != "-" && !file) throw ScriptError("cannot read " + script);
    std::erase(arguments, script);
    Driver driver(std::move(arguments));
    driver.Play(script == "-" ? std::cin : file, script);
    driver.Quit();
    return 0;
}

}  // namespace
}  // namespace tarvock

int main(int argc, char** argv) {
    using namespace tarvock;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const CommandLine line = ParseCommandLine(Program::Driver, arguments);
    if (line.exitCode) return *line.exitCode;
    try {
        return line.checkData ? CheckData(line.engine) : PlayScript(line.script, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
