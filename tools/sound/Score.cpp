/*
 * Plays a score as a loop that is counted in steps, four to a beat. Reading comes first: each line
 * changes the state of one Score, often the section that `current` points to, and `play` copies
 * sections into the playing order. Render then walks that order and lets the voices of each
 * instrument repeat its phrase until the section ends; only then do chord tones become pitches.
 * Echoes and releases past the end are folded over the start before the loudness is set, because
 * folding changes the levels.
 */
#include "Score.h"

#include "Text.h"
#include "Voice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace tarvock::sound {
namespace {

constexpr double kLoudness = 0.13;  // About -18 dB, which leaves room for the effects above it.
constexpr double kStepsPerBeat = 4;
constexpr double kSoftHit = 0.45;
constexpr double kLegato = 0.92;  // Notes stop a little early, so that repeated ones are heard apart.

struct Chord {
    int root = 0;
    std::vector<int> intervals;
};

const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},
    {"m", {0, 3, 7}},
    {"dim", {0, 3, 6}},
    {"sus", {0, 5, 7}},
};

/// A note as written: its pitch may depend on the chord that it falls on.
struct Strike {
    // Pitch holds a key number, ChordTone a position in the chord counted from 1, and Hit takes
    // the pitch of the voice.
    enum class Kind { Pitch, ChordTone, Hit };

    Kind kind = Kind::Hit;
    double value = 0;
    double gain = 1;
    int step = 0;
    int steps = 1;
};

/// What one instrument plays in a section. It repeats until the section ends.
struct Phrase {
    // PlayPhrase stops at the first strike past the end of the section, so these must stay in
    // order of step.
    std::vector<Strike> strikes;
    int steps = 0;
    // Length of the latest note, kept here so that notes without a length of their own reuse it,
    // even on the instrument's next line.
    int noteSteps = 1;
    // Set on phrases copied by `like`. The section's first own line for the instrument then
    // replaces the copy, and further lines extend the new phrase.
    bool isInherited = false;
};

struct Section {
    std::vector<std::vector<Chord>> bars;
    std::map<std::string, Phrase> phrases;
};

Chord ParseChord(std::string_view word) {
    // TakeNoteName shortens `word`, so that only the kind is left to look up: `Bbm` gives root 10
    // and leaves `m`.
    const int root = TakeNoteName(word);
    if (!kChordKinds.contains(word)) {
        throw TextError("unknown kind of chord", word);
    }
    return {root, kChordKinds.at(word)};
}

void AppendDrumGrid(Phrase& phrase, std::string_view grid) {
    for (const char mark : grid) {
        if (mark != '.') {
            phrase.strikes.push_back({.gain = mark == 'x' ? 1 : kSoftHit, .step = phrase.steps});
        }
        ++phrase.steps;
    }
}

// Tones joined by `+` start on the same step, and the phrase moves on once for all of them. `C4:4
// D4 E4:8` fills 16 steps, as D4 takes over the length 4. A `-` moves on without a strike.
void AppendNote(Phrase& phrase, std::string_view word) {
    const std::vector<std::string> sides = Split(word, ':');
    if (sides.size() > 1) {
        phrase.noteSteps = static_cast<int>(ParseNumber(sides[1]));
    }
    if (sides[0] != "-") {
        for (const std::string& tone : Split(sides[0], '+')) {
            // A leading digit marks a chord tone, so a score cannot give a pitch in hertz,
            // although ParsePitch would read one.
            const bool isChordTone = std::isdigit(static_cast<unsigned char>(tone[0])) != 0;
            phrase.strikes.push_back({.kind = isChordTone ? Strike::Kind::ChordTone : Strike::Kind::Pitch,
                                      .value = isChordTone ? ParseNumber(tone) : ParsePitch(tone),
                                      .step = phrase.steps,
                                      .steps = phrase.noteSteps});
        }
    }
    phrase.steps += phrase.noteSteps;
}

double PitchOf(const Strike& strike, const Voice& voice, const Chord& chord) {
    const double lowest = voice.pitches.front();
    if (strike.kind != Strike::Kind::ChordTone) {
        return strike.kind == Strike::Kind::Pitch ? strike.value : lowest;
    }
    // Tones count upwards through the chord, from its first root at or above the voice's own pitch.
    const auto tone = static_cast<std::size_t>(strike.value) - 1;
    const std::size_t octave = tone / chord.intervals.size();
    // With a lowest pitch of 48 and a G major chord (root 7), this gives 7 + 12 * 4 = 55. Tone 4
    // then wraps round to the root, one octave up: 67.
    const double root = chord.root + 12 * std::ceil((lowest - chord.root) / 12);
    return root + chord.intervals[tone % chord.intervals.size()] + 12 * static_cast<double>(octave);
}

