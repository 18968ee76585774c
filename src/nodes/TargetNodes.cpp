#include "core/GameManager.h"
#include "core/GameMode.h"
#include "engine/graph/GraphOwner.h"
#include "nodes/GameNode.h"
#include "nodes/NodeTypes.h"
#include "ui/hud/UIGameHUD.h"
#include "world/interactables/Doors.h"
#include "world/interactables/Interactable.h"
#include "world/solids/MovingSolid.h"

namespace tarvock {
namespace {

/// A node that acts on what the switch of its object controls.
class TargetNode : public WithComponent<ActionNode, Interactable> {
protected:
    Ref<SceneObject> Target() const { return component ? component->Target : nullptr; }
};

/// Sends an event of the designer's choosing to the graphs of the switch's target, or of another object.
class SendEventToInteractableTarget final : public TargetNode {
public:
    static void Describe(Type<SendEventToInteractableTarget>& type) {
        type.Base<ActionNode>();
        type.Field("Event Name", &SendEventToInteractableTarget::eventName);
        type.Field("Target Override", &SendEventToInteractableTarget::targetOverride);
    }

private:
    void Act() override {
        const Ref<SceneObject> chosen = targetOverride.Get();
        const Ref<SceneObject> target = chosen ? chosen : Target();
        if (!target) return;
        const std::string& name = eventName.Get();
        if (name.empty()) {
            return LogError("The event name of SendEventToInteractableTarget cannot be empty: {} -> {}", Owner().name,
                            target->name);
        }
        if (const Ref<StateGraphOwner> states = target->GetComponent<StateGraphOwner>()) states->SendEvent(name);
        if (const Ref<FlowGraphOwner> flow = target->GetComponent<FlowGraphOwner>()) flow->SendEvent(name);
    }

    Input<std::string> eventName;
    Input<Ref<SceneObject>> targetOverride;
};

/// Marks the door of the graph's object open, so that it is not shut behind the player, or closed.
class SetDoorStateAction final : public WithComponent<ActionNode, DoorInteractable> {
public:
    static void Describe(Type<SetDoorStateAction>& type) {
        type.Base<ActionNode>();
        type.Field("Is Door Open", &SetDoorStateAction::isDoorOpen);
    }

private:
    void Act() override {
        if (component) component->IsDoorOpen = isDoorOpen.Get();
    }

    Input<bool> isDoorOpen;
};

/// Sends the switch's target, a moving platform, back the way it came.
class ToggleMovingPlatformDirection final : public TargetNode {
private:
    void Act() override {
        const Ref<SceneObject> target = Target();
        if (const Ref<MovingPlatform> platform = target ? target->GetComponent<MovingPlatform>() : nullptr) {
            platform->ToggleDirection();
        }
    }
};

/// Shows the switch's target if it is hidden, and hides it if it is shown.
class ToggleObjectVisibility final : public TargetNode {
private:
    void Act() override {
        if (const Ref<SceneObject> target = Target()) target->SetActive(!target->IsActiveSelf());
    }
};

/// A door of the walkable hub: it leads into the level that its object names.
class LoadLevelAction final : public WithComponent<ActionNode, WorldAndLevelNumberContainer> {
private:
    void Act() override {
        if (!component) return;
        GameManager::Me->SetWorldLevelNumberAndName(component->WorldNumber, component->LevelNumber);
        GameManager::Me->SendMainStateEvent("Event.World.And.Level.Selected");
    }
};

class ShowMessageText final : public ActionNode {
public:
    static void Describe(Type<ShowMessageText>& type) {
        type.Base<ActionNode>();
        type.Field("Message", &ShowMessageText::message);
    }

private:
    void Act() override {
        if (!message.Get().empty() && UIGameHUD::Me)
            UIGameHUD::Me->ShowMessageText(message.Get(), UIGameHUD::kMessageSeconds);
    }

    Input<std::string> message;
};

/// Holds the game still for a moment of real time.
class PauseGameTemporarily final : public ActionNode {
public:
    static void Describe(Type<PauseGameTemporarily>& type) {
        type.Base<ActionNode>();
        type.Field("Pause Time", &PauseGameTemporarily::pauseTime);
    }

private:
    void Act() override { GameManager::Me->PauseGameForTime(pauseTime.Get()); }

    Input<float> pauseTime;
};

/// Fires once each time its time has gone by, counting the frames in which the flow passes through it.
class TimerAction final : public Node {
public:
    static void Describe(Type<TimerAction>& type) {
        type.Field("Time in Secs", &TimerAction::timeInSecs);
        type.Field("Timer Done", &TimerAction::timerDone);
    }

private:
    void OnGraphStarted() override { timer = 0; }
    void Run() override {
        timer += Time::Delta();
        if (timer < timeInSecs.Get()) return;
        timer = 0;
        timerDone.Fire();
    }

    Input<float> timeInSecs;
    Flow timerDone;
    float timer = 0;
};

/// For developers: pauses the game at this point, in the development mode only.
class DebugBreakAction final : public ActionNode {
public:
    static void Describe(Type<DebugBreakAction>& type) {
        type.Base<ActionNode>();
        type.Field("Is Enabled?", &DebugBreakAction::isEnabled);
    }

private:
    void Act() override {
        if (isEnabled.Get() && Engine::Get().IsEditor()) GameManager::Me->SendMainStateEvent("Event.Game.Pause.Input");
    }

    Input<bool> isEnabled;
};

}  // namespace

void AddTargetNodes() {
    Types::Add<SendEventToInteractableTarget>("SendEventToInteractableTarget");
    Types::Add<SetDoorStateAction>("SetDoorStateAction");
    Types::Add<ToggleMovingPlatformDirection>("ToggleMovingPlatformDirection");
    Types::Add<ToggleObjectVisibility>("ToggleObjectVisibility");
    Types::Add<LoadLevelAction>("LoadLevelAction");
    Types::Add<ShowMessageText>("ShowMessageText");
    Types::Add<PauseGameTemporarily>("PauseGameTemporarily");
    Types::Add<TimerAction>("TimerAction");
    Types::Add<DebugBreakAction>("DebugBreakAction");
}

}  // namespace tarvock
