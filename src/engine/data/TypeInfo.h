#pragma once

#include <functional>
#include <span>

#include "engine/data/Resources.h"
#include "engine/data/Value.h"

namespace tarvock {

/// Everything that was made for one instance of a template or a graph. A link is an index into it.
using Instance = std::span<Object* const>;

/// Makes a field's value for one instance.
template <class V>
using Maker = std::function<V(Instance)>;

/// Says what the names in a data file refer to, from where they stand in it.
class Scope {
public:
    virtual ~Scope() = default;

    /// Where in the instance the things of a type that `link` names will be, nearest first. Fails if there is none.
    virtual std::vector<int> Find(const DataNode& link, const TypeInfo& type) const;
};

/// Sets a field. The pointer is to the `Object` base of what has one, else to the plain struct.
using Setter = std::function<void(void*, Instance)>;

/// How one kind of `Value` looks, and how it is written in data.
struct ValueKind {
    Value example;
    Value (*read)(const DataNode&) = nullptr;
};

struct FieldInfo {
    std::string name;
    /// Checks the data once, and returns what sets it on every instance. Empty for a read-only field.
    std::function<Setter(const DataNode&, Scope&)> prepare;
    /// Empty where the field's type is no `ValueType`.
    std::function<Value(void*)> get;
    std::function<void(void*, const Value&)> set;
    ValueKind kind;
};

struct OperationInfo {
    std::string name;
    std::vector<ValueKind> parameters;
    ValueKind result;
    std::function<Value(Object&, std::span<const Value>)> call;
};

/// What data, graphs and the driver know of a class. `Type<T>` fills it in.
struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    /// Null for an abstract class.
    std::unique_ptr<Object> (*create)() = nullptr;
    bool (*matches)(const Object&) = nullptr;
    /// Says what is wrong with a filled struct or asset; empty when nothing is.
    std::function<std::string(void*)> check;
    /// One bit for each `Phase` that components of this type were found to have no callback for.
    mutable unsigned declinedPhases = 0;

    const FieldInfo* FindField(std::string_view fieldName) const;
    /// These fail at `where` when there is no such member.
    const FieldInfo& Field(std::string_view fieldName, const DataNode& where) const;
    const OperationInfo& Operation(std::string_view operationName, const DataNode& where) const;

    std::vector<Setter> Prepare(const DataNode& values, Scope& scope) const;
    /// Sets the fields of something that has no links, and checks it.
    void Fill(void* target, const DataNode& values) const;

    bool IsA(const TypeInfo& base) const { return Example() && base.matches(*Example()); }
    /// The object itself if this is the type of scene objects, else its first component of this type, or null.
    Object* On(SceneObject& object) const;
    /// `On` the object or its nearest ancestor that has one. Throws if none has.
    Object& Nearest(SceneObject& object) const;
    /// An instance that never comes to life; null for an abstract class.
    const Object* Example() const;

private:
    mutable std::unique_ptr<Object> example;
};

template <class T>
TypeInfo& DescribedType();

/// The classes that data can name, and the folders whose files are not templates.
class Types {
public:
    template <class T>
    static void Add(std::string name) {
        Add(DescribedType<T>(), std::move(name));
    }

    /// Says that the files with this extension under this folder are resources of type `T`.
    template <class T>
    static void AddFolder(std::string folder, std::string extension = ".yaml") {
        Folders().push_back(
            {std::move(folder), std::move(extension), [](const std::string& path) { Use<Resources>().Load<T>(path); }});
    }

    static const TypeInfo* Find(std::string_view name);

    /// The class derived from `Base` that the text names. Fails with "unknown <what>" if there is none.
    template <class Base>
    static const TypeInfo& Named(const DataNode& name, std::string_view what) {
        const TypeInfo* type = Find(name.Text());
        if (!type || !dynamic_cast<const Base*>(type->Example())) name.Fail("unknown {} \"{}\"", what, name.Text());
        return *type;
    }

    /// Loads every file of the data folders, or only the files of `onlyPath`, and returns what is wrong with them.
    static std::vector<std::string> CheckAllData(const std::string& onlyPath = {});

private:
    struct Folder {
        std::string prefix;
        std::string extension;
        void (*load)(const std::string& path);
    };

    static void Add(TypeInfo& type, std::string name);
    static std::vector<Folder>& Folders();
};

}  // namespace tarvock
