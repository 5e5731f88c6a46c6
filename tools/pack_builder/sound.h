// Synthesized sound effects and music.
#pragma once

#include <string>
#include <vector>

#include "dice.h"
#include "layer.h"

namespace art {

inline constexpr int SAMPLE_RATE = 22050;

enum class Wave { Sine, Pluck, Bell, Reed, Noise };

/// One note or noise. Its frequency (for noise, the brightness) glides from `from` to `to` while it dies away.
struct Tone {
    Wave wave;
    double start;
    double length;
    double from;
    double to;
    double gain = 1;
    double attack = 0.004;
};

/// The frequency of a MIDI note number.
double noteFrequency(double note);

struct Tune {
    std::vector<Tone> tones;
    double seconds = 0;
};

/// A loop of eight bars in the layer's mood.
Tune composeMusic(const Layer& layer);

/// The MP3 file that a line describes.
std::string makeSound(const std::string& line);

}  // namespace art
