/*
 * Makes damaged variants of a text for stress tests. Mutate draws its changes from one seeded
 * generator, so a result depends on the seed and on the draws made before it.
 */
#include "support/Mutator.h"

#include <array>
#include <cstdlib>

namespace tarvock {
namespace {

// Spliced in as raw text: among them are the limits of 32-bit and 64-bit integers, a number too
// big for a double, values of other types and a lone surrogate.
constexpr std::array kAwkwardValues{"0",
                                    "-1",
                                    "2147483647",
                                    "-2147483648",
                                    "9223372036854775807",
                                    "-9223372036854775808",
                                    "1e308",
                                    "1e999",
                                    "0.5",
                                    "true",
                                    "null",
                                    "\"\"",
                                    "\"None\"",
                                    "[]",
                                    "{}",
                                    "[1e300, 2]",
                                    "\"\\ud800\"",
                                    "\"{}\""};
constexpr std::size_t kLongestSpan = 40;
constexpr std::size_t kDeepNesting = 2000;

}  // namespace

int Rounds(int small) {
    const char* rounds = std::getenv("TARVOCK_ROUNDS");
    return rounds ? std::stoi(rounds) : small;
}

Mutator::Mutator() {
    if (const char* seed = std::getenv("TARVOCK_SEED")) chance.seed(std::stoul(seed));
}

std::string Mutator::Mutate(std::string text) {
    // A cut may leave nothing, and Below(0) would divide by zero, so an empty text ends the loop.
    for (std::size_t changes = 1 + Below(4); changes > 0 && !text.empty(); --changes) {
        const std::size_t at = Below(text.size());
        switch (Below(12)) {
            case 0:
                text[at] = static_cast<char>(Below(256));
                break;
            case 1:
                text.resize(at);
                break;
            case 2:
                text.erase(at, Below(kLongestSpan));
                break;
            case 3:
                // substr makes a copy first, so the text can be inserted into itself.
                text.insert(at, text.substr(Below(text.size()), kLongestSpan));
                break;
            case 4:
                text.insert(at, Below(kDeepNesting), '[');
                break;
            // Seven draws of twelve, 5 to 11, come here. Without a colon after the chosen place,
            // the draw changes nothing.
            default:
                // Most changes keep the text well formed, so that they get past the parser.
                if (const std::size_t colon = text.find(':', at); colon != std::string::npos) {
                    // In "a: 1, b: 2" the first colon is at 1 and the comma at 4, so the length is
                    // 2 and covers " 1". With no end mark, npos makes the length huge, and replace
                    // stops at the end of the text.
                    const std::size_t length = text.find_first_of(",\n}", colon) - colon - 1;
                    text.replace(colon + 1, length, std::string(" ") + kAwkwardValues[Below(kAwkwardValues.size())]);
                }
        }
    }
    return text;
}

}  // namespace tarvock
