/*
 * Builds nodes from a graph's plans and runs them in answer to events. Frame and collision
 * callbacks, button clicks and sent events go to Raise, which queues a number and, unless an outer
 * Raise is already at work, delivers the queue in order. Deliver runs the handlers of the whole
 * graph and of the present state, then looks for a way to another state. OnDisable clears isGoing,
 * after which no further handler or way is taken, and the next event starts the graph again.
 */
#include "engine/graph/GraphOwner.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"

namespace tarvock {
namespace {

/// More steps than this in answer to one event can only be a loop in the graph.
constexpr int kMostSteps = 100;

constexpr int Id(Graph::Event event) {
    return static_cast<int>(event);
}

/// Marks a graph as busy for as long as it lives, also if a node throws.
class Busy {
public:
    explicit Busy(bool& flag) : flag(flag) { flag = true; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy() { flag = false; }

private:
    bool& flag;
};

}  // namespace

void GraphOwner::Describe(Type<GraphOwner>& type) {
    type.Field("graph", &GraphOwner::graph);
    type.Property("state", &GraphOwner::StateName);
    type.Operation("SendEvent", &GraphOwner::SendEvent);
}

void GraphOwner::SetGraph(const Asset<Graph>& newGraph) {
    // The old nodes must be put to sleep while they still exist, so this comes before the lists
    // are cleared.
    OnDisable();
    hasEverStarted = false;
    nodes.clear();
    ownedNodes.clear();
    graph = newGraph;
    Build();
}

void GraphOwner::SendEvent(std::string_view eventName) {
    if (!graph) return;
    const auto& events = graph->namedEvents;
    const auto found = std::ranges::find(events, eventName, &Graph::NamedEvent::name);
    if (found != events.end()) Raise(Id(Graph::Event::Count) + static_cast<int>(found - events.begin()));
}

std::string_view GraphOwner::StateName() const {
    return graph ? graph->states[state].name : std::string_view();
}

std::string_view GraphOwner::TaskName() const {
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const auto* task = dynamic_cast<const Task*>(nodes[index]);
        if (task && task->state == state) return graph->nodes[index].type->name;
    }
    return {};
}

void GraphOwner::OnCreate() {
    if (nodes.empty()) Build();
}

void GraphOwner::OnDisable() {
    // No exit handlers run here; the state is simply left, and Start sets it anew.
    isGoing = false;
    queuedEvents.clear();
    for (Object* node : nodes) static_cast<Node*>(node)->SetAwake(false);
}

void GraphOwner::OnLogic() {
    Raise(Graph::Event::Frame);
}

// Makes all nodes first and links them afterwards, since a setter may point at any node and may
// need its graphOwner. The list becomes the member only at the end, so if a setter throws, nodes
// stays empty and Raise does nothing.
void GraphOwner::Build() {
    if (!graph) return;
    std::vector<Object*> built;
    for (const Graph::NodePlan& plan : graph->nodes) {
        auto& node = static_cast<Node&>(*ownedNodes.emplace_back(plan.create()));
        node.graphOwner = this;
        node.state = plan.state;
        built.push_back(&node);
    }
    for (int index = 0; index < std::ssize(built); ++index) {
        NodeAt(built, index)->next = NodeAt(built, graph->nodes[index].next);
        for (const Setter& set : graph->nodes[index].setters) set(built[index], built);
    }
    nodes = std::move(built);
    queuedEvents.reserve(graph->namedEvents.size() + 1);
}

void GraphOwner::RaiseWith(Graph::Event event, const Collider& other) {
    if (nodes.empty()) return;
    // Set before the event is raised, so that its handlers find the collider's object in $other.
    ValueNodeAt(nodes, ValueNode::kOther).value = Ref(&other.Owner());
    Raise(event);
}

void GraphOwner::Raise(int event) {
    if (nodes.empty() || !IsRunning()) return;
    queuedEvents.push_back(event);
    if (isBusy) return;

    const Busy busy(isBusy);
    // The event that wakes the graph is already queued, so it is delivered after start, enable and
    // the enter of the first state.
    if (!isGoing) Start();
    for (int step = 0; isGoing; ++step) {
        // Events and finish ways both count: steps 0 to 99 run, then this throws. Two states that
        // finish at once and lead to each other would get here.
        if (step == kMostSteps) throw std::logic_error("the graph goes round in circles");
        if (!queuedEvents.empty()) {
            const int next = queuedEvents.front();
            queuedEvents.erase(queuedEvents.begin());
            Deliver(next);
        } else if (!HasFinished() || !FollowWay(state, Id(Graph::Event::Finish))) {
            break;
        }
    }
}

void GraphOwner::Start() {
    isGoing = true;
    state = Graph::kWholeGraph;
    for (Object* node : nodes) static_cast<Node*>(node)->OnGraphStarted();
    // Runs once for each instance of the graph, as the button bindings outlast a disable; the
    // enable handlers below run at every start.
    if (!std::exchange(hasEverStarted, true)) {
        ListenToButtons();
        RunHandlers(Graph::kWholeGraph, Id(Graph::Event::Start));
    }
    RunHandlers(Graph::kWholeGraph, Id(Graph::Event::Enable));
    if (graph->firstState != Graph::kWholeGraph) Enter(graph->firstState);
}

void GraphOwner::ListenToButtons() {
    // Counts along with namedEvents, plain events and absent buttons included, so that a click
    // raises the number the builder gave it.
    int event = Id(Graph::Event::Count);
    for (const auto& [path, isButton] : graph->namedEvents) {
        const Ref<SceneObject> object = isButton ? Use<Scene>().Find(path) : nullptr;
        if (const Ref<Button> button = object ? object->GetComponent<Button>() : nullptr) {
            // Bound to a node, so that it lapses with this instance of the graph.
            button->onClick.Bind(nodes.front(), [this, event](Object&) { Raise(event); });
        } else if (isButton) {
            LogFault("{}: the graph names a button \"{}\" that is not in the scene", Owner().Path(), path);
        }
        ++event;
    }
}

void GraphOwner::Deliver(int event) {
    if (event == Id(Graph::Event::Frame)) UpdateAwakeNodes();
    RunHandlers(Graph::kWholeGraph, event);
    if (state == Graph::kWholeGraph) return;
    RunHandlers(state, event);
    // The state's own ways come first; those of the whole graph are tried if none was taken.
    if (!FollowWay(state, event)) FollowWay(Graph::kWholeGraph, event);
}

void GraphOwner::UpdateAwakeNodes() {
    for (int index = 0; awakeNodes > 0 && index < std::ssize(nodes); ++index) {
        if (Node* node = NodeAt(nodes, index); node->isAwake) node->OnUpdate();
    }
}

void GraphOwner::RunHandlers(int inState, int event) {
    for (const Graph::Handler& handler : graph->states[inState].handlers) {
        if (handler.event == event && isGoing) Flow(NodeAt(nodes, handler.firstNode)).Fire();
    }
}

bool GraphOwner::FollowWay(int fromState, int event) {
    for (const Graph::Way& way : graph->states[fromState].ways) {
        if (way.event != event || !isGoing) continue;
        if (way.condition != Graph::kNoNode && !std::get<bool>(ValueNodeAt(nodes, way.condition).source())) continue;
        // Exit handlers run while state is still the old one and before its nodes are put to
        // sleep. Awake nodes of the whole graph stay awake. A way back to the same state also
        // leaves and enters it.
        RunHandlers(state, Id(Graph::Event::Exit));
        for (Object* object : nodes) {
            if (auto* node = static_cast<Node*>(object); node->state == state) node->SetAwake(false);
        }
        Enter(way.target);
        return true;
    }
    return false;
}

void GraphOwner::Enter(int newState) {
    state = newState;
    RunHandlers(state, Id(Graph::Event::Enter));
}

bool GraphOwner::HasFinished() const {
    // Awake nodes of the whole graph do not hold a state up, and a state that wakes no node has
    // finished at once.
    return awakeNodes == 0 || std::ranges::none_of(nodes, [&](const Object* object) {
               const auto* node = static_cast<const Node*>(object);
               return node->isAwake && node->state == state;
           });
}

void SendGraphEvent(const SceneObject& object, std::string_view eventName) {
    // The graph of states hears the event first.
    if (const auto owner = object.GetComponent<StateGraphOwner>()) owner->SendEvent(eventName);
    if (const auto owner = object.GetComponent<FlowGraphOwner>()) owner->SendEvent(eventName);
}

}  // namespace tarvock
