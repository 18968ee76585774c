/*
 * Splits a script line into words once, up front, then hands them out from the front one at a
 * time, so callers read a line by taking its words in order.
 */
#include "driver/Words.h"

#include <iomanip>
#include <sstream>

#include "engine/base/Strings.h"

namespace tarvock {
namespace {

template <class Number>
Number AsNumber(const std::string& word) {
    const auto number = ParseNumber<Number>(word);
    if (!number) throw ScriptError("expected a number, found \"" + word + "\"");
    return *number;
}

}  // namespace

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // The test for # looks only at a word's first character, so a#b stays one word while a #b
    // yields just a.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
}

std::string Words::Take() {
    if (words.empty()) throw ScriptError("the line ends too soon");
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

int Words::TakeInt() {
    return AsNumber<int>(Take());
}

float Words::TakeFloat() {
    return AsNumber<float>(Take());
}

bool Words::TakeIf(std::string_view word) {
    if (words.empty() || words.front() != word) return false;
    words.pop_front();
    return true;
}

}  // namespace tarvock
