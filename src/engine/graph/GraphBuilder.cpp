/*
 * Turns a graph's data into a flat list of node plans and a list of states that point into it by
 * index. The constructor adds $other and the variables, then enters the names of the states, and
 * then reads each state's events and ways, whose chains become nodes through ReadChain. AddNode
 * files each plan under the state being read, which ReadState sets beforehand. Plans refer to one
 * another by index because the list grows during reading; the instance built later gives the
 * pointers.
 */
#include "engine/graph/GraphBuilder.h"

#include "engine/base/Strings.h"
#include "engine/data/Inheritance.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

// A name's position is the number of its Graph::Event, so both lists must keep the same order:
// "frame" is at 5, as is Event::Frame.
constexpr std::array<std::string_view, static_cast<int>(Graph::Event::Count)> kEngineEvents{
    "start",      "enable",        "enter",        "exit",         "finish",         "frame",
    "late frame", "trigger enter", "trigger stay", "trigger exit", "collision enter"};

constexpr std::string_view kNamedEventPrefix = "on ";

/// A variable is of the kind that its first value looks like.
ValueKind KindOfVariable(const DataNode& value) {
    if (value.IsList()) return KindOf<Vec2>();
    if (value.Text() == kNone) return KindOf<Ref<SceneObject>>();
    if (value.Text() == "true" || value.Text() == "false") return KindOf<bool>();
    return ParseNumber<float>(value.Text()) ? KindOf<float>() : KindOf<std::string>();
}

}  // namespace

Asset<Graph> Graph::Load(const std::string& path) {
    auto graph = std::make_shared<Graph>(GraphBuilder(Inherit(Use<Resources>().Yaml(path))).TakeGraph());
    graph->path = path;
    return graph;
}

GraphBuilder::GraphBuilder(const DataNode& file) {
    // This must be the first node added, since ValueNode::kOther is index 0.
    variables["$other"] = {AddValueNode(Ref<SceneObject>()), KindOf<Ref<SceneObject>>()};
    for (const auto& [name, value] : file["variables"].Entries()) {
        const ValueKind kind = KindOfVariable(value);
        const bool isObject = std::holds_alternative<Ref<SceneObject>>(kind.example);
        variables["$" + name.Text()] = {AddValueNode(isObject ? kind.example : kind.read(value)), kind};
    }

    graph.states.emplace_back();
    // All names are entered before any state is read, so a way may lead to a state further down
    // the file.
    for (const auto& [name, data] : file["states"].Entries()) graph.states.push_back({name.Text()});
    if (graph.states.size() > 1) graph.firstState = 1;

    ReadState(file.Without("variables").Without("states"), Graph::kWholeGraph);
    for (const auto& [name, data] : file["states"].Entries()) ReadState(data, StateNamed(name));
}

void GraphBuilder::ReadState(const DataNode& data, int index) {
    state = index;
    for (const auto& [key, value] : data.Entries()) {
        if (key.Text() == "go") {
            for (const DataNode& way : value.OneOrMany()) graph.states[index].ways.push_back(ReadWay(way));
        } else {
            graph.states[index].handlers.push_back({EventNamed(key), ReadChain(value.OneOrMany())});
        }
    }
}

Graph::Way GraphBuilder::ReadWay(const DataNode& data) {
    data.AllowKeys({"on", "button", "if", "to"});
    // Without "on" or "button" the way is tried on each frame, so a lone condition is polled.
    Graph::Way way{static_cast<int>(Graph::Event::Frame), Graph::kNoNode, StateNamed(data.Required("to"))};
    if (const DataNode on = data["on"]) {
        // Only "finish" is an engine event here; other words, even "frame", become named events.
        way.event = on.Text() == "finish" ? static_cast<int>(Graph::Event::Finish) : NamedEvent({on.Text(), false});
    } else if (const DataNode button = data["button"]) {
        way.event = NamedEvent({button.Text(), true});
    }
    if (data["if"]) way.condition = AddValueNode({}, ReadValue(data["if"], KindOf<bool>()));
    return way;
}

