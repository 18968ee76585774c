#include <fmt/format.h>

#include <chrono>
#include <fstream>

#include "app/GameTypes.h"
#include "core/GameManager.h"
#include "driver/Driver.h"
#include "driver/LevelSurvey.h"
#include "engine/graph/GraphOwner.h"
#include "routes/Search.h"

namespace tarvock {
namespace {

constexpr int kTriesPerWaypoint = 60000;
constexpr int kMinimumHold = 4;
constexpr int kPatienceForResults = 1200;

/// "hold right 8" twice is "hold right 16": the same buttons stay down.
void Append(std::vector<std::string>& script, const std::string& line) {
    const auto split = [](const std::string& text) {
        const std::size_t space = text.rfind(' ');
        return std::pair{text.substr(0, space), std::stoi(text.substr(space + 1))};
    };
    if (!script.empty() && (script.back().starts_with("hold ") || script.back().starts_with("frames "))) {
        const auto [buttons, frames] = split(script.back());
        const auto [newButtons, newFrames] = split(line);
        if (buttons == newButtons) {
            script.back() = fmt::format("{} {}", buttons, frames + newFrames);
            return;
        }
    }
    script.push_back(line);
}

/// What the main flow runs once the level is won: the results panel, or after the last boss the ending.
std::string WonTask(const std::string& level) {
    const auto [world, number] = *StoryLevelNumbers(level);
    const bool last = world == GameManager::MAX_WORLDS && number == GameManager::MAX_LEVELS_PER_WORLD;
    return last ? "MainStateOutroStory" : "MainStateLevelEnded";
}

/// Frames with nothing held until the level is over, as its won task shows; at least a hold's worth.
int WaitForResults(Driver& driver, const std::string& wonTask) {
    int frames = 0;
    const auto shown = [&] { return GameManager::Me->GetComponent<GraphOwner>()->TaskName() == wonTask; };
    while ((frames < kMinimumHold || !shown()) && frames < kPatienceForResults) {
        driver.PlayLine("frames 1");
        ++frames;
    }
    return frames;
}

/// What the script checks once the level is over.
std::vector<std::string> Expectations(const std::string& level, const LevelSurvey& survey) {
    const auto [world, number] = *StoryLevelNumbers(level);
    const std::string numbers = fmt::format("{}.{}", world, number);
    std::vector<std::string> lines{
        "expect flow = " + WonTask(level),
        "expect deaths = 0",
        "expect save Level.Won.Difficulty." + numbers + " = Hard",
        fmt::format("expect save RegularChests.{} = {}", numbers, survey.regularChests.size()),
        fmt::format("expect save RegularChests.Total.{} = {}", numbers, survey.regularChests.size()),
        fmt::format("expect save TreasureChests.{} = {}", numbers, survey.secretChests.size()),
    };
    if (GameManager::HasDarizaridsQuest(world, number)) lines.push_back("expect save Darizarid." + numbers + " = true");
    return lines;
}

/// Plays the route's level from a new save on Hard, finds the way from waypoint to waypoint, and writes the script.
int Record(const std::filesystem::path& routeFile, const std::vector<std::string>& options) {
    const Route route = Route::Read(routeFile);
    if (!StoryLevelNumbers(route.level)) throw std::runtime_error(route.level + " is no story level");
    const auto began = std::chrono::steady_clock::now();

    Driver driver(options);
    std::vector<std::string> script{"level " + route.level};
    driver.PlayLine("set save Game.Difficulty = Hard");
    driver.PlayLine(script.front());
    const LevelSurvey survey = SurveyScene();

    int tries = 0;
    for (const Waypoint& waypoint : route.waypoints) {
        const Goal goal(waypoint);
        Search search(driver, goal);
        const auto found = search.Run(kTriesPerWaypoint);
        tries += search.GetStats().tries;
        if (!found) {
            fmt::print(stderr, "{}:{}: found no way there in {} tries\n", routeFile.string(), waypoint.line, tries);
            return 1;
        }
        for (const std::string& line : *found) {
            driver.PlayLine(line);
            Append(script, line);
        }
        if (!goal.IsMet()) throw std::runtime_error("the game did not play again as it did in the search");
    }
    Append(script, fmt::format("frames {}", WaitForResults(driver, WonTask(route.level))));
    int frames = 0;
    for (const std::string& line : script)
        frames += line.starts_with("level") ? 0 : std::stoi(line.substr(line.rfind(' ') + 1));
    for (const std::string& line : Expectations(route.level, survey)) {
        driver.PlayLine(line);
        script.push_back(line);
    }

    const std::filesystem::path output = std::filesystem::path(routeFile).replace_extension(".drive");
    std::ofstream file(output);
    file << "set save Game.Difficulty = Hard\n";
    for (const std::string& line : script) file << line << '\n';
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fmt::print("{}: {} frames, {} tries, {:.1f} s\n", output.string(), frames, tries, seconds);
    return 0;
}

}  // namespace
}  // namespace tarvock

/// tarvock-routes [--data DIR] ROUTE...: records a playthrough for each route file, next to it.
int main(int argc, char** argv) {
    using namespace tarvock;
    std::vector<std::string> options;
    std::vector<std::filesystem::path> routes;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument.starts_with("--") && index + 1 < argc) {
            options.push_back(argument);
            options.emplace_back(argv[++index]);
        } else {
            routes.emplace_back(argument);
        }
    }
    int failures = 0;
    for (const std::filesystem::path& route : routes) {
        try {
            failures += Record(route, options);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", route.string(), error.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
