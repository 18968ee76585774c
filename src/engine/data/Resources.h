#pragma once

#include <functional>
#include <map>
#include <optional>
#include <typeindex>

#include "engine/base/Ref.h"
#include "engine/data/DataNode.h"
#include "engine/scene/Engine.h"

namespace tarvock {

/// A loaded resource. It is shared, and stays loaded while anything holds it.
template <class T>
using Asset = std::shared_ptr<const T>;

/// A resource that is just the fields of a described class. Its file names the class under the key `type`.
class DataAsset : public Object {
public:
    static Asset<DataAsset> Load(const std::string& path);
};

/// There is no file at a resource path.
class MissingResource : public std::runtime_error {
public:
    explicit MissingResource(const std::string& path) : std::runtime_error("there is no resource \"" + path + "\"") {}
};

/// Finds, loads and caches resources by path: "Levels/Meadow" is the file Levels/Meadow.* of a data folder. A class
/// becomes a resource by having `static Asset<T> Load(const std::string& path)`.
class Resources final : public Service {
public:
    /// Throws `MissingResource` or `DataError`.
    template <class T>
    Asset<T> Load(const std::string& path) {
        if constexpr (std::derived_from<T, DataAsset> && !std::same_as<T, DataAsset>) {
            auto asset = std::dynamic_pointer_cast<const T>(Load<DataAsset>(path));
            if (!asset) Yaml(path)["type"].Fail("\"{}\" is not of the type that is needed", path);
            return asset;
        } else {
            const Loader load = [](const std::string& path) -> Asset<void> { return T::Load(path); };
            return std::static_pointer_cast<const T>(Cached(typeid(T), path, load));
        }
    }

    /// Null for a resource that is missing; one that is broken is a fault as well.
    template <class T>
    Asset<T> TryLoad(const std::string& path) {
        Asset<T> asset;
        Attempt([&] { asset = Load<T>(path); });
        return asset;
    }

    /// Hands the result of `TryLoad` to `done` at the start of the next frame, unless `requester` is gone by then.
    template <class T>
    void LoadAsync(std::string path, Ref<Object> requester, std::function<void(Asset<T>)> done) {
        pending.push_back([=, this] {
            if (requester) done(TryLoad<T>(path));
        });
    }

    /// Forgets what nothing but the cache holds.
    void ReleaseUnused();

    /// The file of a path, with an extension such as ".xpm". A path cannot lead out of the data folders.
    std::optional<std::filesystem::path> FindFile(const std::string& path, std::string_view extension) const;
    /// The contents of the path's YAML file.
    DataNode Yaml(const std::string& path);
    /// The paths of all files with that extension, sorted.
    std::vector<std::string> AllPaths(std::string_view extension) const;

private:
    using Loader = Asset<void> (*)(const std::string&);

    void OnFrameBegin() override;
    Asset<void> Cached(std::type_index type, const std::string& path, Loader load);
    static void Attempt(const std::function<void()>& load);

    /// An entry is null while it is being loaded.
    std::map<std::pair<std::type_index, std::string>, Asset<void>> cache;
    std::vector<std::function<void()>> pending;
};

}  // namespace tarvock
