#pragma once

#include <functional>
#include <span>

#include "engine/scene/Component.h"

namespace tarvock {

/// The first object at `path` among these objects and their descendants, depth first; levels may be left out.
Ref<SceneObject> FindAmong(std::span<SceneObject* const> objects, std::string_view path);

/// Owns every scene object, and gives their components their turns.
class Scene final : public Service {
public:
    const std::vector<SceneObject*>& Roots() const { return roots; }
    Ref<SceneObject> Find(std::string_view path) const { return FindAmong(roots, path); }

    /// Every running component of a type.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        for (const SceneObject* root : roots) {
            for (const Ref<T>& component : root->GetComponentsInChildren<T>()) {
                if (component->IsRunning()) found.push_back(component);
            }
        }
        return found;
    }

    /// Destroys every object, and removes them at once. Not for use during a callback.
    void Clear();

    void Run(Phase phase);
    void RemoveDestroyed();
    void TellEveryComponent(const std::function<void(Component&)>& tell) const;

    /// An object at its parent's origin.
    SceneObject& CreateObject(std::string name, SceneObject* parent);
    /// Puts a component on an object without bringing it to life, so that its fields can be set first.
    static Component& Attach(SceneObject& object, const TypeInfo& type);

private:
    friend class Component;
    friend class SceneObject;

    /// The components that take one phase's turn, in the order they were switched on. One that leaves makes a gap.
    struct Turn {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    struct Removal {
        Ref<SceneObject> object;
        double time;
    };

    void Enlist(Component& component);
    void Withdraw(Component& component, Phase phase);
    void StartNewcomers();
    void CloseGaps(Phase phase);
    static void Visit(Component& component, Phase phase);

    std::vector<SceneObject*>& SiblingsOf(const SceneObject& object);
    void Reparent(SceneObject& object, SceneObject* parent);
    void ScheduleRemoval(SceneObject& object, double time);
    static void TellDestroyed(SceneObject& object);
    static void Delete(SceneObject* object);

    std::vector<SceneObject*> roots;
    std::array<Turn, kPhaseCount> turns;
    std::vector<Ref<Component>> newcomers;
    std::vector<Removal> removals;
};

}  // namespace tarvock
