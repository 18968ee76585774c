/*
 * Finds resource files in the data folders and keeps what was loaded in a cache keyed by type and
 * path. `Load` goes through `Cached`, which runs the type's own loader on the first request.
 * Parsed YAML files are cached the same way, so a `DataAsset` is built from a shared parse.
 * Deferred loads wait in `pending` until the next frame begins, and `Attempt` turns their
 * exceptions into log entries.
 */
#include "engine/data/Resources.h"

#include <array>
#include <fstream>
#include <set>

#include "engine/base/Log.h"
#include "engine/data/TypeInfo.h"

namespace tarvock {
namespace {

/// A parsed file, as a resource of its own.
struct YamlFile {
    DataNode root;

    static Asset<YamlFile> Load(const std::string& path) {
        const auto file = Use<Resources>().FindFile(path, ".yaml");
        if (!file) throw MissingResource(path);
        return std::make_shared<YamlFile>(YamlFile{DataNode::Parse(ReadText(*file), path + ".yaml")});
    }

    /// The whole file, or nothing if it cannot be read. A bare file buffer spares setting up a stream's locale.
    static std::string ReadText(const std::filesystem::path& file) {
        std::string text;
        std::filebuf in;
        if (!in.open(file, std::ios::in)) return text;
        std::array<char, 4096> chunk{};
        while (const std::streamsize count = in.sgetn(chunk.data(), chunk.size())) text.append(chunk.data(), count);
        return text;
    }
};

}  // namespace

Asset<DataAsset> DataAsset::Load(const std::string& path) {
    const DataNode file = Use<Resources>().Yaml(path);
    const TypeInfo& type = Types::Named<DataAsset>(file.Required("type"), "kind of asset");
    const std::shared_ptr<Object> asset = type.create();
    // `type` names the class and is not a field of it, so it is left out. `Type::Cast` reads the
    // untyped target back as an `Object`, so an `Object*` must be passed.
    type.Fill(asset.get(), file.Without("type"));
    return std::static_pointer_cast<const DataAsset>(asset);
}

// A count of 1 means that the cache alone holds the resource. An entry still being loaded is null,
// counts 0 and stays.
void Resources::ReleaseUnused() {
    // What goes may have been the last holder of something else.
    while (std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

std::optional<std::filesystem::path> Resources::FindFile(const std::string& path, std::string_view extension) const {
    if (path.starts_with('/') || path.find("..") != std::string::npos) return std::nullopt;
    // The first folder that has the file wins, so the order of `dataFolders` decides between files
    // of the same path.
    for (const auto& folder : Engine::Get().Options().dataFolders) {
        std::filesystem::path file = folder / (path + std::string(extension));
        std::error_code unreadable;
        if (std::filesystem::is_regular_file(file, unreadable)) return file;
    }
    return std::nullopt;
}

DataNode Resources::Yaml(const std::string& path) {
    return Load<YamlFile>(path)->root;
}

std::vector<std::string> Resources::AllPaths(std::string_view extension) const {
    // The set sorts the paths and merges those found in several folders.
    std::set<std::string> paths;
    for (const auto& folder : Engine::Get().Options().dataFolders) {
        std::error_code missing;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder, missing)) {
            if (file.path().extension() != extension) continue;
            paths.insert(file.path().lexically_relative(folder).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

void Resources::OnFrameBegin() {
    // `pending` is emptied first, so a callback may call `LoadAsync` again; that request waits for
    // the next frame.
    for (const auto& finish : std::exchange(pending, {})) Attempt(finish);
}

Asset<void> Resources::Cached(std::type_index type, const std::string& path, Loader load) {
    // The null entry marks the load as under way, so meeting it again below means a cycle.
    const auto [entry, isNew] = cache.try_emplace({type, path});
    if (!isNew) {
        if (!entry->second) throw std::runtime_error(fmt::format("\"{}\" refers to itself", path));
        return entry->second;
    }
    try {
        return entry->second = load(path);
    } catch (...) {
        // Without this, a later request would find the null entry and report a cycle instead of
        // trying again.
        cache.erase(entry);
        throw;
    }
}

void Resources::Attempt(const std::function<void()>& load) {
    try {
        load();
    } catch (const MissingResource& error) {
        LogWarning("{}", error.what());
    } catch (const std::exception& error) {
        LogFault("{}", error.what());
    }
}

}  // namespace tarvock
