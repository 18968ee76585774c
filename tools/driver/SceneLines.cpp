/*
 * Lets a script reach into the scene: look at and set fields, count objects, call operations and
 * spawn templates. AddSceneLines ties each word to its function. A probe reads its words once and
 * returns closures, and these look up their objects anew on each use, so an object may appear, go
 * or be replaced in between.
 */
#include "driver/Driver.h"
#include "engine/data/EventList.h"
#include "engine/data/Template.h"
#include "engine/scene/Scene.h"

namespace tarvock {
namespace {

Object& TargetAt(const std::string& path, const TypeInfo& type) {
    Object* target = type.On(ObjectAt(path));
    if (!target) throw ScriptError(fmt::format("\"{}\" has no {}", path, type.name));
    return *target;
}

/// field PATH Component.Field
Probe FieldProbe(Words& words) {
    const std::string path = words.Take();
    const DataNode name = DataNode().WithText(words.Take());
    const MemberName member = MemberName::Read(name);
    const TypeInfo& type = *member.type;
    const FieldInfo& field = type.Field(member.member, name);

    Probe probe;
    if (!field.get) throw ScriptError("this field cannot be looked at");
    // Holds the path as text and refers to the descriptions of type and field, not to the local
    // `member`, which is gone when the probe runs.
    probe.get = [path, &type, &field] { return field.get(&TargetAt(path, type)); };
    // Without a setter the probe can still be read, but not set.
    if (!field.set) return probe;
    probe.set = [path, &type, &field](const std::string& text) {
        field.set(&TargetAt(path, type), field.kind.read(DataNode::Parse(text, "value")));
    };
    return probe;
}

/// count NAME: how many active objects have that name.
Probe CountProbe(Words& words) {
    return {[name = words.Take()] {
        int count = 0;
        for (const SceneObject* root : Use<Scene>().Roots()) {
            root->ForEachInTree([&](const SceneObject& object) { count += object.IsActive() && object.name == name; });
        }
        return Value(count);
    }};
}

void CallOperation(Driver&, Words& words) {
    const std::string path = words.Take();
    // Joins the remaining words with single spaces, so an argument may consist of several words.
    std::string text = words.Take();
    while (!words.IsEmpty()) text += " " + words.Take();
    const Call call = Call::Read(DataNode().WithText(text));
    call.Invoke(TargetAt(path, call.TargetType()));
}

void Spawn(Driver&, Words& words) {
    const auto made = Use<Resources>().Load<Template>(words.Take());
    // Braces evaluate from left to right, so X is taken before Y; as arguments in parentheses the
    // order would be open.
    made->Instantiate({.position = Vec2{words.TakeFloat(), words.TakeFloat()}});
}

}  // namespace

void AddSceneLines(Driver& driver) {
    driver.AddLine("call", CallOperation);
    driver.AddLine("spawn", Spawn);
    driver.AddProbe("field", FieldProbe);
    driver.AddProbe("count", CountProbe);
}

}  // namespace tarvock
