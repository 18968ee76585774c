/*
 * Runs chains of graph nodes and builds sources and flows from graph data. Firing a flow runs its
 * nodes in order; an action then fires its own output, while a task stays awake until it is put to
 * sleep.
 */
#include "engine/graph/Node.h"

#include "engine/data/Type.h"
#include "engine/graph/GraphBuilder.h"
#include "engine/graph/GraphOwner.h"

namespace tarvock {

void Flow::Fire() const {
    for (Node* node = first; node; node = node->next) node->Run();
}

SceneObject& Node::Owner() const {
    return graphOwner->Owner();
}

void Node::SetAwake(bool awake) {
    // Counts only a real change, so a repeated call does not upset the owner's tally of awake
    // nodes.
    if (isAwake != awake) graphOwner->awakeNodes += awake ? 1 : -1;
    isAwake = awake;
}

void FlowNode::Describe(Type<FlowNode>& type) {
    type.Field("Out", &FlowNode::out);
}

void ActionNode::Run() {
    Act();
    out.Fire();
}

void Task::Run() {
    // Woken first, so that an `OnEnter` that calls `EndAction` at once leaves the task asleep.
    SetAwake(true);
    OnEnter();
}

Maker<Source> PrepareSource(const DataNode& data, const ValueKind& wanted, Scope& scope) {
    return dynamic_cast<GraphBuilder&>(scope).ReadValue(data, wanted);
}

bool IsComputed(const DataNode& data, const ValueKind& wanted) {
    return data.IsMap() || (data.IsText() && data.Text().starts_with('$')) ||
           std::holds_alternative<Ref<SceneObject>>(wanted.example);
}

Maker<Flow> Linker<Flow>::Prepare(const DataNode& data, Scope& scope) {
    const int first = dynamic_cast<GraphBuilder&>(scope).ReadChain(data.OneOrMany());
    return [first](Instance instance) { return Flow(NodeAt(instance, first)); };
}

}  // namespace tarvock
