#pragma once

#include <deque>
#include <stdexcept>
#include <string>

namespace tarvock {

/// A line of a script that is malformed or did not hold.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What is left to read of a script's line. Quotes keep spaces in a word, and "#" begins a comment.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return words.empty(); }
    std::size_t Count() const { return words.size(); }

    /// These throw when the line has ended or the word is not a number.
    std::string Take();
    int TakeInt();
    float TakeFloat();
    /// Takes the next word if it is this one.
    bool TakeIf(std::string_view word);

private:
    std::deque<std::string> words;
};

}  // namespace tarvock
