#include "engine/graph/GraphTypes.h"

#include "engine/data/Type.h"
#include "engine/graph/GraphOwner.h"

namespace tarvock {
namespace {

/// Fires "Out" after some game time. While it waits it ignores being run again.
class WaitNode final : public FlowNode {
public:
    static void Describe(Type<WaitNode>& type) {
        type.Base<FlowNode>();
        type.Field("Seconds", &WaitNode::seconds);
    }

private:
    void Run() override {
        if (IsAwake()) return;
        endTime = Time::Now() + seconds.Get();
        SetAwake(true);
    }

    void OnUpdate() override {
        if (Time::Now() < endTime) return;
        SetAwake(false);
        out.Fire();
    }

    Input<float> seconds;
    double endTime = 0;
};

/// Switches an object on or off.
class SetActive final : public ActionNode {
public:
    static void Describe(Type<SetActive>& type) {
        type.Base<FlowNode>();
        type.Field("Object", &SetActive::object);
        type.Field("Active", &SetActive::active);
    }

private:
    void Act() override {
        if (SceneObject* target = object.Get()) target->SetActive(active.Get());
    }

    Input<Ref<SceneObject>> object;
    Input<bool> active = true;
};

/// Sends a named event to the graphs of an object, by default this one.
class Send final : public ActionNode {
public:
    static void Describe(Type<Send>& type) {
        type.Base<FlowNode>();
        type.Field("Event", &Send::event);
        type.Field("To", &Send::receiver);
    }

private:
    void Act() override {
        const SceneObject* target = receiver.IsComputed() ? receiver.Get().Get() : &Owner();
        if (target) SendGraphEvent(*target, event.Get());
    }

    Input<std::string> event;
    Input<Ref<SceneObject>> receiver;
};

}  // namespace

void AddGraphTypes() {
    Types::AddFolder<Graph>("Graphs/");
    Types::Add<GraphOwner>("GraphOwner");
    Types::Add<FlowGraphOwner>("FlowGraphOwner");
    Types::Add<StateGraphOwner>("StateGraphOwner");
    Types::Add<WaitNode>("Wait");
    Types::Add<SetActive>("SetActive");
    Types::Add<Send>("Send");
}

}  // namespace tarvock
