#include "nodes/GameNode.h"
#include "nodes/NodeTypes.h"

namespace tarvock {
namespace {

/// One way out of a switch.
struct SwitchCase {
    int value;
    Flow flow;
};

}  // namespace

/// A list of "value: chain".
template <>
struct Linker<std::vector<SwitchCase>> {
    static Maker<std::vector<SwitchCase>> Prepare(const DataNode& data, Scope& scope) {
        std::vector<std::pair<int, Maker<Flow>>> plans;
        for (const DataNode& item : data.OneOrMany()) {
            for (const auto& [value, chain] : item.Entries()) {
                plans.emplace_back(value.As<int>(), Linker<Flow>::Prepare(chain, scope));
            }
        }
        return [plans](Instance instance) {
            std::vector<SwitchCase> cases;
            cases.reserve(plans.size());
            for (const auto& [value, makeFlow] : plans) cases.push_back({value, makeFlow(instance)});
            return cases;
        };
    }
};

namespace {

/// Fires every case that has the value, or else "Default".
class SwitchIntCustom final : public Node {
public:
    static void Describe(Type<SwitchIntCustom>& type) {
        type.Field("Value", &SwitchIntCustom::index);
        type.Field("intCases", &SwitchIntCustom::intCases);
        type.Field("Default", &SwitchIntCustom::otherwise);
    }

private:
    void Run() override {
        const int value = index.Get();
        if (std::ranges::count(intCases, value, &SwitchCase::value) == 0) return otherwise.Fire();
        for (const SwitchCase& entry : intCases) {
            if (entry.value == value) entry.flow.Fire();
        }
    }

    Input<int> index;
    std::vector<SwitchCase> intCases;
    Flow otherwise;
};

/// Passes the flow on: the one to copy for a new action.
class TemplateAction final : public WithEntity<ActionNode> {
private:
    void Act() override {}
};

/// Gives the graph's character: the one to copy for a new query.
class TemplateQuery final : public WithEntity<Node> {
public:
    static void Describe(Type<TemplateQuery>& type) { type.Property("Entity", &TemplateQuery::Entity); }
};

}  // namespace

void AddGlueNodes() {
    Types::Add<SwitchIntCustom>("SwitchIntCustom");
    Types::Add<TemplateAction>("TemplateAction");
    Types::Add<TemplateQuery>("TemplateQuery");
}

}  // namespace tarvock
