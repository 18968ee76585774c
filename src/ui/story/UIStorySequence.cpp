/*
 * Runs a story as a chain of states: Load, FadeInFadeOut, ShowIntro, Exit. Timed routines and the
 * load callback move it on, and a level that fails to load goes straight to Exit. Derived classes
 * start the text from ShowIntro_Enter through StartStory, and their WriteStory must end by
 * changing to Exit. The skipRequested flag links the Next button to the typing and waiting
 * routines.
 */
#include "ui/story/UIStorySequence.h"

#include "core/C.h"
#include "core/GameManager.h"
#include "core/ScreenFader.h"
#include "core/Utils.h"
#include "core/sound/MusicManager.h"
#include "engine/data/Type.h"
#include "engine/widgets/Button.h"
#include "ui/UIManager.h"
#include "world/camera/MainCamera.h"

namespace tarvock {
namespace {

constexpr double kSecondsBeforeLoading = 1;
constexpr double kSecondsInLevelBeforeFade = 2;
constexpr double kSecondsInBlack = 1;

}  // namespace

void UIStorySequence::Describe(Type<UIStorySequence>& type) {
    type.Base<UIScreenBase>();
    type.Operation("InitializeStory", &UIStorySequence::InitializeStory);
    type.Operation("NextButtonClicked", &UIStorySequence::NextButtonClicked);
    type.Field("skipRequested", &UIStorySequence::skipRequested);
}

void UIStorySequence::InitializeStory() {
    // The states need their handlers before the routine below enters the first of them.
    DefineStates();
    ScreenFader::Me->FadeIn();
    GameManager::Me->StartRoutine(EnterAfter(kSecondsBeforeLoading, States::Load));
}

void UIStorySequence::DefineStates() {
    fsm.Define(States::Load).Enter(&UIStorySequence::Load_Enter);
    fsm.Define(States::FadeInFadeOut).Enter(&UIStorySequence::FadeInFadeOut_Enter);
    fsm.Define(States::ShowIntro).Enter(&UIStorySequence::ShowIntro_Enter);
    fsm.Define(States::Exit).Enter(&UIStorySequence::Exit_Enter);
}

// Changes state when the time is up without asking which state is current, so a state should start
// no more than one of these.
Routine UIStorySequence::EnterAfter(double seconds, States state) {
    co_await Seconds(seconds);
    ChangeState(state);
}

void UIStorySequence::Load_Enter() {
    // Runs before the load is requested, so a derived class can clear away the former level first.
    LeaveWhatCameBefore();
    Use<Resources>().LoadAsync<Template>(std::string(C::RES_LEVELS) + telling.level, this,
                                         [this](const Asset<Template>& level) { OnLevelLoaded(level); });
    ScreenFader::Me->FadeOut();
    MusicManager::Me->PlayMenuMusic(false);
    MainCamera::Me->LoadBackground(telling.world);
    UIManager::Me->HideAll();
    GameManager::Me->ShowLoadingScreen(true);
    GameManager::Me->ShowMainMenuScene(false);
}

void UIStorySequence::OnLevelLoaded(const Asset<Template>& level) {
    if (!level) {
        LogError("Couldn't load {} story level.", telling.name);
        // Exit still reports the story as over, so the main flow goes on without the level.
        return ChangeState(States::Exit);
    }
    storyLevelObject = level->Instantiate();
    OnLevelInstantiated(*storyLevelObject);
    GameManager::Me->StartRoutine(EnterAfter(kSecondsInLevelBeforeFade, States::FadeInFadeOut));
}

void UIStorySequence::FadeInFadeOut_Enter() {
    ScreenFader::Me->FadeIn();
    GameManager::Me->StartRoutine(EnterAfter(kSecondsInBlack, States::ShowIntro));
}

void UIStorySequence::StartStory() {
    // The exchange returns the old value, so widgets are looked up and Next is wired on the first
    // start only. Later starts just clear the text and tell the story again.
    if (!std::exchange(isInitialized, true)) {
        storyTextbox = Utils::FindChildComponent<Label>(&Owner(), "StoryText");
        if (const auto next = Utils::FindChildComponent<Button>(&Owner(), "Next")) {
            next->onClick.RemoveAllListeners();
            next->onClick.AddListener([this] { NextButtonClicked(); });
        }
        FindWidgets();
    }
    if (storyTextbox) storyTextbox->text.clear();
    GameManager::Me->StartRoutine(WriteStory());
}

Routine UIStorySequence::TypeLines() {
    // Letters are taken as single chars, so a character of several bytes would arrive in pieces,
    // with a sound and a wait for each.
    for (const std::string& line : storyLines) {
        for (const char letter : line) {
            if (storyTextbox) storyTextbox->text += letter;
            GameManager::Me->PlaySound("TextType");
            // A skip drops the waits for the rest of the line, but each letter is still added and
            // sounded.
            if (!skipRequested) co_await Seconds(telling.secondsPerCharacter);
        }
        // Cleared for each line, so one press finishes one line only. A press during the pause
        // below counts for the next line.
        skipRequested = false;
        if (storyTextbox) storyTextbox->text += '\n';
        co_await Seconds(telling.secondsAfterLine);
    }
}

Routine UIStorySequence::WaitForSkip() {
    // The flag is looked at once a second, so a press can take up to a second to act. With
    // closingSeconds at 6 the wait ends after six rounds at the latest.
    for (int waited = 0; waited < telling.closingSeconds && !skipRequested; ++waited) co_await Seconds(1);
    skipRequested = false;
}

void UIStorySequence::Exit_Enter() {
    MusicManager::Me->PlayGameplayMusic(false);
    Unload();
}

void UIStorySequence::Unload() {
    // There is no level after a failed load, but the event below must go out all the same.
    if (storyLevelObject) {
        storyLevelObject->SetActive(false);
        storyLevelObject->Destroy();
    }
    GameManager::Me->SendMainStateEvent("Story.Over");
}

}  // namespace tarvock
