/*
 * Keeps each object's place and active state in step with its parents. `local` is what setters
 * change, and `world` is derived from it down the tree. Activity works likewise: `MarkActive`
 * settles the flags of the whole tree, then `TellActive` lets the components react. Destroying
 * switches an object off at once but leaves its deletion to the scene.
 */
#include "engine/scene/SceneObject.h"

#include "engine/data/Type.h"
#include "engine/scene/Scene.h"

namespace tarvock {
namespace {

float SafeDivide(float value, float divisor) {
    // Inside an outer scale of 0 every offset collapses, so 0 stands in for an infinite result.
    return divisor == 0 ? 0 : value / divisor;
}

/// The transform that, inside `outer`, comes out as `world`.
Transform Within(const Transform& outer, const Transform& world) {
    // The reverse of `Combine`. With an outer rotation of 90 and a handedness of -1, a world
    // rotation of 60 gives (60 - 90) * -1 = 30, and `Combine` returns 90 - 30 = 60.
    return {outer.Undo(world.position),
            {SafeDivide(world.scale.x, outer.scale.x), SafeDivide(world.scale.y, outer.scale.y)},
            (world.rotation - outer.rotation) * outer.Handedness()};
}

}  // namespace

Transform Combine(const Transform& outer, const Transform& inner) {
    return {outer.Apply(inner.position), outer.scale * inner.scale,
            outer.rotation + inner.rotation * outer.Handedness()};
}

Vec2 Transform::Undo(Vec2 point) const {
    // Position, rotation and scale come off in that order: at x = 10 with scale 2 and no rotation,
    // a point at x = 14 becomes 2.
    const Vec2 scaled = (point - position).Rotated(-rotation);
    return {SafeDivide(scaled.x, scale.x), SafeDivide(scaled.y, scale.y)};
}

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    return &Use<Scene>().CreateObject(std::move(name), parent);
}

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Property("active", &SceneObject::IsActive, &SceneObject::SetActive);
    type.Property("position", &SceneObject::Position, &SceneObject::SetPosition);
    type.Property("localPosition", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
    // Unlike `position` and `rotation`, which are set in world terms, this is relative to the
    // parent.
    type.Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale);
    type.Property("rotation", &SceneObject::Rotation, &SceneObject::SetRotation);
    // `x` and `y` have no setter; writing goes through `position`.
    type.Property("x", [](const SceneObject& object) { return object.Position().x; });
    type.Property("y", [](const SceneObject& object) { return object.Position().y; });
    type.Operation("SetActive", &SceneObject::SetActive);
    type.Operation("Destroy", &SceneObject::Destroy);
}

void SceneObject::Destroy() {
    if (std::exchange(isDestroyed, true)) return;
    Use<Scene>().ScheduleRemoval(*this, Time::Now());
    RefreshActive();
}

void SceneObject::DestroyAfter(float gameSeconds) {
    if (gameSeconds <= 0) return Destroy();
    // Until then the object stays active, and its children and components run on.
    Use<Scene>().ScheduleRemoval(*this, Time::Now() + gameSeconds);
}

void SceneObject::SetActive(bool active) {
    isActiveSelf = active;
    RefreshActive();
}

Ref<SceneObject> SceneObject::Root() {
    return parent ? parent->Root() : Ref<SceneObject>(this);
}

void SceneObject::SetParent(SceneObject* newParent) {
    // The walk begins at the new parent itself, so an object cannot become its own parent either.
    // Null makes it a root.
    for (const SceneObject* ancestor = newParent; ancestor; ancestor = ancestor->parent) {
        if (ancestor == this) throw std::logic_error("an object cannot be put inside itself");
    }
    Use<Scene>().Reparent(*this, newParent);
    // `world` still holds the old place, which the object keeps: at x = 10 under an unscaled,
    // unrotated parent at x = 4, its local x becomes 6.
    local = parent ? Within(parent->world, world) : world;
    RefreshWorld();
    RefreshActive();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    return FindAmong(children, path);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->world.Undo(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(parent ? Within(parent->world, {.rotation = degrees}).rotation : degrees);
}

void SceneObject::SetLocal(const Transform& transform) {
    // Setting the same place again sends no `OnMoved`.
    if (local == transform) return;
    local = transform;
    RefreshWorld();
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = Scene::Attach(*this, type);
    // On an active object, `OnCreate` and `OnEnable` run before this returns.
    component.Refresh();
    return component;
}

void SceneObject::RefreshWorld() {
    world = parent ? Combine(parent->world, local) : local;
    // The children still have their old `world` at this point. `OnMoved` must not add or remove
    // components, since the loop walks the live list.
    for (const auto& component : components) component->OnMoved();
    for (SceneObject* child : children) child->RefreshWorld();
}

void SceneObject::RefreshActive() {
    const bool wasActive = isActive;
    // The whole tree changes before any callback runs, so that each sees the others as they will be.
    MarkActive();
    if (isActive != wasActive) TellActive();
}

void SceneObject::MarkActive() {
    const bool active = isActiveSelf && !isDestroyed && (!parent || parent->isActive);
    // Children depend on this flag alone, so an unchanged one ends the descent.
    if (std::exchange(isActive, active) == active) return;
    for (SceneObject* child : children) child->MarkActive();
}

void SceneObject::TellActive() {
    // By index, because a callback may add components and children, or take a child away.
    for (std::size_t index = 0; index < components.size(); ++index) components[index]->Refresh();
    for (std::size_t index = 0; index < children.size();) {
        SceneObject* child = children[index];
        child->TellActive();
        // If a callback took away the second of three children, the third now stands at index 1,
        // so the index must not move on.
        if (index < children.size() && children[index] == child) ++index;
    }
}

}  // namespace tarvock
