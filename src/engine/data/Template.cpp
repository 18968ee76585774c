/*
 * Turns the data of an object tree into flat lists of object and component plans, and builds scene
 * objects from them. `FromData` has `Plan` fill the lists recursively, then prepares the setters
 * of each component, with `TemplateScope` resolving links to indices. `Instantiate` lays out its
 * pointers in the same order, objects first and components after them, so one index can address
 * either. Its setters run only once everything they could point to exists.
 */
#include "engine/data/Template.h"

#include "engine/data/Inheritance.h"
#include "engine/data/Type.h"
#include "engine/scene/Scene.h"

namespace tarvock {

/// Resolves the links of one component. "." is its own object, ".." the parent, "*" anything; any other path is looked
/// for below its object, then below the parent, and so on outwards. "#label" picks one of several components.
class TemplateScope final : public Scope {
public:
    TemplateScope(const Template& plan, int object) : plan(plan), object(object) {}

    // Returns indices into an `Instance`. The result has at least one element, which
    // `Linker<Ref<T>>` relies on when it takes the first.
    std::vector<int> Find(const DataNode& link, const TypeInfo& type) const override {
        const std::string_view text = link.Text();
        // The search starts at 1, so a leading '#' belongs to the path. "Door#left" gives the path
        // "Door" and the label "left"; without a '#' the label is empty.
        const std::size_t hash = std::min(text.find('#', 1), text.size());
        const Query query{text.substr(0, hash), text.substr(std::min(hash + 1, text.size())), type};

        std::vector<int> found;
        if (query.path == "." || query.path == "..") Take(query.path == "." ? object : Parent(object), query, found);
        // Each round covers an object and all its descendants. The nearest subtree with a match
        // ends the search, and all matches in it are returned.
        for (int around = object; found.empty() && around >= 0; around = Parent(around)) {
            Collect(around, plan.objects[around].end, query.path, query, found);
        }
        if (found.empty()) link.Fail("found no {} for the link \"{}\"", type.name.empty() ? "match" : type.name, text);
        return found;
    }

private:
    struct Query {
        std::string_view path;
        std::string_view label;
        const TypeInfo& type;
    };

    int Parent(int index) const { return plan.objects[index].parent; }

    // Compares the first part of the path with objects at any depth in the range, then looks for
    // the rest below each match. For "Room/Door" with Room at 1 and its `end` at 5, Door is sought
    // among 2 to 4.
    void Collect(int begin, int end, std::string_view path, const Query& query, std::vector<int>& found) const {
        // A path of one character is not split, so "/" can itself be a name or key.
        const std::size_t slash = path.size() > 1 ? path.find('/') : std::string_view::npos;
        const std::string_view name = path.substr(0, slash);
        for (int index = begin; index < end; ++index) {
            const auto& candidate = plan.objects[index];
            if (name != "*" && candidate.name != name && candidate.key != name) continue;
            if (slash == std::string_view::npos) {
                Take(index, query, found);
            } else {
                Collect(index + 1, candidate.end, path.substr(slash + 1), query, found);
            }
        }
    }

    // Adds at most one index per object: its own, or that of its first component that fits the
    // type and label. An empty label fits any component.
    void Take(int index, const Query& query, std::vector<int>& found) const {
        // The parent of the root is -1, so ".." finds nothing there.
        if (index < 0) return;
        if (&query.type == &TypeOf<SceneObject>()) return found.push_back(index);
        const auto& holder = plan.objects[index];
        for (int slot = holder.firstComponent; slot < holder.firstComponent + holder.componentCount; ++slot) {
            const auto& component = plan.components[slot];
            if (component.type->IsA(query.type) && (query.label.empty() || component.label == query.label)) {
                // Components follow the objects: with 3 objects, slot 1 has index 4.
                return found.push_back(static_cast<int>(plan.objects.size()) + slot);
            }
        }
    }

