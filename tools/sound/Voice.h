#pragma once

#include "Text.h"
#include "Wave.h"

#include <vector>

namespace tarvock::sound {

enum class Shape { Sine, Triangle, Pulse, Saw, Noise };

/// One oscillator with its envelope, filters and echo. docs/sound.md explains every setting.
struct Voice {
    Shape shape = Shape::Sine;
    std::vector<double> pitches = {60};
    double gain = 1;

    // When and for how long it sounds in an effect; in a tune the score decides.
    double at = 0;
    double step = 0;
    double length = 0;

    double attack = 0.002;
    double decay = 0;
    double sustain = 0;
    double release = 0.02;

    double slide = 0;
    double glide = 0;
    double vibrato = 0;
    double tremolo = 0;
    double rate = 5.5;
    double detune = 0;

    double duty = 0.5;
    double fm = 0;
    double ratio = 1;
    double drive = 0;

    double lowpass = 8000;
    double sweep = 0;
    double resonance = 0.7;
    double highpass = 20;

    double echo = 0;
    double delay = 0.1;
};

/// Reads a voice from its shape and its `setting=value` words.
Voice ParseVoice(std::string_view shape, Words settings);

/// One note for a voice to play. Times are in seconds.
struct Note {
    double start = 0;
    double length = 0;
    double pitch = 0;
    double gain = 1;
    unsigned noiseSeed = 1;
};

/// Adds the note and its echoes to the track.
void Play(Wave& track, const Voice& voice, const Note& note);

}  // namespace tarvock::sound
