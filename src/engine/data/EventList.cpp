/*
 * Turns lines of data into calls bound to objects, and runs them. `Prepare` does the parsing and
 * path lookup once and returns a maker; for each instance the maker only picks targets by index
 * and binds the calls. The lists it makes share the parsed calls, which stay constant.
 */
#include "engine/data/EventList.h"

#include "engine/base/Strings.h"

namespace tarvock {
namespace {

// Tells a call from a path: a word counts as a call only if the part before its first dot is a
// known type.
bool NamesAMember(std::string_view word) {
    const std::size_t dot = word.find('.');
    return dot != std::string_view::npos && Types::Find(word.substr(0, dot));
}

/// The text of `node` from one of its words on.
DataNode From(const DataNode& node, std::string_view word) {
    // `word` must be a view into this node's own text, because the offset is the distance between
    // the two pointers.
    return node.WithText(node.Text().substr(word.data() - node.Text().data()));
}

}  // namespace

MemberName MemberName::Read(const DataNode& node) {
    const std::string& text = node.Text();
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) node.Fail("expected Component.Member, found \"{}\"", text);
    const TypeInfo* type = Types::Find(text.substr(0, dot));
    if (!type) node.Fail("unknown component \"{}\"", text.substr(0, dot));
    return {type, text.substr(dot + 1)};
}

Call Call::Read(const DataNode& node) {
    const auto words = Split(node.Text(), ' ');
    // A text without words becomes an empty name, which fails in `MemberName::Read`. Past this
    // line there is at least one word, so `words.size() - 1` cannot wrap.
    const auto name = MemberName::Read(node.WithText(words.empty() ? "" : std::string(words.front())));
    Call call;
    call.type = name.type;
    call.operation = &name.type->Operation(name.member, node);

    const auto& parameters = call.operation->parameters;
    // With two parameters, the last a text, "T.Op 3 a b" gives three words after the name and
    // passes; the last argument then reads "a b".
    const bool takesTheRest = !parameters.empty() && std::holds_alternative<std::string>(parameters.back().example);
    const std::size_t given = words.size() - 1;
    if (given < parameters.size() || (given > parameters.size() && !takesTheRest)) {
        node.Fail("\"{}\" takes {} arguments, not {}", words.front(), parameters.size(), given);
    }
    for (std::size_t index = 1; index <= parameters.size(); ++index) {
        const bool isLast = index == parameters.size();
        const DataNode argument = isLast ? From(node, words[index]) : node.WithText(std::string(words[index]));
        call.arguments.push_back(parameters[index - 1].read(argument));
    }
    return call;
}

void EventList::Invoke() const {
    // Goes by index and reads the size each time, so the loop stays valid when a listener adds or
    // clears listeners.
    for (std::size_t index = 0; index < listeners.size(); ++index) {
        // A copy, because a listener may replace the listeners.
        const auto listener = listeners[index];
        listener();
    }
    for (std::size_t index = 0; index < bindings.size(); ++index) {
        // Asked just before the call, because an earlier listener or action may have destroyed
        // this target.
        if (Object* target = bindings[index].target) bindings[index].action(*target);
    }
}

void EventList::Bind(Ref<Object> target, std::function<void(Object&)> action) {
    bindings.push_back({target, std::move(action)});
}

Maker<EventList> Linker<EventList>::Prepare(const DataNode& node, Scope& scope) {
    std::vector<std::pair<int, std::shared_ptr<const Call>>> calls;
    for (const DataNode& line : node.OneOrMany()) {
        const auto words = Split(line.Text(), ' ');
        // If Panel is a known type, "Door Panel.Open 2" splits into the path "Door" and the call
        // "Panel.Open 2". A single word is always read as a call.
        const bool hasPath = words.size() > 1 && !NamesAMember(words[0]);
        const auto call = std::make_shared<const Call>(Call::Read(hasPath ? From(line, words[1]) : line));
        const DataNode path = line.WithText(hasPath ? std::string(words[0]) : "*");
        calls.emplace_back(scope.Find(path, call->TargetType()).front(), call);
    }
    return [calls](Instance instance) {
        EventList list;
        for (const auto& [index, call] : calls) {
            // The action shares ownership of the call, so it outlives both the maker and the data
            // it was read from.
            list.Bind(instance[index], [call = call](Object& target) { call->Invoke(target); });
        }
        return list;
    };
}

}  // namespace tarvock
