#include "support/GameTest.h"
#include "support/Mutator.h"

namespace tarvock {
namespace {

constexpr std::array kEditions{"desktop", "desktop-macos", "free", "paid", "second-store"};
constexpr std::array kDevices{"desktop", "android-phone", "android-tablet", "iphone", "ipad"};

class MonkeyTest : public GameTest, public testing::WithParamInterface<std::tuple<int, int>> {};

// Random buttons and taps, from the menus and from within a level, must not make a fault or a dead end. A short run
// takes one level for each edition and device; TARVOCK_ROUNDS frames of each run take every level.
TEST_P(MonkeyTest, RandomButtonsAndTapsFindNoFaultAndNoDeadEnd) {
    const auto [edition, device] = GetParam();
    const int run = edition * static_cast<int>(kDevices.size()) + device;
    const std::vector<std::string> levels = StoryLevels();
    ASSERT_FALSE(levels.empty());
    const int frames = Rounds(0);
    const bool everyLevel = frames > 0;

    Play(fmt::format("options --edition {} --device {} --seed {}", kEditions[edition], kDevices[device], run));
    Play(fmt::format("monkey {} {}", everyLevel ? frames : 300, run));
    for (std::size_t level = 0; level < levels.size(); ++level) {
        if (!everyLevel && level != run % levels.size()) continue;
        SCOPED_TRACE(levels[level]);
        Play(fmt::format("restart\nlevel {}\nmonkey {} {}", levels[level], everyLevel ? frames : 300, run));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditionAndDevice, MonkeyTest,
                         testing::Combine(testing::Range(0, static_cast<int>(kEditions.size())),
                                          testing::Range(0, static_cast<int>(kDevices.size()))),
                         [](const auto& info) {
                             std::string name = fmt::format("{}_on_{}", kEditions[std::get<0>(info.param)],
                                                            kDevices[std::get<1>(info.param)]);
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace tarvock
