/*
 * Resolves `base` from the inside out: children first, then the object's own bases, merged with
 * `DataNode::Over`. A base file goes through `Inherit` as it loads, so chains of bases are
 * followed by recursion. `ResolveObject` expands maps only afterwards, when map, legend and
 * children are merged.
 */
#include "engine/data/Inheritance.h"

#include "engine/data/LevelMap.h"
#include "engine/data/Read.h"

namespace tarvock {
namespace {

/// A file that others use as their base, with its own bases applied.
struct BaseFile {
    DataNode data;

    static Asset<BaseFile> Load(const std::string& path) {
        const DataNode data = Inherit(Use<Resources>().Yaml(path));
        return std::make_shared<BaseFile>(BaseFile{data});
    }
};

DataNode WithEachChild(const DataNode& object, DataNode (*change)(const DataNode&)) {
    if (!object["children"]) return object;
    std::vector<DataNode::Entry> children = object["children"].Entries();
    for (auto& child : children) {
        // Other values, such as the text "remove", must reach `Over` unchanged.
        if (child.value.IsMap()) child.value = change(child.value);
    }
    return object.With("children", object["children"].WithEntries(std::move(children)));
}

DataNode ExpandMaps(const DataNode& object) {
    // The object's own map goes first, so that the children it places have their maps expanded as
    // well.
    return WithEachChild(ExpandLevelMap(object), ExpandMaps);
}

}  // namespace

DataNode Inherit(const DataNode& object) {
    DataNode own = WithEachChild(object, Inherit);
    if (!object["base"]) return own;

    DataNode inherited;
    for (const DataNode& path : object["base"].OneOrMany()) {
        const auto base = path.As<Asset<BaseFile>>();
        // Each base lies over those before it: with [a, b], b wins where both set a value.
        if (base) inherited = base->data.Over(inherited);
    }
    // A symbol given again means something new; it does not refine the old meaning.
    for (const auto& [symbol, meaning] : own["legend"].Entries()) {
        if (inherited["legend"]) inherited = inherited.With("legend", inherited["legend"].Without(symbol.Text()));
    }
    // `base` has been applied by now; left in, it would be applied again by the next `Inherit`.
    return own.Without("base").Over(inherited);
}

DataNode ResolveObject(const DataNode& object) {
    return ExpandMaps(Inherit(object));
}

}  // namespace tarvock
