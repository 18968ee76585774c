#pragma once

#include "engine/data/Read.h"

namespace tarvock {

/// "Type.Member" taken apart.
struct MemberName {
    const TypeInfo* type;
    std::string member;

    static MemberName Read(const DataNode& node);
};

/// An operation with its arguments, written "Component.Operation [argument...]". A last argument that is a text takes
/// the rest of the line. `SceneObject` stands for the object itself.
class Call {
public:
    static Call Read(const DataNode& node);

    const TypeInfo& TargetType() const { return *type; }
    Value Invoke(Object& target) const { return operation->call(target, arguments); }
    /// Calls it on the object's own component, or else on its nearest ancestor's. Throws if there is none.
    Value InvokeFrom(SceneObject& object) const { return Invoke(type->Nearest(object)); }

private:
    const TypeInfo* type = nullptr;
    const OperationInfo* operation = nullptr;
    std::vector<Value> arguments;
};

/// What happens when a component raises an event: the listeners added in code, then the bindings. So a screen has
/// stored a choice by the time the same click moves the flow on.
/// A binding is "[path] Component.Operation [argument...]"; without a path the nearest such component is meant.
class EventList {
public:
    void Invoke() const;

    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    /// Leaves the bindings in place.
    void RemoveAllListeners() { listeners.clear(); }
    /// A binding made in code. It lapses when its target is gone.
    void Bind(Ref<Object> target, std::function<void(Object&)> action);

private:
    struct Binding {
        Ref<Object> target;
        std::function<void(Object&)> action;
    };

    std::vector<Binding> bindings;
    std::vector<std::function<void()>> listeners;
};

template <>
struct Linker<EventList> {
    static Maker<EventList> Prepare(const DataNode& node, Scope& scope);
};

}  // namespace tarvock
