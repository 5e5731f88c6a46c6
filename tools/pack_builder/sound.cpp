/*
 * Turns one recipe line into the bytes of an MP3. The line becomes a list of tones, either
 * composed as music or taken from a table of named effects; the tones are added into one buffer of
 * samples, which is brought to a fixed peak and encoded. The echo has to come before the
 * levelling, since it raises the peak, and the levelling before the encoder, which expects samples
 * between -1 and 1. A sound name without a voice and a failing encoder are both reported as
 * RecipeError.
 */
#include "sound.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>

namespace art {
namespace {

using Samples = std::vector<float>;
using Tones = std::vector<Tone>;
using enum Wave;

constexpr double TURN = 2 * std::numbers::pi;
// The constant bit rate handed to the encoder: 48 kilobits come to 6000 bytes for each second of
// sound.
constexpr int KILOBITS = 48;

// Notes start `step` seconds apart and sound for `ring` seconds, so they overlap when the ring is
// longer. In "coin" the second note starts at 0.07 while the first lasts until 0.4.
Tones arpeggio(Wave wave, const std::vector<int>& notes, double step, double ring) {
    Tones tones;
    for (const int note : notes) {
        tones.push_back(
            {wave, step * static_cast<double>(tones.size()), ring, noteFrequency(note), noteFrequency(note)});
    }
    return tones;
}

Tones voiceOf(const std::string& name) {
    // The numbers follow the fields of Tone: start, length, from, to, then gain and attack where
    // the defaults do not suit.
    const std::map<std::string, Tones> voices{
        {"click", {{Sine, 0, 0.07, 900, 520}, {Noise, 0, 0.02, 4000, 2000, 0.3}}},
        {"coin", arpeggio(Bell, {83, 88}, 0.07, 0.4)},
        {"chime", arpeggio(Bell, {76, 79, 84}, 0.08, 0.7)},
        {"levelup", arpeggio(Pluck, {60, 64, 67, 72, 76, 79, 84}, 0.07, 0.8)},
        {"fanfare", arpeggio(Reed, {60, 60, 64, 67, 72, 67, 72, 76}, 0.15, 0.7)},
        {"defeat", arpeggio(Reed, {64, 62, 60, 59, 57, 45}, 0.27, 0.8)},
        {"open",
         {{Noise, 0, 0.25, 400, 2500, 1, 0.1}, {Bell, 0.16, 0.6, 784, 784, 0.6}, {Bell, 0.24, 0.6, 1175, 1175, 0.6}}},
        {"error", arpeggio(Reed, {50, 46}, 0.12, 0.18)},
        {"swish", {{Noise, 0, 0.28, 5000, 500, 1, 0.08}}},
        {"hit", {{Noise, 0, 0.16, 2600, 300}, {Sine, 0, 0.2, 170, 55}}},
        {"clang", {{Noise, 0, 0.08, 6000, 1500}, {Bell, 0, 0.4, 1240, 1220, 0.6}, {Bell, 0, 0.3, 1730, 1700, 0.4}}},
        {"arrow", {{Pluck, 0, 0.12, 260, 190, 0.6}, {Noise, 0.02, 0.25, 7000, 1800, 0.7, 0.04}}},
        {"shot", {{Noise, 0, 0.35, 6000, 200}, {Sine, 0, 0.15, 220, 50}}},
        {"boom", {{Noise, 0, 1.0, 1500, 60}, {Sine, 0, 0.7, 100, 32, 0.8}}},
        {"fire",
         {{Noise, 0, 0.8, 500, 1500, 1, 0.12},
          {Noise, 0.1, 0.06, 6000, 4000, 0.3},
          {Noise, 0.3, 0.05, 6000, 4000, 0.25}}},
        {"ice", arpeggio(Bell, {100, 95, 98, 91, 96}, 0.04, 0.35)},
        {"water",
         {{Noise, 0, 0.6, 2500, 600, 0.7, 0.05}, {Sine, 0.05, 0.12, 300, 800}, {Sine, 0.18, 0.1, 420, 1000, 0.7}}},
        {"thunder", {{Noise, 0, 0.15, 9000, 3000}, {Noise, 0.06, 1.1, 1200, 70, 1.2}}},
        {"magic",
         {{Sine, 0, 0.6, 350, 1500, 0.7, 0.15},
          {Sine, 0.05, 0.6, 530, 2200, 0.4, 0.15},
          {Bell, 0.3, 0.5, 1568, 1568, 0.5}}},
        {"heal", arpeggio(Sine, {72, 76, 79, 83, 86}, 0.09, 0.7)},
        {"dark",
         {{Reed, 0, 0.9, 130, 62, 1, 0.15}, {Reed, 0, 0.9, 138, 66, 0.8, 0.2}, {Noise, 0, 0.8, 700, 150, 0.6, 0.2}}},
        {"roar",
         {{Reed, 0, 0.8, 115, 68, 1, 0.09}, {Reed, 0, 0.8, 89, 55, 0.8, 0.09}, {Noise, 0, 0.8, 900, 300, 1, 0.09}}},
        {"yell", {{Reed, 0, 0.36, 270, 180, 1, 0.04}, {Noise, 0, 0.16, 2200, 1000, 0.35, 0.02}}},
    };
    if (!voices.contains(name)) throw RecipeError("there is no sound \"" + name + "\"");
    return voices.at(name);
}

// The end of the tone that finishes last, which need not be the last in the list.
double lengthOf(const Tones& tones) {
    double seconds = 0;
    for (const auto& tone : tones) seconds = std::max(seconds, tone.start + tone.length);
    return seconds;
}

Tune composeEffect(const Layer& layer) {
    Tones tones = voiceOf(layer.painter);
    // "time" sets the length of the whole effect. "coin" lasts 0.47 seconds, so a time of 0.94
    // doubles every start and length, while the attacks keep their own length.
    const double stretch = std::clamp(layer.number("time", lengthOf(tones)), 0.02, 30.0) / lengthOf(tones);
    for (auto& tone : tones) {
        tone.start *= stretch;
        tone.length *= stretch;
    }
    // The silence at the end keeps effects from wrapping round in `render`, which would put their
    // tails at the start.
    return {tones, lengthOf(tones) + 0.15};
}

// `left` falls from 1 to 0 over the tone. The overtones of Pluck and Bell are multiplied by it, so
// they die sooner than the base note and the sound grows duller.
double waveAt(Wave wave, double phase, double left) {
    switch (wave) {
        case Pluck: return std::sin(phase) + left * (0.5 * std::sin(2 * phase) + 0.25 * left * std::sin(3 * phase));
        case Bell: return std::sin(phase) + 0.35 * left * std::sin(2.76 * phase);
        case Reed: return 0.8 * std::sin(phase + 1.3 * std::sin(phase));
        default: return std::sin(phase);
    }
}

/// What runs past the end comes in at the start, so that a loop has no seam.
void render(const Tone& tone, double pitch, Samples& samples) {
    // The seed comes from the tone itself, so the same recipe gives the same noise on each run.
    Dice dice(static_cast<std::uint64_t>(tone.from));
    const auto first = static_cast<std::size_t>(tone.start * SAMPLE_RATE);
    const int count = static_cast<int>(tone.length * SAMPLE_RATE);
    // The factor per sample that turns `from` into `to` after `count` steps. Equal ratios in equal
    // times make the glide sound even; both frequencies must be above 0.
    const double glide = std::pow(tone.to / tone.from, 1.0 / count);
    double step = TURN * tone.from * pitch / SAMPLE_RATE, phase = 0, noise = 0;
    for (int i = 0; i < count; ++i, phase += step, step *= glide) {
        const double left = 1 - 1.0 * i / count;
        // The sound rises in a straight line over the attack, 88 samples at the default 0.004
        // seconds, then falls with the square of what is left: a quarter at half time. Starting
        // and ending near 0 avoids clicks.
        const double envelope = std::min(1.0, i / (tone.attack * SAMPLE_RATE)) * left * left;
        // A low-pass filter: the noise moves part of the way to each new random value. At 4000 Hz
        // that part is about 0.53, at 400 Hz about 0.10, which sounds darker. It stays below 1
        // however large the step.
        if (tone.wave == Noise) noise += (dice.between(-3, 3) - noise) * step / (1 + step);
        const double value = tone.wave == Noise ? noise : waveAt(tone.wave, phase, left);
        samples[(first + i) % samples.size()] += static_cast<float>(value * envelope * tone.gain);
    }
}

void addEcho(Samples& samples) {
    // Both echoes read this untouched copy. Reading the buffer being written would echo the echoes
    // too.
    const Samples dry = samples;
    for (const auto& [delay, gain] : {std::pair(0.19, 0.26F), {0.37, 0.14F}}) {
        const auto lag = static_cast<std::size_t>(delay * SAMPLE_RATE);
        // The index wraps as in `render`, so the echo of a loop's end is heard at its start.
        for (std::size_t i = 0; i < dry.size(); ++i) samples[(i + lag) % dry.size()] += dry[i] * gain;
    }
}

void normalize(Samples& samples, float level) {
    // The small floor keeps a silent buffer from dividing by zero.
    float peak = 1e-6F;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples) sample *= level / peak;
}

std::string encodeMp3(const Samples& samples) {
    // The encoder fills shared tables when it starts.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);
    // The encoder is closed on every way out, also when one of the checks below throws.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), SAMPLE_RATE);
    lame_set_brate(lame.get(), KILOBITS);
    lame_set_quality(lame.get(), 7);
    // LAME would otherwise reserve a first frame for a tag that the caller has to fill in after
    // the flush.
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw RecipeError("the MP3 encoder did not start");
    // One buffer takes both the body and the flushed tail; the fixed reserve matters most for
    // short sounds, which still yield whole frames.
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 16384);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(),
                                                   static_cast<int>(samples.size()), bytes.data(), room);
    // After a failed encode `body` is negative and must not be used as an offset, so the flush is
    // skipped and the check below reports both failures.
    const int tail = body < 0 ? -1 : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
    if (tail < 0) throw RecipeError("the MP3 encoder failed");
    return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace

double noteFrequency(double note) {
    // Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880. Fractions lie between the
    // keys.
    return 440 * std::exp2((note - 69) / 12);
}

std::string makeSound(const std::string& line) {
    // Only the first layer of the line is used.
    const Layer layer = parseLine(line).front();
    const bool isMusic = layer.painter == "music";
    const Tune tune = isMusic ? composeMusic(layer) : composeEffect(layer);
    Samples samples(static_cast<std::size_t>(tune.seconds * SAMPLE_RATE));
    // The pitch scales the frequencies but not the lengths: 2 sounds an octave higher and lasts
    // just as long.
    for (const auto& tone : tune.tones) render(tone, std::clamp(layer.number("pitch", 1), 0.1, 8.0), samples);
    if (isMusic) addEcho(samples);
    normalize(samples, isMusic ? 0.4F : 0.55F);
    return encodeMp3(samples);
}

}  // namespace art
