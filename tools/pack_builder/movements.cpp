// How models move. Every kind shares these; a creature has only "root" and "body" to move.
#include "models.h"

namespace art {
namespace {

void append(std::vector<Track>& tracks, const std::vector<Track>& more) {
    tracks.insert(tracks.end(), more.begin(), more.end());
}

/// Rest, a wind-up, the blow, a moment's hold, and rest again.
std::vector<Key> strike(double windUp, double blow, double rest = 0) {
    // Each key is a time from 0 to 1 and a value. The blow lands at 0.48, a tenth after the
    // wind-up ends, which makes it sudden. Scales need a rest of 1, since 0 would flatten the
    // model.
    return {{0, rest}, {0.3, windUp}, {0.38, windUp}, {0.48, blow}, {0.7, blow}, {1, rest}};
}

std::vector<Track> flutter(double reach) {
    // These tracks are listed for every kind of model, though a rig has an aura only in some
    // recipes, so a track may name a bone that is not there.
    return {{"cape", "turn", wave(reach / 2, reach / 2, 0.2)},
            {"left_wing", "turn", wave(0, 9)},
            {"right_wing", "turn", wave(0, -9)},
            {"aura", "alpha", wave(0.8, 0.2)}};
}

std::vector<Track> standing(const Layer& layer) {
    // A thing gets no movement of its body, and with a reach of 0 none of a cape either.
    if (layer.painter == "thing") return flutter(0);
    std::vector<Track> tracks = flutter(5);
    if (layer.painter == "flyer") append(tracks, {{"body", "y", wave(0, 6)}, {"body", "turn", wave(0, 2, 0.25)}});
    // Height and width get opposite signs, so the beast narrows a little as it stretches, like
    // breathing.
    if (layer.painter == "beast") append(tracks, {{"body", "sy", wave(1, 0.025)}, {"body", "sx", wave(1, -0.012)}});
    if (layer.painter == "figure") {
        append(tracks, {{"body", "y", wave(-0.6, 1.2)},
                        {"head", "turn", wave(0, 1.6, 0.15)},
                        {"arm", "turn", wave(0, 3, 0.1)},
                        {"free_arm", "turn", wave(0, -4, 0.1)}});
    }
    return tracks;
}

std::vector<Track> walking(const Layer& layer) {
    std::vector<Track> tracks = flutter(22);
    append(tracks, {{"root", "y", wave(3, 3, 0.25, 2)},
                    {"body", "turn", wave(5, layer.painter == "figure" ? 1 : 5)},
                    {"left_leg", "turn", wave(0, 38)},
                    {"right_leg", "turn", wave(0, -38)},
                    {"arm", "turn", wave(0, 14)},
                    {"free_arm", "turn", wave(0, -32)}});
    return tracks;
}

std::vector<Track> attacking(const Layer& layer) {
    // Shooting drives the model back: the root goes 3 forward and then 9 behind its place. The
    // blow below does the opposite, drawing back 12 and lunging 26 forward.
    if (layer.has("bow") || layer.has("gun")) {
        return {{"arm", "turn", strike(-38, -48)},
                {"weapon", "turn", strike(38, 36)},
                {"free_arm", "turn", strike(-100, 40)},
                {"root", "x", strike(3, -9)},
                {"body", "turn", strike(3, -7)}};
    }
    return {{"root", "x", strike(-12, 26)},        {"body", "turn", strike(-13, 16)},
            {"arm", "turn", strike(-88, 14)},      {"weapon", "turn", strike(62, 62)},
            {"free_arm", "turn", strike(-25, 45)}, {"left_leg", "turn", strike(-8, 30)},
            {"right_leg", "turn", strike(8, -28)}, {"cape", "turn", strike(-6, 24)}};
}

std::vector<Track> leaping(const Layer& layer) {
    std::vector<Track> tracks = attacking(layer);
    // attacking moves the root only along x, so these tracks do not compete with its own. The
    // height is back to 0 at 0.48, the moment when strike lands its blow, and the squash to 0.88
    // follows at 0.53.
    append(tracks, {{"root", "y", {{0, 0}, {0.12, 0}, {0.26, 36}, {0.38, 42}, {0.48, 0}}},
                    {"root", "sy", {{0, 1}, {0.12, 0.88}, {0.26, 1.08}, {0.46, 1}, {0.53, 0.88}, {0.7, 1}}}});
    return tracks;
}

// Takes no layer: every kind casts alike, and a creature shows it through the root and body
// tracks.
std::vector<Track> casting() {
    return {{"arm", "turn", strike(-85, -45)},     {"weapon", "turn", strike(70, 80)},
            {"free_arm", "turn", strike(100, 50)}, {"body", "turn", strike(-7, 9)},
            {"root", "y", strike(14, 4)},          {"root", "sx", strike(0.96, 1.07, 1)},
            {"root", "sy", strike(1.07, 1, 1)},    {"cape", "turn", strike(16, 26)}};
}

std::vector<Key> flinch(double value, double rest = 0) {
    // Quicker than strike and without a wind-up: the value is reached at 0.2, held until 0.5 and
    // then eased back to rest.
    return {{0, rest}, {0.2, value}, {0.5, value}, {1, rest}};
}

std::vector<Track> suffering() {
    return {{"root", "x", flinch(-14)},   {"body", "turn", flinch(-14)},    {"head", "turn", flinch(-10)},
            {"arm", "turn", flinch(-22)}, {"free_arm", "turn", flinch(45)}, {"root", "sy", flinch(0.94, 1)}};
}

std::vector<Track> dying() {
    // Falls past its resting angle to -88, rebounds to -80 and settles at -86. Unlike the other
    // movements that play out once, this one does not return to rest, so the model stays down.
    return {{"root", "turn", {{0, 0}, {0.2, -14}, {0.6, -88}, {0.75, -80}, {1, -86}}},
            {"root", "y", {{0, 0}, {0.3, 22}, {0.6, 16}}},
            {"free_arm", "turn", {{0, 0}, {0.6, 70}}}};
}

}  // namespace

std::vector<Movement> modelMovements(const Layer& layer) {
    // A staff or something held replaces the leap in the second group of attacks with casting; the
    // third group casts for every model.
    const bool castsSpells = layer.has("staff") || layer.has("hold");
    // The names in one entry share the same tracks. Each name stands in one entry only, and
    // makeModel finds its separate parts by these names, so renaming one here means changing
    // SEPARATE_PARTS as well.
    return {
        {{"stand", "stand2", "idle", "watch", "prepare"}, 1.6, true, standing(layer)},
        {{"move"}, 0.56, true, walking(layer)},
        {{"attack1", "attack", "attack2_1", "attack3_1", "attack3_3", "attack3_5", "attack4_1", "attack5_1"},
         0.7,
         false,
         attacking(layer)},
        {{"attack2", "attack2_2", "attack3_2", "attack3_4", "attack3_6", "attack4_2", "attack5", "attack5_2"},
         1.0,
         false,
         castsSpells ? casting() : leaping(layer)},
        {{"attack3", "attack4", "attack4_3", "attack6", "attack7", "attack8", "attack9"}, 1.0, false, casting()},
        {{"suffer"}, 0.33, false, suffering()},
        {{"die"}, 0.7, false, dying()},
        {{"mine"},
         0.9,
         true,
         {{"arm", "turn", strike(-90, 20)}, {"weapon", "turn", strike(60, 60)}, {"body", "turn", strike(-8, 16)}}},
    };
}

}  // namespace art
