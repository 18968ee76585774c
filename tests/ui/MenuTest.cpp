/*
 * Plays the menu screens over the title: level choice, story, equipment and difficulty. The
 * fixture brings the game to its main menu, and apart from the story, which is played by keys, a
 * test then writes the state it wants into GameManager, calls a screen's Initialize to have it
 * shown, and reads the labels, images and toggles among the screen's children. The order matters:
 * state set after Initialize is not what the checks expect to see.
 */
#include "core/GameManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "support/GameTest.h"
#include "ui/menu/UIChoices.h"
#include "ui/menu/UISelection.h"
#include "ui/shop/UICustomizeCharacter.h"
#include "ui/story/UIStoryScreens.h"

namespace tarvock {
namespace {

using Difficulty = GameManager::GameDifficultyOptions;

class MenuTest : public GameTest {
protected:
    MenuTest() { Play("until flow = MainStateMainMenu"); }

    // The result is dereferenced unchecked, so the screen must have a child of that name, as
    // Level3 for 3.
    static SceneObject& LevelButton(int level) {
        return *UILevelSelection::Me->GetChildObject(fmt::format("Level{}", level));
    }
    static std::string Text(SceneObject& button, std::string_view name) {
        return button.Find(name)->GetComponent<Label>()->text;
    }
};

TEST_F(MenuTest, ALevelButtonShowsItsStarsAndTheShareOfChestsFound) {
    GameManager& game = *GameManager::Me;
    // 3 of 7 is 42.86 percent and must read 42%, so the share is cut, not rounded. Level 3 has a
    // total of 0 with one chest found: that must give 0% and not a division by zero.
    const struct {
        int level;
        Difficulty won;
        int found, total;
        int fullStars;
        std::string percent;
    } cases[] = {
        {1, Difficulty::UltraHard, 7, 7, 3, "100%"},
        {2, Difficulty::Hard, 3, 7, 3, "42%"},
        {3, Difficulty::Easy, 1, 0, 1, "0%"},
        {4, Difficulty::None, 0, 3, 0, "0%"},
    };
    for (const auto& c : cases) {
        game.UnlockLevel(1, c.level);
        // Level 4 is left open but unwon, the case of an open button without a full star.
        if (c.won != Difficulty::None) game.SetLevelWonDifficultyExplicit(1, c.level, c.won);
        // The two setters below are handed only world and level, so the counts have to stand in
        // these fields before the calls.
        game.CurLevelNumRegularChestsFound = c.found;
        game.CurLevelNumRegularChestsTotal = c.total;
        game.SetNumRegularChestsFound(1, c.level);
        game.SetNumRegularChestsTotal(1, c.level);
    }
    game.CurrentWorldNumber = 1;
    UILevelSelection::Me->Initialize();
    const UILevelSelection& screen = *UILevelSelection::Me;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        SceneObject& button = LevelButton(c.level);
        EXPECT_EQ(Text(button, "RegularChestCount"), c.percent);
        EXPECT_EQ(Text(button, "TreasureChestCount"), "0/2");
        // Hard and UltraHard both fill three stars; only the sprite of the full ones tells them
        // apart.
        const Sprite& full = c.won == Difficulty::UltraHard ? screen.starFullUltraHardSprite : screen.starFullSprite;
        int star = 0;
        for (SceneObject* image : button.Find("StarContainer")->Children()) {
            // Stars fill in the order of the children: with fullStars = 1 the first is compared
            // with the full sprite and the later ones with the empty one.
            const Sprite& expected = star++ < c.fullStars ? full : screen.starEmptySprite;
            EXPECT_EQ(image->GetComponent<Image>()->sprite.area, expected.area);
        }
    }
    // A locked level shows no stars at all.
    EXPECT_FALSE(LevelButton(5).Find("Star1")->IsActiveSelf());
}

TEST_F(MenuTest, OnlyAnOldCohortMaySkipALevelThatIsNotYetOpen) {
    // The fixture has already started a game, so the options are followed by a restart and a
    // second wait for the menu.
    Play("options --device android-phone --edition free\nrestart\nuntil flow = MainStateMainMenu");
    GameManager& game = *GameManager::Me;
    game.CurrentWorldNumber = 1;
    const Ref<SceneObject> skip = UILevelSelection::Me->SkipLevelButtonObject;
    // Cohort 0 is offered the skip at 1-1 but not at 4-10, so the cohort alone does not decide it.
    for (const auto& [cohort, world, level, shown] :
         {std::tuple{100, 1, 1, false}, {0, 1, 1, true}, {0, 4, 10, false}}) {
        game.SetGameTestCode(cohort);
        game.CurrentWorldNumber = world;
        UILevelSelection::Me->Initialize();
        UILevelSelection::Me->ButtonChooseLevel(world, level);
        EXPECT_EQ(skip->IsActiveSelf(), shown) << cohort << " " << world << "-" << level;
    }

    // The loop ends in world 4. The advert's callback is told no level, so it acts on the one
    // chosen last: with 1-5 chosen, a finished advert opens 1-6 and records 1-5 as won on Easy,
    // while a skipped one opens nothing.
    game.CurrentWorldNumber = 1;
    UILevelSelection::Me->ButtonChooseLevel(1, 5);
    UILevelSelection::Me->AdWatchedToUnlockLevel(AdShowResult::Skipped);
    EXPECT_FALSE(game.IsLevelUnlocked(1, 6));
    UILevelSelection::Me->AdWatchedToUnlockLevel(AdShowResult::Finished);
    EXPECT_TRUE(game.IsLevelUnlocked(1, 6));
    EXPECT_EQ(game.GetLevelWonDifficulty(1, 5), Difficulty::Easy);
    Play("expect text MessagePopupBar = \"Unlocked Level 6 of World 1.\"");
}

TEST_F(MenuTest, NextCompletesTheLineBeingTypedAndTheIntroEndsOnAnEmptyLine) {
    Play(R"(
        press submit right submit down submit
        until text Story/StoryText = "That wa" within 700
        call Story UIStoryScreen.NextButtonClicked
        frames 5)");
    const Label& text = *UIStoryScreen::Me->GetChildObject("StoryText")->GetComponent<Label>();
    EXPECT_EQ(text.text, "That was an unusual dream...\n");
    // The next line is typed letter by letter again.
    RunSeconds(0.75);
    EXPECT_TRUE(text.text.starts_with("That was an unusual dream...\nI"));
    EXPECT_LT(text.text.size(), std::string("That was an unusual dream...\nI saw").size());
    // No key is pressed in this minute, so the remaining lines must follow by themselves.
    RunSeconds(60);
    EXPECT_TRUE(text.text.ends_with("May an angel guide my way.\n\n"));
}

TEST_F(MenuTest, TheEquipmentScreenShowsTheHeroinesSkinAndHidesAnItemThatIsNotInTheCatalogue) {
    GameManager& game = *GameManager::Me;
    game.SetPlayerMale(false);
    game.SetItemEquipped("Weapon", "Weapon.NoSuchThing");
    UICustomizeCharacter::Me->Initialize();

    const auto panel = [](std::string_view name) { return UICustomizeCharacter::Me->GetChildObject(name); };
    const auto skin = FindItem(game.SkinList->Skins, game.GetItemEquipped("Skin"));
    // Were both sprites the same, the next check would pass even if the wrong one were shown.
    ASSERT_NE(skin->Sprite_Female.area, skin->Sprite.area);
    EXPECT_EQ(panel("SelectedSkinPanel")->Find("SelectedItemImage")->GetComponent<Image>()->sprite.area,
              skin->Sprite_Female.area);
    EXPECT_FALSE(panel("SelectedWeaponPanel")->IsActiveSelf());
    EXPECT_TRUE(panel("SelectedAbilityPanel")->IsActiveSelf());
}

TEST_F(MenuTest, TheDifficultyScreenTurnsOnTheStoredDifficultyAndAnEndlessRunStoresHard) {
    GameManager& game = *GameManager::Me;
    // Gives the first toggle that is on, after having the screen read the stored difficulty anew.
    // The names are C strings, which is why the checks use EXPECT_STREQ: it compares the text, not
    // the pointers.
    const auto shownOn = [] {
        UIDifficultySelection::Me->Initialize();
        for (const char* name : {"EasyDifficulty", "CasualDifficulty", "HardDifficulty", "UltraHardDifficulty"}) {
            if (UIDifficultySelection::Me->GetChildObject(name)->GetComponent<Toggle>()->IsOn()) return name;
        }
        return "none";
    };
    for (const auto& [stored, toggle] : {std::pair{Difficulty::Easy, "EasyDifficulty"},
                                         {Difficulty::Casual, "CasualDifficulty"},
                                         {Difficulty::Hard, "HardDifficulty"},
                                         {Difficulty::UltraHard, "UltraHardDifficulty"},
                                         {Difficulty::None, "UltraHardDifficulty"}}) {
        game.SetGameDifficulty(stored);
        EXPECT_STREQ(shownOn(), toggle) << EnumName(stored);
    }

    // Easy is stored first, so that the Hard found below can only come from choosing the endless
    // mode.
    game.SetGameDifficulty(Difficulty::Easy);
    UIChooseGameMode::OnSelectEndlessMode();
    EXPECT_EQ(game.GameDifficulty(), Difficulty::Hard);
    EXPECT_STREQ(shownOn(), "HardDifficulty");
}

}  // namespace
}  // namespace tarvock
