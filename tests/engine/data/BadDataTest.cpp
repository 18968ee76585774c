/*
 * Damages the game's own data files at random and checks that each either loads or is refused with
 * a message that names file and line. Every round puts a damaged copy into the test's data folder,
 * checks it and removes it again.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/data/Resources.h"
#include "engine/data/TypeInfo.h"
#include "support/EngineTest.h"
#include "support/Mutator.h"

namespace tarvock {
namespace {

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

class BadDataTest : public EngineTest {};

TEST_F(BadDataTest, AnyDamagedDataFileLoadsOrSaysWhereItIsWrong) {
    // Templates, levels, scenes, graphs and assets alike, whatever has been added since.
    const std::vector<std::string> paths = Use<Resources>().AllPaths(".yaml");
    ASSERT_GT(paths.size(), 100u);
    Mutator mutator;
    int refused = 0;
    const int rounds = Rounds(300);
    for (int round = 0; round < rounds; ++round) {
        const std::string& path = paths[mutator.Below(paths.size())];
        const std::string original = ReadWholeFile(*Use<Resources>().FindFile(path, ".yaml"));
        const std::string damaged = mutator.Mutate(original);
        WriteData(path + ".yaml", damaged);
        // Without this a resource loaded in an earlier round could be checked in place of the
        // damaged file.
        Use<Resources>().ReleaseUnused();
        for (const std::string& error : Types::CheckAllData(path)) {
            ++refused;
            ASSERT_THAT(error, testing::MatchesRegex(R"([A-Za-z0-9_./ -]+\.yaml:[0-9]+: .+)"))
                << path << " damaged as\n"
                << damaged;
        }
        // The copy has to go before the next round, which looks the file up again to read its
        // original text.
        std::filesystem::remove(DataFolder() / (path + ".yaml"));
    }
    // With 300 rounds there must be more than 75 messages, which shows that the damage is real.
    EXPECT_GT(refused, rounds / 4);
    // What was loaded from damaged files did not stay behind.
    Use<Resources>().ReleaseUnused();
    EXPECT_THAT(Types::CheckAllData(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarvock
