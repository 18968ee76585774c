#pragma once

#include "engine/graph/Graph.h"

namespace tarvock {

/// Reads a graph's file. GraphBuilder.cpp has its states and chains, GraphValues.cpp its values and statements.
class GraphBuilder final : public Scope {
public:
    explicit GraphBuilder(const DataNode& file);

    Graph TakeGraph() { return std::move(graph); }

    /// Returns the chain's first node.
    int ReadChain(std::span<const DataNode> steps);
    Maker<Source> ReadValue(const DataNode& data, const ValueKind& wanted);

private:
    /// A value, and an example of its kind.
    struct Expression {
        Maker<Source> make;
        ValueKind kind;
    };

    using Target = std::function<Object*()>;

    void ReadState(const DataNode& data, int index);
    Graph::Way ReadWay(const DataNode& data);
    int StateNamed(const DataNode& name) const;
    int EventNamed(const DataNode& key);
    int NamedEvent(const Graph::NamedEvent& event);

    int AddNode(std::function<std::unique_ptr<Object>()> create, const TypeInfo* type = nullptr);
    int AddValueNode(const Value& value, const Maker<Source>& source = {});
    /// "Name", or {Name: ports}.
    int ReadNode(const DataNode& data);
    /// A step that is not a described node: If, Set or Call.
    std::optional<int> ReadStatement(const DataNode& data);

    Expression ReadExpression(const DataNode& data);
    Expression ReadName(const DataNode& name);
    static Expression OutputOf(int node, const FieldInfo& output);
    Expression ReadQuery(const DataNode& data);
    Expression ReadGet(const DataNode& data);
    Expression ReadCall(const DataNode& data);
    Expression ReadLogic(const DataNode& data);
    Expression ReadComparison(const DataNode& data);
    Maker<Source> ReadSet(const DataNode& data);
    Maker<Source> ReadIf(const DataNode& data);
    Maker<Target> ReadTarget(const DataNode& of, const TypeInfo& type);

    Graph graph;
    std::map<std::string, std::pair<int, ValueKind>> variables;
    int state = Graph::kWholeGraph;
};

}  // namespace tarvock
