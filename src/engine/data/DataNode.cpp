/*
 * Keeps each node as a shared pointer to constant content, so a copy shares it and an edit builds
 * new content beside the old. The editing methods hand the file and line of an existing node to
 * the new one, which lets a later failure still point into a file. Map entries are a vector in
 * written order, and lookups search it from the front.
 */
#include "engine/data/DataNode.h"

#include <algorithm>

namespace tarvock {

struct DataNode::Content {
    Content() = default;
    Content(std::shared_ptr<const std::string> file, int line, Kind kind, std::string text, std::vector<DataNode> items,
            std::vector<Entry> entries)
        : file(std::move(file)),
          line(line),
          kind(kind),
          text(std::move(text)),
          items(std::move(items)),
          entries(std::move(entries)) {}

    std::shared_ptr<const std::string> file;
    int line = 0;
    Kind kind = Kind::Null;
    std::string text;
    std::vector<DataNode> items;
    std::vector<Entry> entries;
};

namespace {

template <class Entries>
auto FindEntry(Entries& entries, std::string_view key) {
    return std::ranges::find_if(entries, [&](const DataNode::Entry& entry) { return entry.key.Text() == key; });
}

}  // namespace

DataNode::DataNode() {
    // Default nodes share this one content, so `content` can be read without a null check. Only a
    // node that has been moved from has none.
    static const auto nothing = std::make_shared<const Content>();
    content = nothing;
}

DataNode::DataNode(std::shared_ptr<const Content> content) : content(std::move(content)) {}

DataNode DataNode::Written(std::shared_ptr<const std::string> file, int line, Kind kind, std::string text,
                           std::vector<DataNode> items, std::vector<Entry> entries) {
    // Made in place: the parser makes one for every value and name it reads.
    return DataNode(std::make_shared<const Content>(std::move(file), line, kind, std::move(text), std::move(items),
                                                    std::move(entries)));
}

DataNode DataNode::WithText(std::string text) const {
    return Written(content->file, content->line, Kind::Text, std::move(text), {}, {});
}

DataNode DataNode::WithItems(std::vector<DataNode> items) const {
    return Written(content->file, content->line, Kind::List, {}, std::move(items), {});
}

DataNode DataNode::WithEntries(std::vector<Entry> entries) const {
    return Written(content->file, content->line, Kind::Map, {}, {}, std::move(entries));
}

DataNode DataNode::LinesBelow(int lines) const {
    return Written(content->file, content->line + lines, Kind::Null, {}, {}, {});
}

DataNode DataNode::With(std::string_view key, DataNode value) const {
    std::vector<Entry> entries = Entries();
    if (const auto found = FindEntry(entries, key); found != entries.end()) {
        // The entry keeps its place and its old key; only the value changes.
        found->value = std::move(value);
    } else {
        // The new key claims the file and line of its value, the only place known for it.
        entries.push_back({value.WithText(std::string(key)), value});
    }
    // A node without a file, such as a default one, has no place to pass on, so the map takes that
    // of its last value. Moving the vector leaves its elements where they are, so the reference to
    // that value holds during the call.
    return (content->file ? *this : entries.back().value).WithEntries(std::move(entries));
}

DataNode DataNode::Without(std::string_view key) const {
    std::vector<Entry> entries = Entries();
    std::erase_if(entries, [&](const Entry& entry) { return entry.key.Text() == key; });
    return WithEntries(std::move(entries));
}

DataNode DataNode::Over(const DataNode& base) const {
    // Only two maps are merged; otherwise this node replaces the base whole, unless it is nothing.
    // For example {a: remove, b: {d: 3}} over {a: 1, b: {c: 2}} gives {b: {c: 2, d: 3}}.
    if (!*this) return base;
    if (!IsMap() || !base.IsMap()) return *this;
    std::vector<Entry> entries;
    entries.reserve(base.Entries().size() + Entries().size());
    entries.insert(entries.end(), base.Entries().begin(), base.Entries().end());
    for (const auto& [key, value] : Entries()) {
        const auto found = FindEntry(entries, key.Text());
        // A key that the base lacks is added as it stands, even with the value "remove", which can
        // then still drop an entry when the result is laid over another map.
        if (found == entries.end()) {
            entries.push_back({key, value});
        } else if (value.IsText() && value.Text() == "remove") {
            entries.erase(found);
        } else {
            *found = {key, value.Over(found->value)};
        }
    }
    return WithEntries(std::move(entries));
}

bool DataNode::IsText() const {
    return content->kind == Kind::Text;
}

bool DataNode::IsList() const {
    return content->kind == Kind::List;
}

bool DataNode::IsMap() const {
    return content->kind == Kind::Map;
}

DataNode::operator bool() const {
    return content->kind != Kind::Null;
}

const std::string& DataNode::Text() const {
    if (!IsText()) Fail("expected a single value");
    return content->text;
}

const std::vector<DataNode>& DataNode::Items() const {
    if (*this && !IsList()) Fail("expected a list, found \"{}\"", IsText() ? content->text : "{...}");
    return content->items;
}

const std::vector<DataNode::Entry>& DataNode::Entries() const {
    if (*this && !IsMap()) Fail("expected names with values, found \"{}\"", IsText() ? content->text : "[...]");
    return content->entries;
}

std::vector<DataNode> DataNode::OneOrMany() const {
    // Nothing gives an empty list, not a list that holds one empty node.
    return *this && !IsList() ? std::vector{*this} : Items();
}

DataNode DataNode::operator[](std::string_view key) const {
    const auto found = FindEntry(Entries(), key);
    // Nothing reads as an empty map, so a chain of lookups passes through a missing key without
    // failing. A text or a list does fail, in `Entries`.
    return found == Entries().end() ? DataNode() : found->value;
}

DataNode DataNode::Required(std::string_view key) const {
    DataNode value = (*this)[key];
    // Reported at this map's place. A key that is there with nothing as its value counts as
    // missing too.
    if (!value) Fail("\"{}\" is missing", key);
    return value;
}

void DataNode::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        // The key itself fails, so the message names the line of the unknown key and not the start
        // of the map.
        if (std::ranges::find(keys, key.Text()) == keys.end()) key.Fail("unknown key \"{}\"", key.Text());
    }
}

void DataNode::Throw(const std::string& message) const {
    throw DataError(content->file ? fmt::format("{}:{}: {}", *content->file, content->line, message) : message);
}

}  // namespace tarvock
