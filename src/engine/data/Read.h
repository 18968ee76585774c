#pragma once

#include <map>
#include <optional>

#include "engine/data/TypeInfo.h"

namespace tarvock {

/// How a value of type `V` is written in data. Specialise it, or give the class `static V Read(const DataNode&)` or a
/// `Describe`.
template <class V>
struct Reader {
    static V Read(const DataNode& node) {
        if constexpr (std::is_enum_v<V>) {
            const auto member = ParseEnum<V>(node.Text());
            if (!member) node.Fail("unknown choice \"{}\"", node.Text());
            return *member;
        } else if constexpr (requires { V::Read(node); }) {
            return V::Read(node);
        } else {
            V value{};
            TypeOf<V>().Fill(&value, node);
            return value;
        }
    }
};

template <class V>
V DataNode::As() const {
    return Reader<V>::Read(*this);
}

// clang-format off
template <> bool Reader<bool>::Read(const DataNode& node);
template <> int Reader<int>::Read(const DataNode& node);
template <> float Reader<float>::Read(const DataNode& node);
template <> double Reader<double>::Read(const DataNode& node);
template <> std::string Reader<std::string>::Read(const DataNode& node);
template <> std::string_view Reader<std::string_view>::Read(const DataNode& node);
/// [x, y]
template <> Vec2 Reader<Vec2>::Read(const DataNode& node);
/// "rrggbb", "rrggbbaa", or [r, g, b, a] from 0 to 1
template <> Color Reader<Color>::Read(const DataNode& node);
template <> Layer Reader<Layer>::Read(const DataNode& node);
/// One layer's name or a list of them
template <> LayerMask Reader<LayerMask>::Read(const DataNode& node);
// clang-format on

template <class V>
struct Reader<std::vector<V>> {
    static std::vector<V> Read(const DataNode& node) {
        std::vector<V> values;
        for (const DataNode& item : node.OneOrMany()) values.push_back(item.As<V>());
        return values;
    }
};

template <class K, class V, class Compare>
struct Reader<std::map<K, V, Compare>> {
    static std::map<K, V, Compare> Read(const DataNode& node) {
        std::map<K, V, Compare> values;
        for (const DataNode::Entry& entry : node.Entries()) values.emplace(entry.key.As<K>(), entry.value.As<V>());
        return values;
    }
};

template <class V>
struct Reader<std::optional<V>> {
    static std::optional<V> Read(const DataNode& node) { return node ? std::optional(node.As<V>()) : std::nullopt; }
};

/// The word for a link or an asset that is deliberately left empty.
inline constexpr std::string_view kNone = "none";

/// Runs `load`, and blames `path` for a resource that is missing or refers to itself.
void LoadFor(const DataNode& path, const std::function<void()>& load);

/// A resource path.
template <class T>
struct Reader<Asset<T>> {
    static Asset<T> Read(const DataNode& node) {
        Asset<T> asset;
        if (node && node.Text() != kNone) LoadFor(node, [&] { asset = Use<Resources>().Load<T>(node.Text()); });
        return asset;
    }
};

/// How a field gets its value in each instance. Most are the same in all of them; specialise it for one that links.
template <class V>
struct Linker {
    static Maker<V> Prepare(const DataNode& node, Scope&) {
        return [value = node.As<V>()](Instance) { return value; };
    }
};

/// The path of an object, or of the object that carries the component.
template <class T>
struct Linker<Ref<T>> {
    static Maker<Ref<T>> Prepare(const DataNode& node, Scope& scope) {
        if (node.Text() == kNone) return [](Instance) { return Ref<T>(); };
        const int index = scope.Find(node, TypeOf<T>()).front();
        return [index](Instance instance) { return Ref<T>(static_cast<T*>(instance[index])); };
    }
};

/// Paths, each of which stands for everything it matches.
template <class T>
struct Linker<std::vector<Ref<T>>> {
    static Maker<std::vector<Ref<T>>> Prepare(const DataNode& node, Scope& scope) {
        std::vector<int> indices;
        for (const DataNode& link : node.OneOrMany()) {
            for (int index : scope.Find(link, TypeOf<T>())) indices.push_back(index);
        }
        return [indices](Instance instance) {
            std::vector<Ref<T>> links;
            links.reserve(indices.size());
            for (int index : indices) links.emplace_back(static_cast<T*>(instance[index]));
            return links;
        };
    }
};

template <ValueType V>
ValueKind KindOf() {
    if constexpr (kIsRef<V>) {
        return {Ref<SceneObject>(), [](const DataNode& node) -> Value { node.Fail("an object cannot be given here"); }};
    } else {
        return {ToValue(V{}), [](const DataNode& node) { return ToValue(node.As<V>()); }};
    }
}

}  // namespace tarvock
