#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count; its header comes only with another compiler's runtime.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "support/GameTest.h"
#include "support/Mutator.h"

namespace tarvock {
namespace {

/// The bytes that the program has asked for and not yet given back.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class LevelLoadsTest : public GameTest {};

// After a first round through every level, a short run loads each twice more; TARVOCK_ROUNDS asks for that many loads.
TEST_F(LevelLoadsTest, LoadingLevelAfterLevelLeavesObjectsAndMemoryFlat) {
    const std::vector<std::string> levels = StoryLevels();
    std::map<std::string, int> objects;
    for (const std::string& level : levels) {
        Play("level " + level);
        objects[level] = std::stoi(Play("print objects"));
    }
    const std::size_t heapBefore = HeapInUse();
    const int loads = Rounds(2 * static_cast<int>(levels.size()));
    for (int load = 0; load < loads; ++load) {
        const std::string& level = levels[load % levels.size()];
        Play("level " + level);
        ASSERT_EQ(std::stoi(Play("print objects")), objects[level]) << level << ", load " << load;
    }
    Play("level " + levels.front());
    // The test itself keeps the lines of the log, a few hundred bytes a load.
    constexpr std::size_t kLogPerLoad = 1024;
    constexpr std::size_t kSlack = 64 * 1024;
    EXPECT_LT(HeapInUse(), heapBefore + kSlack + kLogPerLoad * loads);
}

}  // namespace
}  // namespace tarvock
