/*
 * Registers described classes by name, turns data nodes into field setters, finds objects of a
 * type in the scene, and loads data files to collect what is wrong with them. Prepare resolves
 * each key of a map to a field and lets that field check its value; Fill then runs the setters on
 * one target and checks the result. Types::Add stores a type by its address, under a view of its
 * own name, so an added TypeInfo must stay in place with its name unchanged.
 */
#include "engine/data/TypeInfo.h"

#include <set>
#include <unordered_map>

#include "engine/data/Template.h"

namespace tarvock {
namespace {

std::unordered_map<std::string_view, const TypeInfo*> typesByName;

/// The last of that name, so that a class's own member hides its base's.
template <class Member>
const Member* FindMember(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.name == name; });
    return found == members.rend() ? nullptr : &*found;
}

void LoadAssetOrTemplate(const std::string& path) {
    if (Use<Resources>().Yaml(path)["type"]) {
        Use<Resources>().Load<DataAsset>(path);
    } else {
        Use<Resources>().Load<Template>(path);
    }
}

}  // namespace

std::vector<int> Scope::Find(const DataNode& link, const TypeInfo&) const {
    link.Fail("\"{}\" is a link, and nothing can be linked to from here", link.Text());
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindMember(fields, fieldName);
}

const FieldInfo& TypeInfo::Field(std::string_view fieldName, const DataNode& where) const {
    const FieldInfo* field = FindField(fieldName);
    // Fail does not return, so the dereference below never sees a null.
    if (!field) where.Fail("unknown field \"{}\"{}{}", fieldName, name.empty() ? "" : " of ", name);
    return *field;
}

const OperationInfo& TypeInfo::Operation(std::string_view operationName, const DataNode& where) const {
    const OperationInfo* operation = FindMember(operations, operationName);
    if (!operation) where.Fail("unknown operation \"{}\" of {}", operationName, name);
    return *operation;
}

std::vector<Setter> TypeInfo::Prepare(const DataNode& values, Scope& scope) const {
    std::vector<Setter> setters;
    setters.reserve(values.Entries().size());
    for (const auto& [key, value] : values.Entries()) {
        const FieldInfo& field = Field(key.Text(), key);
        if (!field.prepare) key.Fail("\"{}\" cannot be set", key.Text());
        setters.push_back(field.prepare(value, scope));
    }
    return setters;
}

void TypeInfo::Fill(void* target, const DataNode& values) const {
    Scope nothingToLinkTo;
    // Prepare runs to its end before the first setter does, so an unknown field leaves the target
    // as it was. The check below sees the filled target, so its failure comes after the changes.
    for (const Setter& set : Prepare(values, nothingToLinkTo)) set(target, {});
    if (const std::string problem = check ? check(target) : ""; !problem.empty()) values.Fail("{}", problem);
}

Object* TypeInfo::On(SceneObject& object) const {
    if (matches(object)) return &object;
    for (const auto& component : object.Components()) {
        if (matches(*component)) return component.get();
    }
    return nullptr;
}

Object& TypeInfo::Nearest(SceneObject& object) const {
    for (SceneObject* holder = &object; holder; holder = holder->Parent()) {
        if (Object* found = On(*holder)) return *found;
    }
    throw std::logic_error(fmt::format("there is no {} on or above {}", name, object.Path()));
}

const Object* TypeInfo::Example() const {
    if (!example && create) example = create();
    return example.get();
}

void Types::Add(TypeInfo& type, std::string name) {
    // Catches both ways of adding twice: a name that is already taken, and a type that already has
    // a name.
    if (Find(name) || !type.name.empty()) throw std::logic_error("the type " + name + " is added twice");
    type.name = std::move(name);
    typesByName[type.name] = &type;
}

const TypeInfo* Types::Find(std::string_view name) {
    const auto found = typesByName.find(name);
    return found == typesByName.end() ? nullptr : found->second;
}

std::vector<Types::Folder>& Types::Folders() {
    static std::vector<Folder> folders;
    return folders;
}

std::vector<std::string> Types::CheckAllData(const std::string& onlyPath) {
    std::vector<Folder> folders = Folders();
    // Goes into the copy, not the shared list, and goes last: its empty prefix matches every .yaml
    // path, so folders with a prefix of their own must claim theirs first.
    folders.push_back({"", ".yaml", LoadAssetOrTemplate});

    std::set<std::string> checked;
    std::set<std::string> errors;
    for (const Folder& folder : folders) {
        std::vector<std::string> paths;
        if (onlyPath.empty()) {
            paths = Use<Resources>().AllPaths(folder.extension);
        } else if (Use<Resources>().FindFile(onlyPath, folder.extension)) {
            paths = {onlyPath};
        }
        for (const std::string& path : paths) {
            // The prefix is tested first, so a path counts as checked only once a folder claims
            // it.
            if (!path.starts_with(folder.prefix) || !checked.insert(path).second) continue;
            try {
                folder.load(path);
            } catch (const DataError& error) {
                // The message of a DataError is taken as it stands; other exceptions get the path
                // put in front. The set sorts the messages and keeps equal ones once.
                errors.insert(error.what());
            } catch (const std::exception& error) {
                errors.insert(fmt::format("{}{}: {}", path, folder.extension, error.what()));
            }
        }
    }
    return {errors.begin(), errors.end()};
}

}  // namespace tarvock
