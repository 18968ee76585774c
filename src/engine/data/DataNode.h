#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvock {

/// A mistake in a data file. Its message begins with the file and the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a data file, which knows where it was written: nothing, a text, a list or a map. Cheap to copy.
class DataNode {
public:
    enum class Kind { Null, Text, List, Map };
    struct Entry;

    DataNode();
    static DataNode Parse(const std::string& yaml, std::string fileName);

    /// New nodes that claim to be written where this one is.
    DataNode WithText(std::string text) const;
    DataNode WithItems(std::vector<DataNode> items) const;
    DataNode WithEntries(std::vector<Entry> entries) const;
    DataNode LinesBelow(int lines) const;
    /// This map with one entry added or replaced, or taken out.
    DataNode With(std::string_view key, DataNode value) const;
    DataNode Without(std::string_view key) const;
    /// This node laid over `base`: maps are merged entry by entry, and the value "remove" drops an entry.
    DataNode Over(const DataNode& base) const;

    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;
    explicit operator bool() const;

    /// Each fails unless the node is of that kind. Nothing counts as an empty list or map.
    const std::string& Text() const;
    const std::vector<DataNode>& Items() const;
    const std::vector<Entry>& Entries() const;
    /// The items of a list; any other thing as a list of one.
    std::vector<DataNode> OneOrMany() const;

    /// A map's value for a key; nothing if it has none.
    DataNode operator[](std::string_view key) const;
    DataNode Required(std::string_view key) const;
    /// Fails on a key that is not one of these.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    /// The node as a number, a `Vec2`, an asset and so on; defined in Read.h.
    template <class V>
    V As() const;
    template <class V>
    V Or(V fallback) const {
        return *this ? As<V>() : fallback;
    }

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        Throw(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    struct Content;
    friend class YamlParser;

    explicit DataNode(std::shared_ptr<const Content> content);
    static DataNode Written(std::shared_ptr<const std::string> file, int line, Kind kind, std::string text,
                            std::vector<DataNode> items, std::vector<Entry> entries);
    [[noreturn]] void Throw(const std::string& message) const;

    std::shared_ptr<const Content> content;
};

struct DataNode::Entry {
    DataNode key;
    DataNode value;
};

}  // namespace tarvock
