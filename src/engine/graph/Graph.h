#pragma once

#include "engine/graph/Node.h"

namespace tarvock {

/// A graph as its file describes it, checked and with every name resolved. docs/graphs.md describes the file.
struct Graph {
    static constexpr int kNoNode = -1;
    /// The first state stands for the graph itself: it is always active, beside the present one.
    static constexpr int kWholeGraph = 0;

    /// The events of the engine. The graph's named events and buttons are numbered on from `Count`.
    enum class Event {
        Start,
        Enable,
        Enter,
        Exit,
        Finish,
        Frame,
        LateFrame,
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        Count
    };

    struct NodePlan {
        std::function<std::unique_ptr<Object>()> create;
        /// Null for the runtime's helpers, which data cannot name.
        const TypeInfo* type = nullptr;
        std::vector<Setter> setters;
        int state = kWholeGraph;
        int next = kNoNode;
    };

    struct Handler {
        int event;
        int firstNode;
    };

    struct Way {
        int event;
        /// The node that must say yes, if any.
        int condition;
        int target;
    };

    struct State {
        std::string name;
        std::vector<Handler> handlers;
        std::vector<Way> ways;
    };

    struct NamedEvent {
        std::string name;
        /// The name is the path of a button, whose click is the event.
        bool isButton;

        bool operator==(const NamedEvent&) const = default;
    };

    static Asset<Graph> Load(const std::string& path);

    /// The resource it was loaded from.
    std::string path;
    std::vector<NodePlan> nodes;
    std::vector<State> states;
    std::vector<NamedEvent> namedEvents;
    int firstState = kWholeGraph;
};

/// The runtime's holder of a value: a variable, or a condition's source. The first node of every graph is `$other`.
struct ValueNode final : Node {
    static constexpr int kOther = 0;

    Value value;
    Source source;
};

inline Node* NodeAt(Instance instance, int index) {
    return index == Graph::kNoNode ? nullptr : static_cast<Node*>(instance[index]);
}

inline ValueNode& ValueNodeAt(Instance instance, int index) {
    return static_cast<ValueNode&>(*instance[index]);
}

}  // namespace tarvock