int GraphBuilder::StateNamed(const DataNode& name) const {
    const auto found = std::ranges::find(graph.states, name.Text(), &Graph::State::name);
    if (found == graph.states.end()) name.Fail("unknown state \"{}\"", name.Text());
    return static_cast<int>(found - graph.states.begin());
}

int GraphBuilder::EventNamed(const DataNode& key) {
    if (key.Text().starts_with(kNamedEventPrefix))
        return NamedEvent({key.Text().substr(kNamedEventPrefix.size()), false});
    const auto found = std::ranges::find(kEngineEvents, key.Text());
    if (found == kEngineEvents.end()) key.Fail("unknown event \"{}\"", key.Text());
    return static_cast<int>(found - kEngineEvents.begin());
}

// Returns the event's number, adding the event if it is new. Engine events take 0 to 10, so the
// first named event is 11 and the second 12. An event and a button of the same name stay apart,
// since isButton is compared too.
int GraphBuilder::NamedEvent(const Graph::NamedEvent& event) {
    auto& events = graph.namedEvents;
    const auto index = std::ranges::find(events, event) - events.begin();
    if (index == std::ssize(events)) events.push_back(event);
    return static_cast<int>(Graph::Event::Count) + static_cast<int>(index);
}

int GraphBuilder::ReadChain(std::span<const DataNode> steps) {
    if (steps.empty()) return Graph::kNoNode;
    const DataNode& step = steps.front();
    const std::optional<int> statement = ReadStatement(step);
    const int first = statement ? *statement : ReadNode(step);
    if (steps.size() == 1) return first;

    // A node with an "Out" port takes the rest of the chain as that port's value; other nodes,
    // statements among them, get it as their next node.
    if (const FieldInfo* out = graph.nodes[first].type ? graph.nodes[first].type->FindField("Out") : nullptr) {
        // Kept in a local first: reading the rest adds nodes, which may move graph.nodes and the
        // setters in it.
        Setter hangOnOut = out->prepare(step.WithItems({steps.begin() + 1, steps.end()}), *this);
        graph.nodes[first].setters.push_back(std::move(hangOnOut));
    } else {
        const int next = ReadChain(steps.subspan(1));
        graph.nodes[first].next = next;
    }
    return first;
}

int GraphBuilder::AddNode(std::function<std::unique_ptr<Object>()> create, const TypeInfo* type) {
    graph.nodes.push_back({.create = std::move(create), .type = type, .state = state});
    return static_cast<int>(graph.nodes.size()) - 1;
}

int GraphBuilder::AddValueNode(const Value& value, const Maker<Source>& source) {
    const int index = AddNode([] { return std::make_unique<ValueNode>(); });
    graph.nodes[index].setters.emplace_back([=](void*, Instance instance) {
        ValueNodeAt(instance, index).value = value;
        if (source) ValueNodeAt(instance, index).source = source(instance);
    });
    return index;
}

int GraphBuilder::ReadNode(const DataNode& data) {
    if (data.IsMap() && data.Entries().size() != 1) data.Fail("expected one node with its ports");
    const TypeInfo& type = Types::Named<Node>(data.IsMap() ? data.Entries().front().key : data, "node");
    DataNode ports = data.IsMap() ? data.Entries().front().value : DataNode();
    if (ports && !ports.IsMap()) {
        // A lone value is for the first port.
        const auto first =
            std::ranges::find_if(type.fields, [](const FieldInfo& f) { return f.prepare && f.name != "Out"; });
        if (first == type.fields.end()) ports.Fail("{} takes no value", type.name);
        // The value is wrapped in a map under that port's name, so Prepare sees the same form in
        // both cases.
        ports = DataNode().With(first->name, ports);
    }
    // The node takes its index before its ports are read, so nodes made for the ports get higher
    // ones.
    const int index = AddNode(type.create, &type);
    std::vector<Setter> setters = type.Prepare(ports, *this);
    graph.nodes[index].setters = std::move(setters);
    return index;
}

}  // namespace tarvock
