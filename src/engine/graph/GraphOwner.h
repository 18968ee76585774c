#pragma once

#include "engine/graph/Graph.h"

namespace tarvock {

/// Runs its own instance of a graph. The graph starts just before its first event after each switching on, when the
/// rest of the object is ready, and begins in its first state every time; its variables keep their values.
class GraphOwner : public Component {
public:
    static void Describe(Type<GraphOwner>& type);

    /// Replaces the graph with a new instance of this one. Not for use from within the running graph.
    void SetGraph(const Asset<Graph>& newGraph);
    const Asset<Graph>& GetGraph() const { return graph; }

    /// An event that arrives while the graph is busy, as when a task is being entered, is delivered right after.
    void SendEvent(std::string_view eventName);

    /// Empty for a graph without states.
    std::string_view StateName() const;
    /// The class name of the present state's first task; empty if it has none.
    std::string_view TaskName() const;

private:
    friend class Node;

    void OnCreate() override;
    void OnDisable() override;
    void OnLogic() override;
    void OnLateFrame() override { Raise(Graph::Event::LateFrame); }
    void OnTriggerEnter(Collider& other) override { RaiseWith(Graph::Event::TriggerEnter, other); }
    void OnTriggerStay(Collider& other) override { RaiseWith(Graph::Event::TriggerStay, other); }
    void OnTriggerExit(Collider& other) override { RaiseWith(Graph::Event::TriggerExit, other); }
    void OnCollisionEnter(Collider& other) override { RaiseWith(Graph::Event::CollisionEnter, other); }

    void Build();
    void RaiseWith(Graph::Event event, const Collider& other);
    void Raise(Graph::Event event) { Raise(static_cast<int>(event)); }
    void Raise(int event);
    void Start();
    void ListenToButtons();
    void Deliver(int event);
    void UpdateAwakeNodes();
    void RunHandlers(int inState, int event);
    bool FollowWay(int fromState, int event);
    void Enter(int newState);
    bool HasFinished() const;

    Asset<Graph> graph;
    std::vector<std::unique_ptr<Object>> ownedNodes;
    std::vector<Object*> nodes;
    std::vector<int> queuedEvents;
    int state = Graph::kWholeGraph;
    int awakeNodes = 0;
    bool isBusy = false;
    bool isGoing = false;
    bool hasEverStarted = false;
};

/// The graph that reacts to an object's events. An object may have one of these and one `StateGraphOwner`.
class FlowGraphOwner final : public GraphOwner {};

/// The graph that holds an object's states.
class StateGraphOwner final : public GraphOwner {};

/// Sends an event to each of the object's graphs.
void SendGraphEvent(const SceneObject& object, std::string_view eventName);

}  // namespace tarvock