class Score {
public:
    void ReadLine(const std::string& keyword, Words words) {
        if (keyword == "tempo") {
            secondsPerStep = 60 / ParseNumber(OnlyWord(keyword, words)) / kStepsPerBeat;
        } else if (keyword == "beats") {
            // Phrases are checked against the value in force when they are read, but rendering
            // uses the last one, so `beats` belongs above the phrases.
            stepsPerBar = static_cast<int>(ParseNumber(OnlyWord(keyword, words)) * kStepsPerBeat);
        } else if (keyword == "voice" && words.size() >= 2) {
            // Further `voice` lines with the same name add layers, which play the same phrase
            // together.
            instruments[words[0]].push_back(ParseVoice(words[1], words.subspan(2)));
        } else if (keyword == "section" && !words.empty()) {
            BeginSection(words[0], words.subspan(1));
        } else if (keyword == "chords" && current != nullptr) {
            ReadChords(words);
        } else if (instruments.contains(keyword) && current != nullptr) {
            ReadPhrase(current->phrases[keyword], words);
        } else if (keyword == "play") {
            // The order holds copies of the sections as they are now; lines that change a section
            // later do not reach them.
            std::ranges::transform(words, std::back_inserter(order), [&](auto& name) { return FindSection(name); });
        } else {
            throw TextError("unknown or misplaced word", keyword);
        }
    }

    Wave Render() const {
        if (order.empty()) {
            throw TextError("the score has no line", "play");
        }
        Wave track;
        int step = 0;
        for (const Section& section : order) {
            for (const auto& [instrument, phrase] : section.phrases) {
                for (const Voice& voice : instruments.at(instrument)) {
                    PlayPhrase(track, section, phrase, voice, step);
                }
            }
            step += StepsIn(section);
        }
        FoldIntoLoop(track, SampleCount(step * secondsPerStep));
        ScaleToLoudness(track, kLoudness);
        return track;
    }

private:
    const Section& FindSection(const std::string& name) const {
        if (!sections.contains(name) || sections.at(name).bars.empty()) {
            throw TextError("no section with chords is called", name);
        }
        return sections.at(name);
    }

    void BeginSection(const std::string& name, Words likeness) {
        // Adding to a std::map does not move its elements, so `current` stays valid when more
        // sections follow.
        current = &sections[name];
        if (likeness.empty()) {
            return;
        }
        if (likeness.front() != "like") {
            throw TextError("expected 'like', found", likeness.front());
        }
        *current = FindSection(OnlyWord("like", likeness.subspan(1)));
        for (auto& [instrument, phrase] : current->phrases) {
            phrase.isInherited = true;
        }
    }

    void ReadChords(Words words) {
        // A new `chords` line replaces the bars, whether they were copied by `like` or written
        // earlier.
        current->bars.clear();
        for (const std::string& bar : words) {
            std::ranges::transform(Split(bar, ','), std::back_inserter(current->bars.emplace_back()), ParseChord);
        }
    }

    void ReadPhrase(Phrase& phrase, Words words) const {
        if (phrase.isInherited) {
            phrase = {};
        }
        std::string_view previous;
        for (const std::string& word : words) {
            if (word == "|") {
                CheckBarIsFull(phrase, previous);
            } else if (word.find_first_not_of("xo.") == std::string::npos) {
                AppendDrumGrid(phrase, word);
            } else {
                AppendNote(phrase, word);
            }
            previous = word;
        }
        CheckBarIsFull(phrase, previous);
    }

    // Tests the running total, which must be a whole number of bars. Zero is refused as well,
    // because PlayPhrase advances by `phrase.steps` and would otherwise never reach the end of the
    // section.
    void CheckBarIsFull(const Phrase& phrase, std::string_view lastWord) const {
        if (phrase.steps <= 0 || phrase.steps % stepsPerBar != 0) {
            throw TextError("a bar has the wrong length; it ends with", lastWord);
        }
    }

    int StepsIn(const Section& section) const { return static_cast<int>(section.bars.size()) * stepsPerBar; }

    const Chord& ChordAt(const Section& section, int step) const {
        const std::vector<Chord>& bar = section.bars.at(static_cast<std::size_t>(step / stepsPerBar));
        // The chords share the bar evenly. Multiplying before dividing keeps the integer
        // arithmetic right: with two chords in 16 steps, step 7 gives 14 / 16 = 0 and step 8 gives
        // 16 / 16 = 1.
        return bar.at(static_cast<std::size_t>(step % stepsPerBar * std::ssize(bar) / stepsPerBar));
    }

    void PlayPhrase(Wave& track, const Section& section, const Phrase& phrase, const Voice& voice, int first) const {
        for (int repeat = 0; repeat < StepsIn(section); repeat += phrase.steps) {
            for (const Strike& strike : phrase.strikes) {
                const int step = repeat + strike.step;
                if (step >= StepsIn(section)) {
                    return;
                }
                // The start is worked out from the total number of steps, so rounding does not add
                // up along the track. The seed is the step within the section: noise differs from
                // step to step, but is the same whenever the section returns.
                Play(track, voice,
                     {.start = (first + step) * secondsPerStep,
                      .length = voice.length > 0 ? voice.length : strike.steps * secondsPerStep * kLegato,
                      .pitch = PitchOf(strike, voice, ChordAt(section, step)),
                      .gain = strike.gain,
                      .noiseSeed = static_cast<unsigned>(step)});
            }
        }
    }

    // The defaults are 120 beats a minute and four beats to the bar: 60 / 120 / 4 = 0.125 and 4 *
    // 4 = 16.
    double secondsPerStep = 0.125;
    int stepsPerBar = 16;
    std::map<std::string, std::vector<Voice>> instruments;
    std::map<std::string, Section> sections;
    Section* current = nullptr;
    std::vector<Section> order;
};

}  // namespace

Wave RenderScore(const std::filesystem::path& file) {
    Score score;
    ReadLines(file, [&](const std::string& keyword, Words words) { score.ReadLine(keyword, words); });
    return score.Render();
}

}  // namespace tarvock::sound
