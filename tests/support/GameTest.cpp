/*
 * Runs driver scripts against a game whose user folder belongs to the test, and lists the story
 * levels found on disk.
 */
#include "support/GameTest.h"

#include <regex>

#include "app/BuildSettings.h"

namespace tarvock {

GameTest::GameTest()
    : driver({"--data", DataFolder(), "--data", SourceFolder() / "tests/data", "--user-dir", UserFolder()}, printed) {}

std::string GameTest::Play(const std::string& script) {
    // Emptied first, so that the result holds the output of this script alone.
    printed.str("");
    std::istringstream lines(script);
    driver.Play(lines, "script");
    return printed.str();
}

std::vector<std::string> GameTest::StoryLevels() {
    const std::regex storyLevel(R"(World\.\d+\.Level\.\d+)");
    std::vector<std::string> levels;
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "data/Levels")) {
        const std::string name = file.path().stem().string();
        if (std::regex_match(name, storyLevel)) levels.push_back(name);
    }
    // Directories are read in no fixed order. The sort is by text, which puts Level.10 before
    // Level.2.
    std::ranges::sort(levels);
    return levels;
}

}  // namespace tarvock
