/*
 * Gives a test its own folders, a captured log and a way to step frames. BasicTest registers the
 * game's types and makes the folders in its constructor, which runs before that of EngineTest, so
 * both are there when Restart builds the engine. Faults that the test has not taken are reported
 * by the destructor.
 */
#include "support/EngineTest.h"

#include <fstream>

#include "app/BuildSettings.h"
#include "app/GameTypes.h"
#include "engine/data/Template.h"

namespace tarvock {

void PrintTo(Vec2 vector, std::ostream* stream) {
    *stream << ToJson(vector);
}

BasicTest::BasicTest()
    : listener([this](LogLevel level, std::string_view message) {
          (level == LogLevel::Fault ? faults : log).emplace_back(message);
      }) {
    AddGameTypes();
    std::filesystem::create_directories(DataFolder());
    std::filesystem::create_directories(UserFolder());
}

BasicTest::~BasicTest() {
    for (const std::string& fault : faults) ADD_FAILURE() << "fault: " << fault;
}

// Makes folders such as Levels on the way and overwrites a file of the same name.
void BasicTest::WriteData(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories((DataFolder() / file).parent_path());
    std::ofstream(DataFolder() / file) << text;
}

Ref<SceneObject> BasicTest::Make(const std::string& yaml) {
    return Template::FromData(DataNode::Parse(yaml, "test.yaml"), "Test")->Instantiate();
}

void BasicTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Engine::Get().RunFrame();
}

// Rounds to the nearest whole frame: at 60 frames a second, 0.25 makes 15.
void BasicTest::RunSeconds(double realSeconds) {
    RunFrames(static_cast<int>(std::lround(realSeconds * Time::FrameRate())));
}

// Faults are kept in a list of their own, so they do not count here.
int BasicTest::Logged(std::string_view text) const {
    return std::ranges::count_if(log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void EngineTest::Restart() {
    engine.reset();
    engine.emplace(options);
}

EngineOptions EngineTest::DefaultOptions() const {
    EngineOptions defaults{.dataFolders = {DataFolder(), SourceFolder() / "tests/data"}, .userFolder = UserFolder()};
    std::ranges::copy(OwnDataFolders(), std::back_inserter(defaults.dataFolders));
    return defaults;
}

}  // namespace tarvock
