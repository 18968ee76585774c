/*
 * Converts between a flat JSON object and a map of typed entries. Parse and Print wrap the JSON
 * library for both directions, and ToEntry and FromEntry map single values. A shape without a type
 * of its own is stored as JSON text and parsed again on output, so it returns as structure and not
 * as a quoted string.
 */
#include "engine/storage/KeyValues.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tarvock {
namespace {

using Json = nlohmann::json;

// Copying and printing JSON recurse, so a document from outside could otherwise exhaust the stack.
constexpr int kDeepestNesting = 16;
constexpr int kIndent = 2;
constexpr int kNoIndent = -1;

// The library's exceptions do not derive from std::runtime_error, so they are translated here. The
// one thrown for depth already has that type and passes through.
Json Parse(std::string_view text) {
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > kDeepestNesting) {
                throw std::runtime_error("the JSON is nested too deeply");
            }
            return true;
        });
    } catch (const Json::exception& error) {
        throw std::runtime_error(error.what());
    }
}

std::string Print(const Json& json, int indent = kNoIndent) {
    // Invalid UTF-8 in a string is printed as replacement characters instead of throwing.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

KeyValues::Entry ToEntry(const Json& json) {
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    // The parser stores non-negative integers as unsigned. 9223372036854775808 is one too large
    // for int64_t, so it falls through to Foreign and keeps its digits.
    if (json.is_number_unsigned() ? std::in_range<std::int64_t>(json.get<std::uint64_t>()) : json.is_number_integer()) {
        return json.get<std::int64_t>();
    }
    if (json.is_number_float()) {
        return json.get<double>();
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    // Integers count as well: [1, 2] becomes a Pair and is printed as [1.0, 2.0].
    if (json.is_array() && json.size() == 2 && json[0].is_number() && json[1].is_number()) {
        return json.get<KeyValues::Pair>();
    }
    return KeyValues::Foreign{Print(json)};
}

Json FromEntry(const KeyValues::Entry& entry) {
    return std::visit(
        []<typename T>(const T& value) {
            if constexpr (std::same_as<T, KeyValues::Foreign>) {
                return Parse(value.json);
            } else {
                return Json(value);
            }
        },
        entry);
}

}  // namespace

KeyValues KeyValues::FromJson(std::string_view json) {
    const Json document = Parse(json);
    if (!document.is_object()) {
        throw std::runtime_error("the JSON is not an object");
    }
    KeyValues values;
    for (const auto& [key, value] : document.items()) {
        values.entries.emplace(key, ToEntry(value));
    }
    return values;
}

std::string KeyValues::ToJson(Layout layout) const {
    Json document = Json::object();
    for (const auto& [key, entry] : entries) {
        document[key] = FromEntry(entry);
    }
    return Print(document, layout == Layout::Indented ? kIndent : kNoIndent);
}

std::string KeyValues::JsonOf(std::string_view key) const {
    const auto found = entries.find(key);
    return Print(found != entries.end() ? FromEntry(found->second) : Json());
}

bool KeyValues::Set(std::string_view key, Entry value) {
    const auto found = entries.find(key);
    if (found == entries.end()) {
        entries.emplace(key, std::move(value));
        return true;
    }
    // `value` is copied in, not moved, because it is still needed for the comparison. A change of
    // type alone counts: the integer 1 differs from the double 1.0.
    return std::exchange(found->second, value) != value;
}

}  // namespace tarvock
