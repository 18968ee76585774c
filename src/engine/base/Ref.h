#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace tarvock {

/// The base of everything that a `Ref` can hold and that data can name: scene objects, components, nodes, assets.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    template <class T>
    friend class Ref;

    /// Counts the objects that have died in this place. It outlives them all, so a `Ref` can always ask it.
    std::uint32_t* generation;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// How one object holds another. It reads as empty (null) once that object is gone; using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object) {
        if (!object) return;
        generation = static_cast<const Object*>(object)->generation;
        expected = *generation;
    }
    template <class Derived>
    Ref(const Ref<Derived>& other) requires std::convertible_to<Derived*, T*> : Ref(other.Get()) {}

    T* Get() const { return object && *generation == expected ? object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* alive = Get();
        if (!alive) ThrowEmptyRef(typeid(Ref));
        return alive;
    }

private:
    T* object = nullptr;
    const std::uint32_t* generation = nullptr;
    std::uint32_t expected = 0;
};

}  // namespace tarvock
