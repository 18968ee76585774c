/*
 * Checks that sent events land in the user folder as JSON lines, and that what they occupy there
 * stays bounded however much is sent.
 */
#include "engine/providers/local/LocalAnalytics.h"

#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace tarvock {
namespace {

using LocalAnalyticsTest = EngineTest;

TEST_F(LocalAnalyticsTest, WritesOneLineAnEventIntoFilesOfBoundedSize) {
    SendAnalyticsEvent("levelEnded: \"A\"\n", {{"Coins", "12"}});
    EXPECT_EQ(ReadWholeFile(UserFolder() / "analytics.jsonl"),
              R"({"Coins":"12","event":"levelEnded: \"A\"\n","time":0})"
              "\n");

    // The names alone add up to 1,000,000 characters, so the upper bound can hold if old lines are
    // dropped.
    for (int event = 0; event < 200; ++event) SendAnalyticsEvent(std::string(5000, 'x'));
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(UserFolder())) total += file.file_size();
    EXPECT_GT(total, LocalAnalytics::kLargestFile);
    EXPECT_LE(total, 2 * LocalAnalytics::kLargestFile);
}

}  // namespace
}  // namespace tarvock
