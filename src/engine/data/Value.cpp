/*
 * Writes a Value as JSON by visiting it with JsonWriter, and tells which kinds of value may stand
 * in for each other.
 */
#include "engine/data/Value.h"

#include <fmt/format.h>

namespace tarvock {
namespace {

struct JsonWriter {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return fmt::format("{:?}", text); }
    std::string operator()(Vec2 vector) const { return fmt::format("[{}, {}]", vector.x, vector.y); }
    // An empty reference becomes null, just as an empty Value does.
    std::string operator()(const Ref<SceneObject>& object) const { return object ? (*this)(object->Path()) : "null"; }
    std::string operator()(auto plain) const { return fmt::to_string(plain); }
};

bool IsNumber(const Value& value) {
    return std::holds_alternative<int>(value) || std::holds_alternative<float>(value);
}

}  // namespace

std::string ToJson(const Value& value) {
    return std::visit(JsonWriter{}, value);
}

bool IsConvertible(const Value& from, const Value& to) {
    // An int fits a float and the reverse, but a bool counts as no number and fits only a bool.
    return from.index() == to.index() || (IsNumber(from) && IsNumber(to));
}

}  // namespace tarvock
