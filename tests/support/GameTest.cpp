#include "support/GameTest.h"

#include "app/BuildSettings.h"

namespace tarvock {

GameTest::GameTest()
    : driver({"--data", DataFolder(), "--data", SourceFolder() / "tests/data", "--user-dir", UserFolder()}, printed) {}

std::string GameTest::Play(const std::string& script) {
    printed.str("");
    std::istringstream lines(script);
    driver.Play(lines, "script");
    return printed.str();
}

}  // namespace tarvock
