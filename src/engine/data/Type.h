#pragma once

#include "engine/data/Read.h"

namespace tarvock {

/// What a class fills in, in its `static void Describe(Type<T>&)`, to let data, graphs and the driver reach it. A
/// subclass that adds nothing needs no `Describe`.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Takes over the fields and operations of a base class.
    template <class Parent>
    void Base() {
        static_assert(std::derived_from<T, Parent>);
        const TypeInfo& base = TypeOf<Parent>();
        info.fields.insert(info.fields.end(), base.fields.begin(), base.fields.end());
        info.operations.insert(info.operations.end(), base.operations.begin(), base.operations.end());
        info.check = base.check;
    }

    template <class V, class Holder>
    void Field(std::string name, V Holder::*member) {
        FieldInfo& field = AddField(std::move(name));
        Readable<V>(field, member);
        Writable<V>(field, [member](T& self, V value) { self.*member = std::move(value); });
    }

    /// A value that can only be read: a member function, a data member, or a function of the object.
    template <class Get>
    void Property(std::string name, Get get) {
        Readable<ResultOf<Get>>(AddField(std::move(name)), get);
    }

    /// In a template, `set` runs before `OnCreate`.
    template <class Get, class Set>
    void Property(std::string name, Get get, Set set) {
        Property(std::move(name), get);
        Writable<ResultOf<Get>>(info.fields.back(), set);
    }

    /// A value that can only be written.
    template <class V, class Holder>
    void Setter(std::string name, void (Holder::*set)(V)) {
        Writable<std::remove_cvref_t<V>>(AddField(std::move(name)), set);
    }

    /// Its parameters must be of `ValueType`s.
    template <class Result, class Holder, class... Args>
    void Operation(std::string name, Result (Holder::*operation)(Args...)) {
        AddOperation<std::remove_cvref_t<Result>, std::remove_cvref_t<Args>...>(std::move(name), operation);
    }

    template <class Result, class Holder, class... Args>
    void Operation(std::string name, Result (Holder::*operation)(Args...) const) {
        AddOperation<std::remove_cvref_t<Result>, std::remove_cvref_t<Args>...>(std::move(name), operation);
    }

    /// An operation on something the object holds rather than is, written as a function of the object.
    template <class Result, class... Args>
    void Operation(std::string name, Result (*operation)(T&, Args...)) {
        AddOperation<std::remove_cvref_t<Result>, std::remove_cvref_t<Args>...>(std::move(name), operation);
    }

    /// For structs and assets: says what is wrong with the values read, or returns an empty text.
    void Check(std::string (T::*problem)() const) {
        info.check = [problem](void* target) { return (Cast(target).*problem)(); };
    }

private:
    template <class Get>
    using ResultOf = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;

    static T& Cast(void* target) {
        return static_cast<T&>(*static_cast<std::conditional_t<std::derived_from<T, Object>, Object, T>*>(target));
    }

    FieldInfo& AddField(std::string name) { return info.fields.emplace_back(FieldInfo{std::move(name)}); }

    template <class V, class Get>
    static void Readable(FieldInfo& field, Get get) {
        if constexpr (ValueType<V>) {
            field.kind = KindOf<V>();
            field.get = [get](void* target) { return ToValue<V>(std::invoke(get, Cast(target))); };
        }
    }

    template <class V, class Set>
    static void Writable(FieldInfo& field, Set set) {
        const std::function<void(void*, V)> write = [set](void* target, V value) {
            std::invoke(set, Cast(target), std::move(value));
        };
        MakeWritable(field, write);
    }

    template <class Result, class... Args, class Member>
    void AddOperation(std::string name, Member member) {
        OperationInfo& operation = info.operations.emplace_back(OperationInfo{std::move(name), {KindOf<Args>()...}});
        if constexpr (ValueType<Result>) operation.result = KindOf<Result>();
        operation.call = [member](Object& target, std::span<const Value> values) {
            return Invoke<Result, Args...>(member, Cast(&target), values, std::index_sequence_for<Args...>{});
        };
    }

    template <class Result, class... Args, class Member, std::size_t... Index>
    static Value Invoke(Member member, T& self, std::span<const Value> values, std::index_sequence<Index...>) {
        if constexpr (ValueType<Result>) {
            return ToValue<Result>(std::invoke(member, self, FromValue<Args>(values[Index])...));
        } else {
            std::invoke(member, self, FromValue<Args>(values[Index])...);
            return {};
        }
    }

    TypeInfo& info;
};

/// The part of a writable field that depends on the value's type alone, so that all classes share its code.
template <class V>
void MakeWritable(FieldInfo& field, const std::function<void(void*, V)>& write) {
    field.prepare = [write](const DataNode& node, Scope& scope) -> Setter {
        return [write, make = Linker<V>::Prepare(node, scope)](void* target, Instance instance) {
            write(target, make(instance));
        };
    };
    if constexpr (ValueType<V>) {
        field.kind = KindOf<V>();
        field.set = [write](void* target, const Value& value) { write(target, FromValue<V>(value)); };
    }
}

/// Calls the `Describe` that a class has or inherits.
template <class Described>
void DescribeWith(void (*describe)(Type<Described>&), TypeInfo& info) {
    Type<Described> type(info);
    describe(type);
}

void DescribeComponent(TypeInfo& info);

template <class T>
TypeInfo& DescribedType() {
    static TypeInfo info;
    static bool isDescribed = false;
    if (std::exchange(isDescribed, true)) return info;

    if constexpr (std::derived_from<T, Object>) {
        info.matches = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        if constexpr (std::is_default_constructible_v<T>) {
            info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
    }
    if constexpr (std::derived_from<T, Component>) DescribeComponent(info);
    if constexpr (requires { &T::Describe; }) DescribeWith(&T::Describe, info);
    return info;
}

template <class T>
const TypeInfo& TypeOf() {
    return DescribedType<T>();
}

}  // namespace tarvock
