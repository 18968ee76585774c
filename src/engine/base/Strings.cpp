/*
 * Text helpers that copy no characters: the pieces from `Split` point into the caller's text and
 * must not outlive it.
 */
#include "engine/base/Strings.h"

#include <algorithm>

namespace tarvock {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // After the last separator `find` gives npos, which `min` cuts to the text's size.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace tarvock
