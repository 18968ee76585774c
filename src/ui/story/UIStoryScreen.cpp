/*
 * Tells the intro over its level through the base class's states, and picks which of two figures
 * stands in a story level. ShowIntro_Enter puts the screen up and starts WriteStory, which types
 * the lines, waits for the closing time or a skip, and moves to Exit.
 */
#include "core/C.h"
#include "core/GameManager.h"
#include "core/ScreenFader.h"
#include "core/sound/MusicManager.h"
#include "engine/data/Type.h"
#include "ui/UIManager.h"
#include "ui/story/UIStoryScreens.h"

namespace tarvock {
namespace {

constexpr double kSecondsBeforeWriting = 2;

}  // namespace

// An empty line types no letters, so it adds a blank row and a pause of 0.6 seconds. "but..."
// takes 6 times 0.06 plus 0.6, just under a second.
UIStoryScreen::UIStoryScreen()
    : UIStorySequence({.level = "Story.Intro.World.4.Boss",
                       .name = "intro",
                       .world = 4,
                       .secondsPerCharacter = 0.06f,
                       .secondsAfterLine = 0.6f,
                       .closingSeconds = 6}) {
    storyLines = {
        "That was an unusual dream...",
        "I saw myself standing before the evil Wizard King,",
        "And the friendly wizard, Darizarid, who was helping me.",
        "",
        "The evil king has occupied our land for far too long.",
        "Many heroes have tried and failed to defeat him.",
        "I suppose it's my turn to try bring peace to the kingdom...",
        "",
        "but...",
        "",
        "It's not going to be easy.",
        "I'm not the chosen one.",
        "Nevertheless, I shall start my journey now...",
        "May an angel guide my way.",
        "",
    };
}

void UIStoryScreen::Describe(Type<UIStoryScreen>& type) {
    type.Base<UIStorySequence>();
}

void UIStoryScreen::ShowIntro_Enter() {
    ScreenFader::Me->FadeOut();
    // The base class hid the whole UI while loading, so this screen is brought back before its
    // story starts.
    UIManager::Me->SwitchScreen(C::UI_STORY);
    StartStory();
    MusicManager::Me->PlayGameplayMusic(true);
    GameManager::Me->ShowLoadingScreen(false);
    GameManager::Me->SetCameraForIntroStory();
}

Routine UIStoryScreen::WriteStory() {
    co_await Seconds(kSecondsBeforeWriting);
    co_await TypeLines();
    co_await WaitForSkip();
    // Exit is what unloads the level and reports the story's end, so every telling has to finish
    // with it.
    ChangeState(States::Exit);
}

void IntroStoryPlayerChooser::Describe(Type<IntroStoryPlayerChooser>& type) {
    type.Field("ZavivuvObject", &IntroStoryPlayerChooser::ZavivuvObject);
    type.Field("RovovObject", &IntroStoryPlayerChooser::RovovObject);
}

// The two tests are opposites, so one figure at most is left showing when both are set. A
// reference left empty is skipped.
void IntroStoryPlayerChooser::OnStart() {
    const bool isMale = GameManager::Me->IsPlayerMale();
    if (ZavivuvObject) ZavivuvObject->SetActive(isMale);
    if (RovovObject) RovovObject->SetActive(!isMale);
}

}  // namespace tarvock