    const Template& plan;
    int object;
};

Asset<Template> Template::Load(const std::string& path) {
    // "Scenes/Intro" is named "Intro". Without a slash, `npos + 1` wraps to 0 and the whole path
    // is the name.
    return FromData(Use<Resources>().Yaml(path), path.substr(path.rfind('/') + 1));
}

Asset<Template> Template::FromData(const DataNode& data, const std::string& name) {
    const auto made = std::make_shared<Template>();
    // Links may point forwards, so the fields are read once the whole tree is known.
    std::vector<DataNode> fields;
    // `Plan` adds to `fields` and `components` in step, so the same index fits both below.
    made->Plan(ResolveObject(data), name, -1, fields);
    for (std::size_t index = 0; index < fields.size(); ++index) {
        ComponentPlan& component = made->components[index];
        TemplateScope scope(*made, component.object);
        component.setters = component.type->Prepare(fields[index], scope);
    }
    return made;
}

void Template::Plan(const DataNode& data, const std::string& key, int parent, std::vector<DataNode>& fields) {
    data.AllowKeys({"name", "key", "tag", "layer", "active", "at", "scale", "rotation", "components", "children"});
    // The index is kept rather than a reference, because adding children can move the elements of
    // `objects`.
    const int index = static_cast<int>(objects.size());
    objects.push_back({
        .name = data["name"].Or(key),
        .key = data["key"].Or(key),
        .tag = data["tag"].Or<std::string>(""),
        .layer = data["layer"].Or(Layer{}),
        .transform = {data["at"].Or(Vec2{}), data["scale"].Or(Vec2{1, 1}), data["rotation"].Or(0.0f)},
        .isActive = data["active"].Or(true),
        .parent = parent,
        .firstComponent = static_cast<int>(components.size()),
        .componentCount = static_cast<int>(data["components"].Entries().size()),
    });
    // An object's components are added before its children are planned, so they stay together from
    // `firstComponent` on.
    for (const auto& [name, values] : data["components"].Entries()) {
        const std::size_t hash = name.Text().find('#');
        const TypeInfo& type = Types::Named<Component>(name.WithText(name.Text().substr(0, hash)), "component");
        components.push_back({&type, hash == std::string::npos ? "" : name.Text().substr(hash + 1), index});
        fields.push_back(values);
    }
    for (const auto& [name, child] : data["children"].Entries()) Plan(child, name.Text(), index, fields);
    // Known only now that all descendants are added; a leaf at index 4 gets 5.
    objects[index].end = static_cast<int>(objects.size());
}

Ref<SceneObject> Template::Instantiate(const Placement& placement) const {
    std::vector<Object*> instance;
    instance.reserve(objects.size() + components.size());
    const auto objectAt = [&](int index) { return static_cast<SceneObject*>(instance[index]); };

    // Parents come before their children in `objects`, so `objectAt(plan.parent)` has already been
    // made.
    for (const ObjectPlan& plan : objects) {
        const bool isRoot = plan.parent < 0;
        SceneObject& object = Use<Scene>().CreateObject(plan.name, isRoot ? placement.parent : objectAt(plan.parent));
        object.tag = plan.tag;
        object.layer = plan.layer;
        object.SetLocal(plan.transform);
        // Must follow `SetLocal`, which would otherwise put the template's position back.
        if (isRoot && placement.position) object.SetPosition(*placement.position);
        // The root stays off until everything is in place.
        object.SetActive(plan.isActive && !isRoot);
        instance.push_back(&object);
    }
    for (const ComponentPlan& plan : components) instance.push_back(&Scene::Attach(*objectAt(plan.object), *plan.type));
    for (std::size_t index = 0; index < components.size(); ++index) {
        for (const Setter& set : components[index].setters) set(instance[objects.size() + index], instance);
    }
    // Done last, so that callbacks find all fields and links set.
    objectAt(0)->SetActive(objects.front().isActive);
    return objectAt(0);
}

void SceneLoader::OnFrameBegin() {
    if (!requested) return;
    // The request is cleared before loading, so a failing load is not repeated every frame. It
    // also fails before `Clear`, which leaves the old scene in place.
    const std::string name = *std::exchange(requested, std::nullopt);
    const auto scene = Use<Resources>().Load<Template>("Scenes/" + name);
    Use<Scene>().Clear();
    current = name;
    scene->Instantiate();
}

}  // namespace tarvock
