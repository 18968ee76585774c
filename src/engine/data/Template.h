#pragma once

#include "engine/data/TypeInfo.h"

namespace tarvock {

/// A tree of objects as a data file describes it, checked and ready to be made any number of times.
class Template {
public:
    /// What `Instantiate` changes about the root before any callback runs.
    struct Placement {
        /// In the world; without it the root stands where the template says, relative to its parent.
        std::optional<Vec2> position;
        SceneObject* parent = nullptr;
    };

    static Asset<Template> Load(const std::string& path);
    static Asset<Template> FromData(const DataNode& data, const std::string& name);

    const std::string& Name() const { return objects.front().name; }

    /// Builds the tree and sets every field and link, then runs `OnCreate` and `OnEnable` of what is active.
    Ref<SceneObject> Instantiate(const Placement& placement) const;
    Ref<SceneObject> Instantiate() const { return Instantiate({}); }

private:
    friend class TemplateScope;

    /// Objects are kept depth first, so an object's descendants follow it, up to `end`.
    struct ObjectPlan {
        std::string name;
        /// What its parent's file calls it: its key among the children, or its symbol in a map.
        std::string key;
        std::string tag;
        Layer layer;
        Transform transform;
        bool isActive;
        int parent;
        int end;
        int firstComponent;
        int componentCount;
    };

    struct ComponentPlan {
        const TypeInfo* type;
        std::string label;
        int object;
        std::vector<Setter> setters;
    };

    void Plan(const DataNode& data, const std::string& key, int parent, std::vector<DataNode>& fields);

    std::vector<ObjectPlan> objects;
    std::vector<ComponentPlan> components;
};

/// Replaces everything in the scene with the template "Scenes/<name>" at the start of the next frame.
class SceneLoader final : public Service {
public:
    void Load(std::string name) { requested = std::move(name); }
    /// The name of the scene that was loaded last.
    const std::string& Current() const { return current; }

private:
    void OnFrameBegin() override;

    std::optional<std::string> requested;
    std::string current;
};

}  // namespace tarvock
