#pragma once

#include "engine/data/Template.h"
#include "engine/scene/StateMachine.h"
#include "engine/widgets/Label.h"
#include "ui/UIScreenBase.h"

namespace tarvock {

/// A story told over a level of its own: the level loads behind black, the lines are typed out with a sound for each
/// letter, Next hurries them, and the main flow hears "Story.Over" once the level has gone.
///
/// The routines run on the game manager, because the screen is hidden while the level loads.
class UIStorySequence : public UIScreenBase {
public:
    enum class States { Load, FadeInFadeOut, ShowIntro, Exit };

    std::vector<std::string> storyLines;

    static void Describe(Type<UIStorySequence>& type);

    void InitializeStory();
    void StartStory();
    void Unload();
    void NextButtonClicked() { skipRequested = true; }

protected:
    /// How a story is told.
    struct Telling {
        const char* level;
        /// For the log.
        const char* name;
        int world;
        float secondsPerCharacter;
        float secondsAfterLine;
        int closingSeconds;
    };

    explicit UIStorySequence(Telling telling) : telling(telling) {}

    /// Before the level starts loading.
    virtual void LeaveWhatCameBefore() {}
    virtual void OnLevelInstantiated(SceneObject& level) = 0;
    virtual void ShowIntro_Enter() = 0;
    /// On the first start of the story.
    virtual void FindWidgets() {}
    virtual Routine WriteStory() = 0;

    Routine TypeLines();
    /// Waits up to the closing seconds, or until Next.
    Routine WaitForSkip();
    void ChangeState(States state) { fsm.ChangeState(state); }

    Ref<Label> storyTextbox;
    Ref<SceneObject> storyLevelObject;
    bool skipRequested = false;

private:
    void DefineStates();
    void Load_Enter();
    void FadeInFadeOut_Enter();
    void Exit_Enter();
    void OnLevelLoaded(const Asset<Template>& level);
    Routine EnterAfter(double seconds, States state);

    Telling telling;
    StateMachine<States> fsm{*this};
    bool isInitialized = false;
};

}  // namespace tarvock
