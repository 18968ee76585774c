/*
 * Tries the check for story levels on tiny maps drawn as text. Check writes the map to a data file
 * based on Levels/Meadow, starts a new engine and returns the complaints for the given world and
 * level, which the tests compare with the exact set they expect.
 */
#include "driver/LevelSurvey.h"

#include <gmock/gmock.h>

#include "engine/data/Template.h"
#include "support/EngineTest.h"

namespace tarvock {
namespace {

using testing::UnorderedElementsAre;

class LevelCheckTest : public EngineTest {
protected:
    std::vector<std::string> Check(const std::string& map, int world, int level) {
        // The maps start their lines with two spaces because YAML needs the block after "map: |"
        // to be indented.
        WriteData("Levels/Checked.yaml", "base: Levels/Meadow\nmap: |\n" + map);
        Restart();
        const Ref<SceneObject> holder = SceneObject::Create("Holder");
        holder->SetActive(false);
        return CheckStoryLevel(
            *Use<Resources>().Load<Template>("Levels/Checked")->Instantiate({.parent = holder.Get()}), world, level);
    }
};

TEST_F(LevelCheckTest, AFinishedLevelPasses) {
    EXPECT_THAT(Check("  #.........#\n  #P.X.$.$.E#\n  ###########\n", 1, 3), testing::IsEmpty());
    // Qq is accepted here in level 2, while the next test has it refused in level 3.
    EXPECT_THAT(Check("  #.........#\n  #P.X$$Qq.E#\n  ###########\n", 1, 2), testing::IsEmpty());
}

TEST_F(LevelCheckTest, NamesEachFault) {
    // No spawn, no exit, one secret chest buried in the floor, a quest where the table has none.
    EXPECT_THAT(Check("  #.........#\n  #..Qq.....#\n  #####$#####\n", 1, 3),
                UnorderedElementsAre("SecretChest at (88, 0) stands in a wall", "has no LevelSpawnPoint",
                                     "has neither an exit nor a boss", "has 1 secret chest, not 2",
                                     "has no regular chest", "has 1 quest giver, not 0"));
    // This map passed as level 3 of world 1, so what a level must hold depends on its world and
    // number.
    EXPECT_THAT(Check("  #.........#\n  #P.X.$.$.E#\n  ###########\n", 4, 9),
                UnorderedElementsAre("has 0 quest givers, not 1"));
}

}  // namespace
}  // namespace tarvock
