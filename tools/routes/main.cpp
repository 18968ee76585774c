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
    const auto timed = [](const std::string& text) { return text.starts_with("hold ") || text.starts_with("frames "); };
    if (!script.empty() && timed(script.back()) && timed(line)) {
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
std::vector<std::string> Expectations(const std::string& level, const LevelSurvey& survey,
                                      const std::string& difficulty = "Hard") {
    const auto [world, number] = *StoryLevelNumbers(level);
    const std::string numbers = fmt::format("{}.{}", world, number);
    std::vector<std::string> lines{
        "expect flow = " + WonTask(level),
        "expect deaths = 0",
        "expect save Level.Won.Difficulty." + numbers + " = " + difficulty,
        fmt::format("expect save RegularChests.{} = {}", numbers, survey.regularChests.size()),
        fmt::format("expect save RegularChests.Total.{} = {}", numbers, survey.regularChests.size()),
        fmt::format("expect save TreasureChests.{} = {}", numbers, survey.secretChests.size()),
    };
    if (GameManager::HasDarizaridsQuest(world, number)) lines.push_back("expect save Darizarid." + numbers + " = true");
    return lines;
}

/// From the game as it stands, finds the way from waypoint to waypoint of the route and plays it, adding its lines to
/// the script; the tries that the search spent.
int FollowRoute(Driver& driver, const Route& route, std::vector<std::string>& script) {
    int tries = 0;
    for (const Waypoint& waypoint : route.waypoints) {
        const Goal goal(waypoint);
        Search search(driver, goal, &waypoint != &route.waypoints.back());
        const auto found = search.Run(kTriesPerWaypoint);
        tries += search.GetStats().tries;
        if (!found)
            throw std::runtime_error(fmt::format("line {}: found no way there in {} tries", waypoint.line, tries));
        for (const std::string& line : *found) {
            driver.PlayLine(line);
            Append(script, line);
        }
        if (!goal.IsMet()) throw std::runtime_error("the game did not play again as it did in the search");
    }
    Append(script, fmt::format("frames {}", WaitForResults(driver, WonTask(route.level))));
    return tries;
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
    const int tries = FollowRoute(driver, route, script);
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

/// The name of the control that has the focus.
std::string Focus(Driver& driver) {
    Words words("focus");
    const Value focus = driver.ReadProbe(words).get();
    return std::holds_alternative<std::string>(focus) ? std::get<std::string>(focus) : "";
}

/// A new player's first launch: the heroine, and on into the dream.
const std::vector<std::string> kFirstLaunch{
    "until flow = MainStateMainMenu",
    "press submit",
    "expect flow = MainStateChooseMaleOrFemale",
    "press right submit",
    "press down",
    "press submit",
    "until screen = Story within 400",
};

/// From the tutorial's results panel home, Hard on the difficulty screen, and the meadow's second level.
const std::vector<std::string> kOntoHard{
    "press cancel",
    "until screen = MainMenu within 400",
    "press submit",
    "expect flow = MainStateChooseGameMode",
    "press down right",
    "press submit",
    "expect flow = MainStateDifficultySelection",
    "press down left",
    "expect focus = HardDifficulty",
    "press submit",
    "expect save Game.Difficulty = Hard",
    "press down right",
    "press submit",
    "expect flow = MainStateWorldSelection",
    "expect focus = Meadow",
    "press submit",
    "expect flow = MainStateLevelSelection",
    "press right",
    "expect focus = Level2",
    "press submit",
    "press submit",
    "expect flow = MainStateStartGame",
    "expect focus = Play",
    "press submit",
};

/// The story on one save, from the first launch to the ending: each level's route is searched again from the game as
/// the levels before it left it. A level without a route is not built yet; the story goes on past it by choosing the
/// next level, as its panel could not lead there.
int RecordStory(const std::filesystem::path& folder, const std::vector<std::string>& options) {
    const auto began = std::chrono::steady_clock::now();
    Driver driver(options);
    int frames = 0;
    driver.afterFrame = [&frames] { ++frames; };
    std::vector<std::string> script{
        "# The story on one save, by buttons alone: the first launch, the tutorial on Casual, then Hard through the",
        "# menus, each level in turn by its results panel, and the ending back to the menu.",
    };
    const auto keep = [&](const std::string& line) {
        driver.PlayLine(line);
        Append(script, line);
    };
    // Next hurries every line, and ends the story.
    const auto hurry = [&](std::string_view until, int frameBetween) {
        for (int presses = 0; RunningTask() != until && presses < 100; ++presses) {
            keep("press submit");
            keep(fmt::format("frames {}", frameBetween));
        }
        keep(fmt::format("until flow = {} within 400", until));
    };

    for (const std::string& line : kFirstLaunch) keep(line);
    hurry("MainStatePlayLevel", 40);

    int tries = 0;
    std::vector<std::string> skipped;
    std::string previous;
    for (int world = 1; world <= GameManager::MAX_WORLDS; ++world) {
        for (int number = 1; number <= GameManager::MAX_LEVELS_PER_WORLD; ++number) {
            const std::string level = fmt::format("World.{}.Level.{}", world, number);
            const std::filesystem::path routeFile = folder / (level + ".route");
            if (!std::filesystem::exists(routeFile)) {
                if (previous.empty()) throw std::runtime_error("the tutorial has no route");
                fmt::print(stderr, "{}: no route, skipped\n", level);
                skipped.push_back(level);
                continue;
            }
            const bool tutorial = world == 1 && number == 1;
            const bool next = previous == fmt::format("World.{}.Level.{}", world - (number == 1 ? 1 : 0),
                                                      number == 1 ? GameManager::MAX_LEVELS_PER_WORLD : number - 1);
            script.push_back("");
            script.push_back("# " + level);
            if (tutorial) {
                keep("expect field GameManager GameManager.CurrentLevelName = " + level);
            } else if (!next) {
                script.push_back("# " + skipped.back() + " was not played through, and its lock keeps this one shut.");
                keep("level " + level);
            } else {
                if (previous == "World.1.Level.1") {
                    for (const std::string& line : kOntoHard) keep(line);
                } else {
                    // A direction still held as the panel came up may have moved the focus along its row, of which
                    // the next level's button is the last.
                    for (int presses = 0; Focus(driver) != "NextLevel" && presses < 4; ++presses) keep("press right");
                    keep("expect focus = NextLevel");
                    keep("press submit");
                }
                keep("until flow = MainStatePlayLevel within 600");
                keep("expect field GameManager GameManager.CurrentLevelName = " + level);
            }
            const Route route = Route::Read(routeFile);
            const LevelSurvey survey = SurveyScene();
            try {
                tries += FollowRoute(driver, route, script);
            } catch (const std::exception& error) {
                // The way through may differ from the level's own playthrough, as the hero brings what he has won.
                fmt::print(stderr, "{}: {}; skipped\n", routeFile.string(), error.what());
                script.push_back(fmt::format("# The rest of {} was not found again in the story.", level));
                skipped.push_back(level);
                continue;
            }
            // The first launch plays the tutorial at the difficulty the game starts with.
            for (const std::string& line : Expectations(level, survey, tutorial ? "Casual" : "Hard")) keep(line);
            fmt::print("{}: {} frames so far, {} tries so far\n", level, frames, tries);
            std::fflush(stdout);
            previous = level;
        }
    }

    if (WonTask(previous) != "MainStateOutroStory") throw std::runtime_error("the story ends before its last boss");
    script.push_back("");
    script.push_back("# The ending, and the menu.");
    keep("until screen = FinalOutroStory within 400");
    hurry("MainStateMainMenu", 100);
    keep("expect screen = MainMenu");

    const std::filesystem::path output = folder / "Story.drive";
    std::ofstream file(output);
    for (const std::string& line : script) file << line << '\n';
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fmt::print("{}: {} frames, {} tries, {:.1f} s\n", output.string(), frames, tries, seconds);
    for (const std::string& level : skipped)
        fmt::print(stderr, "warning: {} was skipped; record again once it plays through\n", level);
    return 0;
}

}  // namespace
}  // namespace tarvock

/// tarvock-routes [--data DIR] ROUTE...: records a playthrough for each route file, next to it.
/// tarvock-routes [--data DIR] --story: records the story on one save as tests/playthroughs/Story.drive.
int main(int argc, char** argv) {
    using namespace tarvock;
    std::vector<std::string> options;
    std::vector<std::filesystem::path> routes;
    bool story = false;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--story") {
            story = true;
        } else if (argument.starts_with("--") && index + 1 < argc) {
            options.push_back(argument);
            options.emplace_back(argv[++index]);
        } else {
            routes.emplace_back(argument);
        }
    }
    if (story) {
        try {
            return RecordStory("tests/playthroughs", options);
        } catch (const std::exception& error) {
            fmt::print(stderr, "story: {}\n", error.what());
            return 1;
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
