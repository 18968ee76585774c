/*
 * Reads voices and turns their notes into sound. For each note, Synthesise runs sample by sample
 * through a fixed chain: oscillator, low-pass, drive, high-pass and envelope. The oscillators and
 * filters carry state from one sample to the next, so each note gets fresh ones and must be
 * computed in order. Play synthesises a note once and mixes that same wave into the track again
 * for every echo.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace tarvock::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Stays below half the sample rate, where the tangent in Filter would grow without bound.
constexpr double kHighestFrequency = 0.45 * kSampleRate;
constexpr double kFlatResonance = 0.7;
// Without a decay of its own, a note of length L decays with time constant L / 3, which brings it
// down to about 5% after L if sustain is 0.
constexpr double kDecaysPerNote = 3;
constexpr double kVibratoOnset = 0.25;
constexpr double kQuietestEcho = 0.02;
constexpr double kLoudestEcho = 0.9;

const std::map<std::string_view, Shape> kShapes = {
    {"sine", Shape::Sine}, {"triangle", Shape::Triangle}, {"pulse", Shape::Pulse},
    {"saw", Shape::Saw},   {"noise", Shape::Noise},
};

// A new setting that is a plain number needs only a field in Voice and a row here, as ParseVoice
// writes through these member pointers.
const std::map<std::string_view, double Voice::*> kSettings = {
    {"gain", &Voice::gain},           {"at", &Voice::at},
    {"step", &Voice::step},           {"length", &Voice::length},
    {"attack", &Voice::attack},       {"decay", &Voice::decay},
    {"sustain", &Voice::sustain},     {"release", &Voice::release},
    {"slide", &Voice::slide},         {"glide", &Voice::glide},
    {"vibrato", &Voice::vibrato},     {"tremolo", &Voice::tremolo},
    {"rate", &Voice::rate},           {"detune", &Voice::detune},
    {"duty", &Voice::duty},           {"fm", &Voice::fm},
    {"ratio", &Voice::ratio},         {"drive", &Voice::drive},
    {"lowpass", &Voice::lowpass},     {"sweep", &Voice::sweep},
    {"resonance", &Voice::resonance}, {"highpass", &Voice::highpass},
    {"echo", &Voice::echo},           {"delay", &Voice::delay},
};

/// What to add to a unit-high jump at phase 0 to round it off over two samples, so that it does not alias.
double Rounding(double phase, double advance) {
    if (phase < advance) {
        return -std::pow(1 - phase / advance, 2);
    }
    if (phase > 1 - advance) {
        return std::pow(1 + (phase - 1) / advance, 2);
    }
    return 0;
}

// The saw drops from 1 to -1 where the phase wraps. The rounding pulls both sides of that drop
// towards 0, so that they meet there.
double SawAt(double phase, double advance) {
    return 2 * phase - 1 - Rounding(phase, advance);
}

class Oscillator {
public:
    Oscillator(const Voice& source, unsigned noiseSeed) : voice(source), noise(noiseSeed) {}

    double Next(double frequency, double fmDepth) {
        const double advance = std::min(frequency, kHighestFrequency) / kSampleRate;
        // Adding up the phase, instead of multiplying frequency by time, avoids clicks when the
        // pitch moves. The total is not wrapped, because the modulator would jump at each wrap if
        // `ratio` were not whole.
        turns += advance;
        const double bent = turns + fmDepth * std::sin(kTurn * turns * voice.ratio) / kTurn;
        // Taking off the floor keeps the phase from 0 up to 1 even where modulation bends it below
        // zero.
        const double phase = bent - std::floor(bent);
        switch (voice.shape) {
            case Shape::Sine:
                return std::sin(kTurn * phase);
            case Shape::Triangle:
                return std::asin(std::sin(kTurn * phase)) * 4 / kTurn;
            case Shape::Pulse:
                // Two saws that are `duty` apart differ by one of two constant levels. A duty of
                // 0.5 gives -1 and 1; 0.25 gives -0.5 for three quarters of the turn and 1.5 for
                // the rest, which still averages 0.
                return SawAt(phase, advance) - SawAt(std::fmod(phase + voice.duty, 1), advance);
            case Shape::Saw:
                return SawAt(phase, advance);
            case Shape::Noise:
                return 2.0 * static_cast<double>(noise()) / std::mt19937::max() - 1;
        }
        return 0;
    }

private:
    // Only a reference, so the voice must outlive the oscillator.
    const Voice& voice;
    std::mt19937 noise;
    double turns = 0;
};

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    struct Bands {
        double low;
        double high;
    };

    Bands Next(double input, double cutOff, double resonance) {
        const double slope = std::tan(std::numbers::pi * std::min(cutOff, kHighestFrequency) / kSampleRate);
        const double damping = 1 / resonance;
        // Low, band and high depend on each other within the same sample. This solves for `high`
        // first, from the states left by the previous call, and the other two follow from it.
        const double high = (input - (slope + damping) * bandState - lowState) / (1 + slope * (slope + damping));
        const double band = bandState + slope * high;
        const double low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, high};
    }

private:
    double bandState = 0;
    double lowState = 0;
};

// A duration of 0 counts as already over, so an attack of 0 starts at full strength.
double Ramp(double time, double duration) {
    return duration > 0 ? std::clamp(time / duration, 0.0, 1.0) : 1;
}

Wave Synthesise(const Voice& voice, const Note& note) {
    Wave wave(SampleCount(note.length + voice.release));
    Oscillator oscillator(voice, note.noiseSeed);
    // With the same seed, both oscillators draw the same noise, so detuning leaves a noise voice
    // unchanged.
    Oscillator detuned(voice, note.noiseSeed);
    Filter lowpass;
    Filter highpass;
    const double decay = voice.decay > 0 ? voice.decay : note.length / kDecaysPerNote;

    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = Ramp(time, note.length);
        const double wobble = std::sin(kTurn * voice.rate * time);
        // Stays at 1 during the attack, then falls exponentially towards `sustain`. It also scales
        // the modulation depth below, so a note loses brightness as it loses volume.
        const double fade = std::lerp(voice.sustain, 1.0, std::exp(-std::max(time - voice.attack, 0.0) / decay));
        // The slide is reached after `glide` seconds, or at the end of the note if no glide is
        // set, and is then held. Vibrato grows in over the first quarter of a second.
        const double pitch = note.pitch + voice.slide * (voice.glide > 0 ? Ramp(time, voice.glide) : progress) +
                             voice.vibrato * wobble * Ramp(time, kVibratoOnset);

        double sample = oscillator.Next(Frequency(pitch), voice.fm * fade);
        if (voice.detune != 0) {
            sample = (sample + detuned.Next(Frequency(pitch + voice.detune), voice.fm * fade)) / 2;
        }
        // The cut-off moves by equal ratios in equal times: from 8000 to 500, it passes 2000
        // halfway through the note.
        const double cutOff = voice.lowpass * (voice.sweep > 0 ? std::pow(voice.sweep / voice.lowpass, progress) : 1);
        sample = lowpass.Next(sample, cutOff, voice.resonance).low;
        if (voice.drive > 0) {
            // Drive follows the low-pass, so the overtones that it adds are not filtered away by
            // it.
            sample = std::tanh(sample * voice.drive);
        }
        sample = highpass.Next(sample, voice.highpass, kFlatResonance).high;

        const double gate = Ramp(time, voice.attack) * (1 - Ramp(time - note.length, voice.release));
        // Tremolo only ever lowers the level: at 0.4, the factor swings between 0.6 and 1.
        wave[i] = sample * gate * fade * (1 - voice.tremolo * (1 - wobble) / 2);
    }
    return wave;
}

}  // namespace

Voice ParseVoice(std::string_view shape, Words settings) {
    if (!kShapes.contains(shape)) {
        // The wording is general because a recipe passes any first word that it does not know here
        // as a shape.
        throw TextError("unknown word", shape);
    }
    Voice voice;
    voice.shape = kShapes.at(shape);
    for (const std::string& setting : settings) {
        const std::vector<std::string> sides = Split(setting, '=');
        if (sides.size() == 2 && sides[0] == "pitch") {
            // The list replaces the default pitch. It cannot end up empty, since Split gives at
            // least one piece and ParsePitch throws on what it cannot read; PitchOf relies on
            // this.
            voice.pitches.clear();
            std::ranges::transform(Split(sides[1], ','), std::back_inserter(voice.pitches), ParsePitch);
        } else if (sides.size() == 2 && kSettings.contains(sides[0])) {
            voice.*kSettings.at(sides[0]) = ParseNumber(sides[1]);
        } else {
            throw TextError("unknown setting", setting);
        }
    }
    return voice;
}

void Play(Wave& track, const Voice& voice, const Note& note) {
    const Wave wave = Synthesise(voice, note);
    double start = note.start;
    // An echo of 0.5 plays the note six times, down to a strength of 0.03125. The cap of 0.9 makes
    // the loop end even when `echo` is 1 or more.
    for (double strength = 1; strength > kQuietestEcho; strength *= std::min(voice.echo, kLoudestEcho)) {
        Mix(track, wave, SampleCount(start), voice.gain * note.gain * strength);
        start += voice.delay;
    }
}

}  // namespace tarvock::sound
