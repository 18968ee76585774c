/*
 * Turns button names into keys and holds them down for the "frames", "hold" and "press" lines.
 * HoldKeys sets the state of every key, and the lines then run frames to let the game see it. A
 * state lasts until the next HoldKeys, so each line sets its own first.
 */
#include "driver/Driver.h"
#include "engine/input/InputSystem.h"

namespace tarvock {
namespace {

// The sign tells the two directions of one action apart, as with "left" and "right".
struct ActionEnd {
    std::string_view action;
    float sign = 1;
};

const std::map<std::string, ActionEnd, std::less<>> kButtons{
    {"left", {"Move Horizontal", -1}},
    {"right", {"Move Horizontal"}},
    {"down", {"Move Vertical", -1}},
    {"up", {"Move Vertical"}},
    {"jump", {"Jump"}},
    {"attack", {"Attack"}},
    {"throw", {"Throw"}},
    {"dash", {"Dash"}},
    {"pause", {"PauseMenu"}},
    {"submit", {"UISubmit"}},
    {"cancel", {"UICancel"}},
};

}  // namespace

// Buttons go first: "left" asks the input system for the key of "Move Horizontal" at -1. "PadA" is
// not in the table and is read as the name of a key.
Key KeyNamed(const std::string& name) {
    const auto button = kButtons.find(name);
    const std::optional<Key> key = button == kButtons.end()
                                       ? ParseEnum<Key>(name)
                                       : Use<InputSystem>().KeyFor(button->second.action, button->second.sign);
    if (!key) throw ScriptError("unknown button \"" + name + "\"");
    return *key;
}

namespace {

// In "hold left jump 30", leaving one word takes the two buttons and keeps 30 for the frame count.
std::vector<Key> TakeKeys(Words& words, std::size_t wordsToLeave) {
    std::vector<Key> keys;
    while (words.Count() > wordsToLeave) keys.push_back(KeyNamed(words.Take()));
    return keys;
}

void Frames(Driver& driver, Words& words) {
    HoldKeys({});
    driver.RunFrames(words.TakeInt());
}

/// hold BUTTON... N
void Hold(Driver& driver, Words& words) {
    HoldKeys(TakeKeys(words, 1));
    driver.RunFrames(words.TakeInt());
}

/// press BUTTON...: each in turn, down for a frame and up for a frame.
void Press(Driver& driver, Words& words) {
    HoldKeys({});
    // The names are all resolved before the first press, so an unknown one throws before a frame
    // runs.
    for (const Key key : TakeKeys(words, 0)) {
        HoldKeys({key});
        driver.RunFrames(1);
        // The frame with the key up makes "press jump jump" two presses over four frames.
        HoldKeys({});
        driver.RunFrames(1);
    }
}

}  // namespace

void HoldKeys(const std::vector<Key>& keys) {
    // Keys not in the list are fed as up, which is what releases those held before.
    for (std::size_t index = 0; index < kKeyCount; ++index) {
        const auto key = static_cast<Key>(index);
        Use<InputSystem>().FeedKey(key, std::ranges::count(keys, key) > 0);
    }
}

void AddInputLines(Driver& driver) {
    driver.AddLine("frames", Frames);
    driver.AddLine("hold", Hold);
    driver.AddLine("press", Press);
}

}  // namespace tarvock
