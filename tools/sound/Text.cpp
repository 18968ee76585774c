/*
 * Breaks text files into words, numbers and pitches for the readers of recipes and scores.
 * ReadLines drives the reading through a callback; the helpers throw a TextError that names only
 * the word at fault, and ReadLines adds the place if this happens inside the callback. Pitches are
 * counted in semitones, so transposing is plain addition until Frequency turns them into hertz.
 */
#include "Text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace tarvock::sound {
namespace {

constexpr double kConcertPitch = 69;
constexpr double kConcertFrequency = 440;

bool IsNoteLetter(std::string_view word) {
    return !word.empty() && word.front() >= 'A' && word.front() <= 'G';
}

std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // Only a '#' that begins a word begins a comment: inside one it is a sharp.
    for (std::string word; stream >> word && !word.starts_with('#');) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

TextError::TextError(std::string_view problem, std::string_view word)
    : std::runtime_error(std::string(problem) + " '" + std::string(word) + "'") {}

void ReadLines(const std::filesystem::path& file, const std::function<void(const std::string&, Words)>& readLine) {
    std::ifstream stream(file);
    if (!stream) {
        throw TextError("cannot read", file.string());
    }
    int lineNumber = 1;
    // Counting in the loop header keeps the number right when an empty line is skipped.
    for (std::string line; std::getline(stream, line); ++lineNumber) {
        // These words last for one line only, so the callback must copy what it wants to keep.
        const std::vector<std::string> words = WordsOf(line);
        if (words.empty()) {
            continue;
        }
        try {
            readLine(words.front(), Words(words).subspan(1));
        } catch (const TextError& error) {
            throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": " + error.what());
        }
    }
}

const std::string& OnlyWord(std::string_view keyword, Words words) {
    if (words.size() != 1) {
        throw TextError("expected one word after", keyword);
    }
    return words.front();
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece means that the result is never empty, so callers may read the first
    // piece unchecked.
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

double ParseNumber(std::string_view word) {
    double number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The whole word must be used up: `4x` is refused, not read as 4.
    if (error != std::errc() || stop != end) {
        throw TextError("expected a number, found", word);
    }
    return number;
}

int TakeNoteName(std::string_view& word) {
    // Indexed from A, although the semitones count from C.
    constexpr std::array kSemitonesOfLetter = {9, 11, 0, 2, 4, 5, 7};
    if (!IsNoteLetter(word)) {
        throw TextError("expected a note, found", word);
    }
    int semitones = kSemitonesOfLetter.at(static_cast<std::size_t>(word.front() - 'A'));
    word.remove_prefix(1);
    if (word.starts_with('#') || word.starts_with('b')) {
        // The result is not wrapped into the octave: Cb gives -1, so that `Cb4` becomes 59, the
        // same key as `B3`.
        semitones += word.starts_with('#') ? 1 : -1;
        word.remove_prefix(1);
    }
    return semitones;
}

double ParsePitch(std::string_view word) {
    if (!IsNoteLetter(word)) {
        // The inverse of Frequency: 880 gives 69 + 12 * log2(2) = 81.
        return kConcertPitch + 12 * std::log2(ParseNumber(word) / kConcertFrequency);
    }
    // This must come first, as it leaves only the octave in `word`: `F#4` gives 6 + 12 * (4 + 1) =
    // 66.
    const int semitones = TakeNoteName(word);
    return semitones + 12 * (ParseNumber(word) + 1);
}

double Frequency(double pitch) {
    return kConcertFrequency * std::exp2((pitch - kConcertPitch) / 12);
}

}  // namespace tarvock::sound
