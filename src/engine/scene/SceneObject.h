#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace tarvock {

class Component;
struct TypeInfo;
template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();

/// Where something is: scaled first (a negative scale mirrors), then turned anticlockwise by degrees, then moved.
struct Transform {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;

    Vec2 Apply(Vec2 point) const { return position + (point * scale).Rotated(rotation); }
    Vec2 Undo(Vec2 point) const;
    /// -1 under a mirror, where what turns anticlockwise inside appears to turn clockwise.
    int Handedness() const { return Sign(scale.x * scale.y); }
    bool operator==(const Transform&) const = default;
};

/// Where `inner`, given in the space of `outer`, comes out.
Transform Combine(const Transform& outer, const Transform& inner);

/// A named node of the scene's tree, with a place in the world and the components that give it behaviour.
class SceneObject final : public Object {
public:
    std::string name;
    std::string tag;
    Layer layer;

    /// A new active object with nothing on it. The scene owns it.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);
    static void Describe(Type<SceneObject>& type);
    ~SceneObject() override;

    /// Switches the object off for good. It is removed, and references to it read as empty, at the end of the frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    bool IsDestroyed() const { return isDestroyed; }

    void SetActive(bool active);
    bool IsActiveSelf() const { return isActiveSelf; }
    /// This object and all its ancestors are switched on.
    bool IsActive() const { return isActive; }

    Ref<SceneObject> Parent() const { return parent; }
    Ref<SceneObject> Root();
    const std::vector<SceneObject*>& Children() const { return children; }
    /// Makes this the last child of `newParent` (null: of nothing). It stays where it is in the world.
    void SetParent(SceneObject* newParent);
    /// The first descendant at a path of names such as "GameHUD/CoinText", depth first; levels may be left out.
    Ref<SceneObject> Find(std::string_view path);
    std::string Path() const;

    const Transform& World() const { return world; }
    Vec2 Position() const { return world.position; }
    void SetPosition(Vec2 position);
    void Translate(Vec2 by) { SetPosition(Position() + by); }
    float Rotation() const { return world.rotation; }
    void SetRotation(float degrees);

    Vec2 LocalPosition() const { return local.position; }
    Vec2 LocalScale() const { return local.scale; }
    float LocalRotation() const { return local.rotation; }
    void SetLocalPosition(Vec2 position) { SetLocal({position, local.scale, local.rotation}); }
    void SetLocalScale(Vec2 scale) { SetLocal({local.position, scale, local.rotation}); }
    void SetLocalRotation(float degrees) { SetLocal({local.position, local.scale, degrees}); }
    void SetLocal(const Transform& transform);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Component& AddComponent(const TypeInfo& type);

    template <class T>
    Ref<T> AddComponent() {
        return &static_cast<T&>(AddComponent(TypeOf<T>()));
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// On this object or its nearest ancestor.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }

    /// On this object or a descendant, active or not, depth first.
    template <class T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->GetComponentInChildren<T>();
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> found;
        ForEachInTree([&](const SceneObject& object) {
            for (const auto& component : object.components) {
                if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        });
        return found;
    }

    /// Visits this object and its descendants, depth first. The visitor must not change the tree.
    template <class Visitor>
    void ForEachInTree(const Visitor& visit) const {
        visit(*this);
        for (const SceneObject* child : children) child->ForEachInTree(visit);
    }

private:
    friend class Scene;

    SceneObject();
    void RefreshWorld();
    void RefreshActive();
    void MarkActive();
    void TellActive();

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    Transform local;
    Transform world;
    bool isActiveSelf = true;
    bool isActive = true;
    bool isDestroyed = false;
};

}  // namespace tarvock
