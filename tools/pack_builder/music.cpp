// Short loops: four chords twice over, a bass, a broken chord, a pentatonic tune and perhaps drums.
#include <algorithm>
#include <array>

#include "sound.h"

namespace art {
namespace {

constexpr int BARS = 8;
constexpr int STEPS_A_BAR = 8;

// The root counts semitones from the mood's key, the third counts them up from the root (4 in a
// major chord, 3 in a minor one), and addBacking fixes the fifth at 7. On key 60, {-3, 3} gives
// the pitches 57, 60 and 64.
struct Chord {
    int root;
    int third;
};

struct Mood {
    std::string_view name;
    double beatsAMinute;
    int key;
    std::array<int, 5> scale;
    std::array<Chord, 4> chords;
    Wave lead;
    bool drums;
};

constexpr std::array MAJOR{0, 2, 4, 7, 9}, MINOR{0, 3, 5, 7, 10};

constexpr Mood MOODS[] = {
    {"calm", 84, 60, MAJOR, {{{0, 4}, {-3, 3}, {-7, 4}, {-5, 4}}}, Wave::Pluck, false},
    {"march", 112, 62, MAJOR, {{{0, 4}, {-7, 4}, {-3, 3}, {-5, 4}}}, Wave::Reed, true},
    {"battle", 140, 57, MINOR, {{{0, 3}, {-4, 4}, {-2, 4}, {-5, 3}}}, Wave::Reed, true},
    {"mystic", 72, 62, MINOR, {{{0, 3}, {-2, 4}, {-4, 4}, {-2, 4}}}, Wave::Bell, false},
};

/// How many steps each note of a bar lasts.
constexpr std::array<std::array<int, 5>, 4> RHYTHMS{
    {{2, 1, 1, 2, 2}, {3, 1, 2, 2, 0}, {2, 2, 1, 1, 2}, {2, 2, 4, 0, 0}}};

Tone note(Wave wave, int pitch, double start, double length, double gain, double attack = 0.008) {
    return {wave, start, length, noteFrequency(pitch), noteFrequency(pitch), gain, attack};
}

void addBacking(Tune& tune, const Mood& mood, Chord chord, double start, double step) {
    const int root = mood.key + chord.root;
    const std::array broken{0, 7, 12, chord.third + 12};
    // The held notes last 11 steps in a bar of 8, so each chord rings 3 steps into the next and
    // the change leaves no gap.
    for (const int interval : {0, chord.third, 7})
        tune.tones.push_back(note(Wave::Sine, root + interval, start, step * 11, 0.2, step * 2));
    for (int i = 0; i < STEPS_A_BAR; ++i) {
        const double at = start + i * step;
        tune.tones.push_back(note(Wave::Pluck, root - 12 + broken.at(i % 4), at, step * 2.5, 0.2));
        if (i % (mood.drums ? 2 : 4) == 0) tune.tones.push_back(note(Wave::Pluck, root - 12, at, step * 3, 0.35));
        if (!mood.drums) continue;
        if (i % 4 == 0)
            tune.tones.push_back({Wave::Sine, at, 0.18, 130, 45, 0.7});
        else
            tune.tones.push_back({Wave::Noise, at, i % 4 == 2 ? 0.14 : 0.04, 5000, 2500, i % 4 == 2 ? 0.2 : 0.07});
    }
}

void addMelody(Tune& tune, const Mood& mood, Chord chord, Dice dice, bool endsPhrase, double start, double step) {
    int degree = 3 + dice.below(4);
    bool first = true;
    // Each row adds up to the 8 steps of a bar, and a 0 ends a row of fewer notes. The last row,
    // which closes on a long note, is kept for the end of a phrase.
    for (const int steps : RHYTHMS.at(endsPhrase ? 3 : dice.below(3))) {
        if (steps == 0) break;
        // The tune moves one degree at a time; at 2 or 8 the clamp may repeat the degree instead
        // of leaving the range. Degrees above 4 continue an octave higher: degree 7 in MAJOR is 4
        // + 12 = 16 semitones above the key.
        degree = std::clamp(degree + (dice.below(2) == 0 ? 1 : -1), 2, 8);
        // A bar opens on a note of its chord.
        const int pitch =
            first ? chord.root + 12 + (degree % 2 == 0 ? 0 : chord.third) : mood.scale.at(degree % 5) + degree / 5 * 12;
        tune.tones.push_back(note(mood.lead, mood.key + pitch, start, step * (steps + 2), 0.5, 0.015));
        start += steps * step;
        first = false;
    }
}

}  // namespace

Tune composeMusic(const Layer& layer) {
    const Mood* mood = std::ranges::find(MOODS, layer.text, &Mood::name);
    if (mood == std::end(MOODS)) throw RecipeError("there is no music \"" + layer.text + "\"");
    // A step is half a beat: at 84 beats a minute it lasts 30 / 84 = 0.357 seconds, and the loop's
    // 64 steps about 22.9.
    const double step = 30 / mood->beatsAMinute;
    Tune tune{{}, BARS * STEPS_A_BAR * step};
    for (int bar = 0; bar < BARS; ++bar) {
        const Chord chord = mood->chords.at(bar % 4);
        const double start = bar * STEPS_A_BAR * step;
        addBacking(tune, *mood, chord, start, step);
        // The second phrase begins as the first and then goes its own way.
        const Dice dice(hashOf(layer.text + layer.option("seed")) + 977ULL * (bar < 6 ? bar % 4 : bar));
        // The dice are seeded with bar numbers 0, 1, 2, 3, 0, 1, 6 and 7, so bars 4 and 5 repeat
        // the tune of bars 0 and 1 over the same chords.
        addMelody(tune, *mood, chord, dice, bar % 4 == 3, start, step);
    }
    return tune;
}

}  // namespace art
