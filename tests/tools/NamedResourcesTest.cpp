/*
 * Checks that names used in data and in source code lead to something that exists. Two tests plant
 * broken data files and compare the complaints of CheckNamedResources, and another expects none
 * for the untouched data. The last reads the sources as text and looks up the names it finds in
 * CodeNames.
 */
#include "driver/NamedResources.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "app/BuildSettings.h"
#include "support/EngineTest.h"

namespace tarvock {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

class NamedResourcesTest : public EngineTest {};

TEST_F(NamedResourcesTest, TheGamesOwnDataAnswersEveryName) {
    EXPECT_THAT(CheckNamedResources(), testing::IsEmpty());
}

// Good names stand beside the bad ones: Teleport, Door, Jump and Particles/Trail_Motes must not be
// reported, since the match allows nothing beyond the six messages listed.
TEST_F(NamedResourcesTest, NamesEachSoundPathAndAnimationThatIsMissing) {
    WriteData("World/Broken.yaml",
              "components:\n"
              "  SimpleProjectile: {VfxId: Particles/Nowhere, SfxId: Teleport, TrailVFX: Particles/Trail_Motes}\n"
              "  Projectile: {WallHitSFX: Clonk}\n"
              "  FlowGraphOwner: {graph: {on start: [PlaySFXAction: Door, PlaySFXAction: Creak]}}\n");
    WriteData("World/Board.yaml", "components:\n  Spring: {}\n  Animator: {states: {Idle: {}}}\n");
    // Both animations are looked up in the skeleton of Sprout's child, where Idle is found and Hop
    // is not.
    WriteData("Graphs/Hop.yaml", "states:\n  Up:\n    enter: [PlayAnimationAction: Hop, PlayAnimationAction: Idle]\n");
    WriteData("World/Sprout.yaml",
              "components:\n  StateGraphOwner: {graph: Graphs/Hop}\n"
              "children:\n  SpriteHolder: {components: {SkeletonAnimation: {skeleton: Skeletons/Sapling}}}\n");
    WriteData("Skeletons/Broken.yaml",
              "animations:\n  Idle:\n    - {for: 0.1, events: [PlaySound Hum, PlaySound Jump]}\n");
    // The fixture started its engine before these files were written, so a new one is made with
    // them in place.
    Restart();
    EXPECT_THAT(
        CheckNamedResources(),
        UnorderedElementsAre("World/Broken.yaml:2: there is no resource \"Particles/Nowhere\"",
                             "World/Broken.yaml:3: there is no sound \"Clonk\"",
                             "World/Broken.yaml:4: there is no sound \"Creak\"",
                             "Skeletons/Broken.yaml:3: there is no sound \"Hum\"",
                             "World/Board.yaml: Spring plays \"Spring-Bounce\", which Board has no animation of",
                             "World/Sprout.yaml: Graphs/Hop plays \"Hop\", which Sprout has no animation of"));
}

TEST_F(NamedResourcesTest, ABrokenSoundTableIsNamed) {
    // Found before the game's own sound table, this one has no components and so lacks the sounds
    // that the code plays.
    WriteData("SoundManager.yaml", "components: {}\n");
    Restart();
    EXPECT_THAT(CheckNamedResources(), testing::Contains(HasSubstr("the code plays \"Jump\"")));
}

/// Every literal in the sources that calls on the game's sound table or names a spawned resource is in the table.
TEST_F(NamedResourcesTest, TheTableHoldsWhatTheSourcesName) {
    // Catches literal keys, such as Jump in SoundManager::Me->PlaySound("Jump"); a key held in a
    // variable is not seen. The backslash before the last quote keeps )" from ending the raw
    // string early.
    const std::regex sound(R"((?:GameManager::Me->|SoundManager::Me->)PlaySound\("([^"]+)\")");
    // After the folder, the literal may hold letters, underscores and slashes alone, so
    // "Art/Pickups/KeyGold#Idle" does not match. The pattern contains )", hence the delimiter re.
    const std::regex path(R"re("((?:Particles|Items|UI|Settings|Input|Art)/[A-Za-z_/]+)")re");
    std::set<std::string> sounds;
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        for (std::sregex_iterator at(text.begin(), text.end(), sound), end; at != end; ++at) sounds.insert((*at)[1]);
        for (std::sregex_iterator at(text.begin(), text.end(), path), end; at != end; ++at) paths.insert((*at)[1]);
    }
    // With no sounds found, the loop over them would pass without checking a thing.
    ASSERT_FALSE(sounds.empty());
    for (const std::string& key : sounds) EXPECT_TRUE(std::ranges::count(CodeNames().sounds, key)) << key;
    for (const std::string& name : paths) EXPECT_TRUE(std::ranges::count(CodeNames().paths, name)) << name;
}

}  // namespace
}  // namespace tarvock
