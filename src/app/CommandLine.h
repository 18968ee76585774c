#pragma once

#include <optional>

#include "engine/scene/Engine.h"

namespace tarvock {

enum class Program { Game, Driver };

/// What the command line asks for.
struct CommandLine {
    EngineOptions engine;
    /// For the driver.
    std::string script;
    bool checkData = false;
    /// Set when the program has nothing more to do: it has shown its help, or a mistake and its usage.
    std::optional<int> exitCode;
};

/// `arguments` leaves out the program's name. The driver's user folder is left empty unless one is given.
CommandLine ParseCommandLine(Program program, std::vector<std::string> arguments);

}  // namespace tarvock
