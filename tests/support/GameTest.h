#pragma once

#include <sstream>

#include "driver/Driver.h"
#include "support/EngineTest.h"

namespace tarvock {

/// The whole game under the driver. It is launched by the first line played, and can then be reached from C++ too.
class GameTest : public BasicTest {
protected:
    GameTest();

    /// Plays lines of a driver script and returns what they printed. A line that does not hold ends the test.
    std::string Play(const std::string& script);

    /// The story levels of data/Levels, in order, however many there are.
    static std::vector<std::string> StoryLevels();

private:
    std::ostringstream printed;
    Driver driver;
};

}  // namespace tarvock
