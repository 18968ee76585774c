#pragma once

#include <gtest/gtest.h>

#include "driver/TemporaryFolder.h"
#include "engine/scene/Component.h"

namespace tarvock {

void PrintTo(Vec2 vector, std::ostream* stream);

/// What every test has: a folder of its own, the log, and frames. A fault fails the test unless it was expected.
class BasicTest : public testing::Test {
protected:
    BasicTest();
    ~BasicTest() override;

    /// Adds a data file such as "Levels/Tiny.yaml", found before the game's own.
    void WriteData(const std::string& file, const std::string& text) const;
    std::filesystem::path DataFolder() const { return folder.Path() / "data"; }
    std::filesystem::path UserFolder() const { return folder.Path() / "user"; }

    /// Makes objects from a template's text.
    static Ref<SceneObject> Make(const std::string& yaml);
    static void RunFrames(int count);
    static void RunSeconds(double realSeconds);

    /// How many lines of the log contain the text.
    int Logged(std::string_view text) const;
    /// The faults so far, which then do not fail the test.
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

private:
    TemporaryFolder folder;
    std::vector<std::string> log;
    std::vector<std::string> faults;
    LogListener listener;
};

/// An engine with an empty scene, all the game's types and all its data.
class EngineTest : public BasicTest {
protected:
    EngineTest() { Restart(); }

    /// A new engine on the same folders, with `options` as they are now.
    void Restart();

    EngineOptions options = DefaultOptions();

private:
    EngineOptions DefaultOptions() const;

    std::optional<Engine> engine;
};

}  // namespace tarvock
