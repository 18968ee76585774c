/*
 * Turns the values and statements of a graph's data into closures, in three stages. Reading checks
 * the data and gives a Maker. Building an instance calls the Maker with that instance's nodes,
 * which fixes node pointers and named objects, and gives a Source. Running the graph calls the
 * Source, which works out the value at that moment. ReadValue takes literals itself and passes
 * computed values to ReadExpression; ReadStatement wraps an If, a Set or a Call in a node, so that
 * it can stand in a chain.
 */
#include "engine/data/EventList.h"
#include "engine/data/Type.h"
#include "engine/graph/GraphBuilder.h"
#include "engine/scene/Scene.h"

namespace tarvock {
namespace {

constexpr std::size_t kMostArguments = 4;

/// Runs an If, a Set or a Call.
struct StatementNode final : Node {
    void Run() override { statement(); }

    Source statement;
};

SceneObject& OwnerOf(Instance instance) {
    // Any node would do, but $other is in every graph. Build sets graphOwner on all nodes before
    // it runs a setter, so this works while an instance is still being built.
    return NodeAt(instance, ValueNode::kOther)->Owner();
}

Maker<Source> Constant(const Value& value) {
    return [=](Instance) { return [=] { return value; }; };
}

/// The object at a path below the graph's own, below the nearest ancestor that has one, or anywhere in the scene.
Maker<Source> ObjectAt(const DataNode& path) {
    // The search runs once for each instance, while it is built, so the object must exist by then;
    // later reads return the same reference. For Lock, seen from Room/Lamp, it looks below Lamp,
    // then below Room, then in the whole scene.
    return [=](Instance instance) {
        Ref<SceneObject> found = path.Text() == ".." ? OwnerOf(instance).Parent() : nullptr;
        for (SceneObject* around = &OwnerOf(instance); around && !found; around = around->Parent()) {
            found = around->Find(path.Text());
        }
        if (!found) found = Use<Scene>().Find(path.Text());
        if (!found) path.Fail("found no object \"{}\"", path.Text());
        return [=] { return Value(found); };
    };
}

std::vector<Source> MakeAll(const std::vector<Maker<Source>>& makers, Instance instance) {
    std::vector<Source> sources;
    sources.reserve(makers.size());
    for (const auto& make : makers) sources.push_back(make(instance));
    return sources;
}

bool IsTrue(const Source& source) {
    return std::get<bool>(source());
}

}  // namespace

Maker<Source> GraphBuilder::ReadValue(const DataNode& data, const ValueKind& wanted) {
    // A literal is read here and now, so a bad one fails on loading and not in the running graph.
    if (!IsComputed(data, wanted)) return Constant(wanted.read(data));
    const Expression expression = ReadExpression(data);
    if (!IsConvertible(expression.kind.example, wanted.example)) {
        data.Fail("\"{}\" is not the kind of value that is needed here",
                  data.IsMap() ? data.Entries().front().key.Text() : data.Text());
    }
    // Only convertibility was checked: the source still gives the expression's own kind, which is
    // why ReadComparison calls FromValue.
    return expression.make;
}

GraphBuilder::Expression GraphBuilder::ReadExpression(const DataNode& data) {
    if (!data.IsMap()) return ReadName(data);
    if (data["Get"]) return ReadGet(data);
    if (data["Call"]) return ReadCall(data);
    if (data["Not"] || data["All"] || data["Any"]) return ReadLogic(data);
    if (data["Less"] || data["Equal"]) return ReadComparison(data);
    return ReadQuery(data);
}

GraphBuilder::Expression GraphBuilder::ReadName(const DataNode& name) {
    const ValueKind object = KindOf<Ref<SceneObject>>();
    if (name.Text() == kNone) return {Constant(object.example), object};
    if (!name.Text().starts_with('$')) return {ObjectAt(name), object};
    if (name.Text() == "$self") {
        return {[](Instance instance) { return [self = Ref(&OwnerOf(instance))] { return Value(self); }; }, object};
    }
    // Variables come before outputs, so a variable hides an output of the same name. $other is
    // found here too.
    if (const auto variable = variables.find(name.Text()); variable != variables.end()) {
        const int index = variable->second.first;
        // Holds a reference into the node, so each read gives the variable's present value. Nodes
        // are owned by pointer and do not move.
        return {[=](Instance instance) { return [&held = ValueNodeAt(instance, index)] { return held.value; }; },
                variable->second.second};
    }
    // Goes backwards, so of two nodes with an output Hit the one added last is meant. An output is
    // a field without prepare; the runtime's helpers have no type and are passed over.
    for (int node = static_cast<int>(graph.nodes.size()) - 1; node >= 0; --node) {
        const FieldInfo* output =
            graph.nodes[node].type ? graph.nodes[node].type->FindField(name.Text().substr(1)) : nullptr;
        if (output && !output->prepare) return OutputOf(node, *output);
    }
    name.Fail("\"{}\" is no variable, and no output of an earlier node", name.Text());
}

GraphBuilder::Expression GraphBuilder::OutputOf(int node, const FieldInfo& output) {
    return {
        [node, &output](Instance instance) { return [&output, from = instance[node]] { return output.get(from); }; },
        output.kind};
}

GraphBuilder::Expression GraphBuilder::ReadQuery(const DataNode& data) {
    // The node enters the plan like any other, but no handler or chain leads to it; it is reached
    // through its output.
    const int node = ReadNode(data);
    const auto& fields = graph.nodes[node].type->fields;
    const auto output = std::ranges::find_if(fields, [](const FieldInfo& field) { return !field.prepare; });
    if (output == fields.end()) data.Fail("\"{}\" gives no value", graph.nodes[node].type->name);
    return OutputOf(node, *output);
}

Maker<GraphBuilder::Target> GraphBuilder::ReadTarget(const DataNode& of, const TypeInfo& type) {
    // With "Of" the object is worked out on each use and may be none, which gives a null target.
    // Without it the nearest target is looked up once, while the instance is built.
    if (of) {
        return [&type, make = ReadValue(of, KindOf<Ref<SceneObject>>())](Instance instance) {
            return [&type, source = make(instance)] {
                const auto object = std::get<Ref<SceneObject>>(source());
                return object ? type.On(*object) : nullptr;
            };
        };
    }
    return [&type](Instance instance) {
        const Ref<Object> target = &type.Nearest(OwnerOf(instance));
        return [target] { return target.Get(); };
    };
}

GraphBuilder::Expression GraphBuilder::ReadGet(const DataNode& data) {
    data.AllowKeys({"Get", "Of"});
    const auto name = data["Get"].As<MemberName>();
    const FieldInfo& field = name.type->Field(name.member, data["Get"]);
    if (!field.get) data.Fail("\"{}\" cannot be read by a graph", name.member);
    const auto make = [&field, makeTarget = ReadTarget(data["Of"], *name.type)](Instance instance) {
        return [&field, findTarget = makeTarget(instance)] {
            Object* target = findTarget();
            // Without a target the read still gives a value, the example of the field's kind.
            return target ? field.get(target) : field.kind.example;
        };
    };
    return {make, field.kind};
}

GraphBuilder::Expression GraphBuilder::ReadCall(const DataNode& data) {
    data.AllowKeys({"Call", "Of", "With"});
    const auto name = data["Call"].As<MemberName>();
    const OperationInfo& operation = name.type->Operation(name.member, data["Call"]);
    const std::vector<DataNode> given = data["With"].OneOrMany();
    if (given.size() != operation.parameters.size() || given.size() > kMostArguments) {
        data.Fail("\"{}\" takes {} arguments, not {}", name.member, operation.parameters.size(), given.size());
    }
    std::vector<Maker<Source>> makers;
    makers.reserve(given.size());
    // The size is the number of arguments read so far, so the third is read as parameters[2].
    for (const DataNode& argument : given) makers.push_back(ReadValue(argument, operation.parameters[makers.size()]));

    const auto make = [&operation, makers, makeTarget = ReadTarget(data["Of"], *name.type)](Instance instance) {
        return [&operation, sources = MakeAll(makers, instance), findTarget = makeTarget(instance)] {
            Object* target = findTarget();
            // The arguments are not computed in this case, so calls among them do not run either.
            if (!target) return operation.result.example;
            std::array<Value, kMostArguments> arguments;
            std::ranges::transform(sources, arguments.begin(), [](const Source& source) { return source(); });
            return operation.call(*target, arguments);
        };
    };
    return {make, operation.result};
}

GraphBuilder::Expression GraphBuilder::ReadLogic(const DataNode& data) {
    const auto& [word, operands] = data.Entries().front();
    data.AllowKeys({word.Text()});
    std::vector<Maker<Source>> makers;
    for (const DataNode& operand : operands.OneOrMany()) makers.push_back(ReadValue(operand, KindOf<bool>()));

    const auto make = [makers, isAll = word.Text() == "All", isAny = word.Text() == "Any"](Instance instance) {
        return [=, sources = MakeAll(makers, instance)] {
            // "Not" shares the branch of "Any": isAny is false for it, so it holds when no operand
            // is true. Given false and true, any_of finds a true one, and true == false makes the
            // result false. Operands after the deciding one are not computed.
            return Value(isAll ? std::ranges::all_of(sources, IsTrue) : std::ranges::any_of(sources, IsTrue) == isAny);
        };
    };
    return {make, KindOf<bool>()};
}

GraphBuilder::Expression GraphBuilder::ReadComparison(const DataNode& data) {
    const auto& [word, operands] = data.Entries().front();
    data.AllowKeys({word.Text()});
    if (operands.Items().size() != 2) operands.Fail("\"{}\" compares two values", word.Text());
    const bool isLess = word.Text() == "Less";
    const DataNode& first = operands.Items()[0];
    // The first operand of "Equal" sets the kind for the second: with a float $count, the 3 in
    // [$count, 3] is read as a float. The first is itself read as an expression, so a plain word
    // there names an object.
    const Expression left =
        isLess ? Expression{ReadValue(first, KindOf<float>()), KindOf<float>()} : ReadExpression(first);
    const bool areNumbers = IsConvertible(left.kind.example, 0.0f);

    const auto make = [=, makeRight = ReadValue(operands.Items()[1], left.kind)](Instance instance) {
        return [isLess, areNumbers, a = left.make(instance), b = makeRight(instance)] {
            if (!areNumbers) return Value(a() == b());
            // Numbers meet as floats, since two variants that hold different types are never
            // equal. Less over 2 and 5 gives -3, which is below 0 and so true; equality is exact,
            // with no tolerance.
            const float difference = FromValue<float>(a()) - FromValue<float>(b());
            return Value(isLess ? difference < 0 : difference == 0);
        };
    };
    return {make, KindOf<bool>()};
}

Maker<Source> GraphBuilder::ReadSet(const DataNode& data) {
    data.AllowKeys({"Set", "Of", "To"});
    if (const auto variable = variables.find(data["Set"].Text()); variable != variables.end()) {
        const auto& [index, kind] = variable->second;
        return [index = index, make = ReadValue(data.Required("To"), kind)](Instance instance) {
            return [&held = ValueNodeAt(instance, index), source = make(instance)] { return held.value = source(); };
        };
    }
    const auto name = data["Set"].As<MemberName>();
    const FieldInfo& field = name.type->Field(name.member, data["Set"]);
    if (!field.set) data.Fail("\"{}\" cannot be set by a graph", name.member);
    return [&field, makeTarget = ReadTarget(data["Of"], *name.type),
            make = ReadValue(data.Required("To"), field.kind)](Instance instance) {
        return [&field, findTarget = makeTarget(instance), source = make(instance)] {
            // The value is computed only if there is a target to take it.
            if (Object* target = findTarget()) field.set(target, source());
            return Value();
        };
    };
}

Maker<Source> GraphBuilder::ReadIf(const DataNode& data) {
    data.AllowKeys({"If", "Then", "Else"});
    const Maker<Source> make = ReadValue(data["If"], KindOf<bool>());
    // Both branches are read now and become nodes of the same state as the If; only the index of
    // their first node is kept. An empty branch gives kNoNode and so a null node.
    const int whenTrue = ReadChain(data["Then"].OneOrMany());
    const int whenFalse = ReadChain(data["Else"].OneOrMany());
    return [=](Instance instance) {
        return [condition = make(instance), yes = NodeAt(instance, whenTrue), no = NodeAt(instance, whenFalse)] {
            Flow(IsTrue(condition) ? yes : no).Fire();
            return Value();
        };
    };
}

std::optional<int> GraphBuilder::ReadStatement(const DataNode& data) {
    if (!data.IsMap() || !(data["If"] || data["Set"] || data["Call"])) return std::nullopt;
    const Maker<Source> make = data["If"] ? ReadIf(data) : data["Set"] ? ReadSet(data) : ReadCall(data).make;
    // Added after the nodes inside the statement, so its index is higher than theirs. As it has no
    // type, ReadChain puts the following step in next and not in an "Out" port.
    const int index = AddNode([] { return std::make_unique<StatementNode>(); });
    graph.nodes[index].setters.emplace_back(
        [=](void*, Instance instance) { static_cast<StatementNode*>(instance[index])->statement = make(instance); });
    return index;
}

}  // namespace tarvock
