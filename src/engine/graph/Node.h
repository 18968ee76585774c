#pragma once

#include "engine/data/Read.h"

namespace tarvock {

class GraphOwner;
class Node;

/// Computes a value each time it is asked.
using Source = std::function<Value()>;

/// A flow output: the chain of nodes that hangs on it.
class Flow {
public:
    explicit Flow(Node* first = nullptr) : first(first) {}

    void Fire() const;

private:
    Node* first;
};

/// A value input: a constant, or something that is computed when the node reads it.
template <class T>
class Input {
public:
    Input(T constant = {}) : value(std::move(constant)) {}

    const T& Get() const {
        if (source) value = FromValue<T>(source());
        return value;
    }
    bool IsComputed() const { return source != nullptr; }

private:
    friend struct Linker<Input>;

    mutable T value;
    Source source;
};

/// A step of a graph, or a query that other nodes read. Every graph owner has its own instance of each.
///
/// Ports are described fields: `Input`s, `Flow`s, plain constants, and read-only properties as value outputs. The rest
/// of a chain hangs on the node's "Out" port if it has one, and otherwise simply runs after the node.
class Node : public Object {
public:
    /// The "In" port.
    virtual void Run() {}
    /// Whenever the graph starts, which it does again each time its owner is switched on.
    virtual void OnGraphStarted() {}

    GraphOwner& GetGraphOwner() const { return *graphOwner; }
    /// The object that the graph runs on.
    SceneObject& Owner() const;

protected:
    /// Every frame while it is awake. A state has finished when none of its nodes is; leaving it sends all to sleep.
    virtual void OnUpdate() {}
    void SetAwake(bool awake);
    bool IsAwake() const { return isAwake; }

private:
    friend class Flow;
    friend class GraphOwner;

    GraphOwner* graphOwner = nullptr;
    Node* next = nullptr;
    int state = 0;
    bool isAwake = false;
};

/// A node with an "Out" port, which it fires itself.
class FlowNode : public Node {
public:
    static void Describe(Type<FlowNode>& type);

protected:
    Flow out;
};

/// A node that acts and then always fires "Out".
class ActionNode : public FlowNode {
private:
    virtual void Act() = 0;
    void Run() final;
};

/// The work of a state. It goes on until it calls `EndAction` or a transition leaves the state.
class Task : public Node {
protected:
    virtual void OnEnter() {}
    void EndAction() { SetAwake(false); }

private:
    void Run() final;
};

/// How ports are read from a graph's data; these fail anywhere else.
Maker<Source> PrepareSource(const DataNode& data, const ValueKind& wanted, Scope& scope);
bool IsComputed(const DataNode& data, const ValueKind& wanted);

template <>
struct Linker<Flow> {
    static Maker<Flow> Prepare(const DataNode& data, Scope& scope);
};

template <class T>
struct Linker<Input<T>> {
    static Maker<Input<T>> Prepare(const DataNode& data, Scope& scope) {
        if constexpr (!kIsRef<T>) {
            if (!IsComputed(data, KindOf<T>())) return [value = data.As<T>()](Instance) { return Input<T>(value); };
        }
        return [makeSource = PrepareSource(data, KindOf<T>(), scope)](Instance instance) {
            Input<T> input;
            input.source = makeSource(instance);
            return input;
        };
    }
};

}  // namespace tarvock
