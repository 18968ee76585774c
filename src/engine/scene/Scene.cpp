/*
 * Keeps the object tree, the list of components for each phase, and the queue of removals. A
 * component switched on for the first time waits among the newcomers; the next `Run` lists it and
 * calls `OnStart`. Leaving a list only blanks the entry, and the gap is closed before that phase
 * runs again. Destroyed objects stay in the tree until `RemoveDestroyed` tells, unlinks and
 * deletes them.
 */
#include "engine/scene/Scene.h"

#include "engine/data/TypeInfo.h"

namespace tarvock {

Ref<SceneObject> FindAmong(std::span<SceneObject* const> objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (SceneObject* object : objects) {
        if (object->IsDestroyed()) continue;
        // For "Arm/Hand", an object named "Arm" is searched for "Hand" at any depth. If that
        // fails, the full path is tried beneath it.
        if (object->name == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return object;
            if (const auto found = object->Find(path.substr(slash + 1))) return found;
        }
        if (const auto found = object->Find(path)) return found;
    }
    return nullptr;
}

void Scene::Clear() {
    // Callbacks may create new roots while the old ones go, hence the loop and the copy of the
    // list.
    while (!roots.empty()) {
        for (SceneObject* root : std::vector(roots)) root->Destroy();
        RemoveDestroyed();
    }
}

void Scene::Run(Phase phase) {
    StartNewcomers();
    CloseGaps(phase);
    // What is switched on during the turn waits for the next one.
    const auto& components = turns[static_cast<int>(phase)].components;
    for (std::size_t index = 0, count = components.size(); index < count; ++index) {
        if (Component* component = components[index]) component->Guarded([&] { Visit(*component, phase); });
    }
}

void Scene::Visit(Component& component, Phase phase) {
    switch (phase) {
        case Phase::FixedStep:
            return component.OnFixedStep();
        case Phase::Frame:
            return component.OnFrame();
        case Phase::Logic:
            return component.OnLogic();
        case Phase::Animate:
            return component.OnAnimate();
        default:
            return component.OnLateFrame();
    }
}

void Scene::Enlist(Component& component) {
    if (!component.isStarted) {
        newcomers.emplace_back(&component);
        return;
    }
    for (Phase phase : {Phase::FixedStep, Phase::Frame, Phase::Logic, Phase::Animate, component.LatePhase()}) {
        const int index = static_cast<int>(phase);
        // A place other than 0 means it is listed already, and a set bit that its type has no use
        // for this phase.
        if (component.turns[index] != 0 || component.type->declinedPhases & (1U << index)) continue;
        turns[index].components.push_back(&component);
        component.turns[index] = static_cast<int>(turns[index].components.size());
    }
}

void Scene::Withdraw(Component& component, Phase phase) {
    const int place = std::exchange(component.turns[static_cast<int>(phase)], 0);
    if (place == 0) return;
    Turn& turn = turns[static_cast<int>(phase)];
    // Blanked, not erased: a `Run` in progress walks by index, and the later components' places
    // must stay true.
    turn.components[place - 1] = nullptr;
    turn.hasGaps = true;
}

void Scene::StartNewcomers() {
    // By index, as `OnStart` may switch on more components, which then start in this same pass.
    for (std::size_t index = 0; index < newcomers.size(); ++index) {
        Component* component = newcomers[index];
        // Skips those switched off again or queued twice. `isStarted` must be set before `Enlist`,
        // which would otherwise queue the component again.
        if (!component || !component->isRunning || std::exchange(component->isStarted, true)) continue;
        Enlist(*component);
        component->Guarded([&] { component->OnStart(); });
    }
    newcomers.clear();
}

void Scene::CloseGaps(Phase phase) {
    Turn& turn = turns[static_cast<int>(phase)];
    if (!std::exchange(turn.hasGaps, false)) return;
    // With the second of three entries blank, the third moves from place 3 to 2, so places are
    // dealt out anew.
    std::erase(turn.components, nullptr);
    int place = 0;
    for (Component* component : turn.components) component->turns[static_cast<int>(phase)] = ++place;
}

void Scene::TellEveryComponent(const std::function<void(Component&)>& tell) const {
    // The list is complete before the first call, and holds running components only.
    for (const Ref<Component>& component : FindAll<Component>()) component->Guarded([&] { tell(*component); });
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto* object = new SceneObject;
    object->name = std::move(name);
    object->parent = parent;
    SiblingsOf(*object).push_back(object);
    object->RefreshWorld();
    // A new object has no components yet, so no callbacks are due.
    object->MarkActive();
    return *object;
}

Component& Scene::Attach(SceneObject& object, const TypeInfo& type) {
    // The object takes ownership. The cast is unchecked, so `type` must create a `Component`.
    auto& component = *object.components.emplace_back(static_cast<Component*>(type.create().release()));
    component.object = &object;
    component.type = &type;
    return component;
}

std::vector<SceneObject*>& Scene::SiblingsOf(const SceneObject& object) {
    return object.parent ? object.parent->children : roots;
}

void Scene::Reparent(SceneObject& object, SceneObject* parent) {
    // `SiblingsOf` goes by `parent`, so the object must leave its old list before `parent`
    // changes.
    std::erase(SiblingsOf(object), &object);
    object.parent = parent;
    SiblingsOf(object).push_back(&object);
}

void Scene::ScheduleRemoval(SceneObject& object, double time) {
    removals.push_back({&object, time});
}

void Scene::RemoveDestroyed() {
    // By index: `OnDestroy` may destroy more.
    for (std::size_t index = 0; index < removals.size(); ++index) {
        SceneObject* object = removals[index].object;
        // An object may have several entries, or have gone with its parent; its remaining entries
        // are then null.
        if (!object || removals[index].time > Time::Now()) continue;
        // For a timed removal this is the real destruction, with `OnDisable` before `OnDestroy`;
        // after an earlier `Destroy` it does nothing.
        object->Destroy();
        TellDestroyed(*object);
        std::erase(SiblingsOf(*object), object);
        Delete(object);
    }
    std::erase_if(removals, [](const Removal& removal) { return !removal.object; });
}

void Scene::TellDestroyed(SceneObject& object) {
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>()) {
        // An object that was never active had no `OnCreate`, so it gets no `OnDestroy` either.
        if (component->isCreated) component->Guarded([&] { component->OnDestroy(); });
    }
}

void Scene::Delete(SceneObject* object) {
    for (SceneObject* child : object->children) Delete(child);
    delete object;
}

}  // namespace tarvock
