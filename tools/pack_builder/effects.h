// Effects: a few small tinted pictures moved by bones.
#pragma once

#include <span>

#include "dice.h"
#include "rig.h"

namespace art {

/// The skeleton file and the picture of "fx/<id>".
Files makeEffect(const std::string& folder, const std::string& line);

enum class Shape {
    Glow,
    Spark,
    Ring,
    Crescent,
    Streak,
    Column,
    Puff,
    Flame,
    Shard,
    Bolt,
    Rays,
    Bubble,
    Spiral,
    Rune,
    Plus
};

/// The shape in a colour with a white-hot core, 100 points across.
Cutout paintShape(Shape shape, Color color);

/// The bones and tracks of one effect, which is designed 200 points across.
class Stage {
public:
    using Keys = std::vector<Key>;

    /// One moving picture; each call adds a track.
    class Actor {
    public:
        Actor(std::vector<Track>& tracks, std::string bone) : _tracks(tracks), _bone(std::move(bone)) {}

        Actor& track(const char* channel, Keys keys);
        Actor& scale(const Keys& keys) { return track("sx", keys).track("sy", keys); }
        Actor& alpha(Keys keys) { return track("alpha", std::move(keys)); }
        Actor& spin(double degrees) { return track("turn", {{0, 0}, {1, degrees}}); }
        /// Flies by `way` between two times, slowing down, and shows only then.
        Actor& fly(Point way, double from, double to);
        /// Drifts by `way` once a loop, starting at `phase`, fading in and out.
        Actor& drift(Point way, double phase);

    private:
        std::vector<Track>& _tracks;
        std::string _bone;
    };

    Stage(const Layer& recipe, Color tint, Point zoom);

    /// `size` is in hundreds of points.
    Actor add(Shape shape, Point at = {}, Point size = {1, 1}, double turn = 0);
    Actor add(const Cutout& cutout, Point at = {}, Point size = {1, 1}, double turn = 0);

    const Layer& layer;
    const Color color;
    Dice dice;
    Rig rig;
    std::vector<Track> tracks;

private:
    std::map<Shape, Cutout> _shapes;
    int _actors = 0;
};

struct EffectFamily {
    std::string_view name;
    void (*stage)(Stage&);
    Color color;
    double size;
    double seconds;
    bool loops = false;
};

std::span<const EffectFamily> effectFamilies();

}  // namespace art
