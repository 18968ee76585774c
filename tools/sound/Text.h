#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvock::sound {

using Words = std::span<const std::string>;

/// A mistake in a recipe or a score.
class TextError : public std::runtime_error {
public:
    TextError(std::string_view problem, std::string_view word);
};

/// Hands over each line as its first word and the rest, without comments, and adds file and line to any error.
void ReadLines(const std::filesystem::path& file, const std::function<void(const std::string&, Words)>& readLine);

/// The single word that follows `keyword`.
const std::string& OnlyWord(std::string_view keyword, Words words);

std::vector<std::string> Split(std::string_view text, char separator);

double ParseNumber(std::string_view word);

/// Takes a note name such as "C", "F#" or "Bb" off the front of `word`, and gives its semitones above C.
int TakeNoteName(std::string_view& word);

/// A note ("F#4") or a frequency in hertz ("440"), as a key number: semitones, with middle C at 60.
double ParsePitch(std::string_view word);

double Frequency(double pitch);

}  // namespace tarvock::sound
