// A skeleton being built: bones with their pictures, and movements. Lengths are points, y up.
#pragma once

#include <functional>

#include "atlas.h"

namespace art {

/// A picture for a bone.
struct Cutout {
    Canvas picture;
    Point pivot{0.5, 0.5};  ///< a fraction of the picture, from its lower left corner
    double scale = 1;       ///< points to a pixel

    /// Paints `area` (in points around the bone, y up) at `density` pixels to a point.
    static Cutout painted(const Box& area, double density, const std::function<void(Canvas&)>& paint);
    /// The picture scaled so that its longer side is `length` points.
    static Cutout fitted(const Canvas& picture, double length, Point pivot = {0.5, 0.5});
};

struct Bone {
    std::string name;
    std::string parent;
    Point at;
    int z = 0;
    std::optional<Cutout> cutout;
    double turn = 0;
    Point zoom{1, 1};
};

struct Key {
    double time;  ///< a share of the movement
    double value;
};

struct Track {
    std::string bone;
    std::string channel;
    std::vector<Key> keys;
};

struct Movement {
    std::vector<std::string> names;
    double seconds = 1;
    bool loops = false;
    std::vector<Track> tracks;
};

/// Keys that swing about `middle`, `cycles` times a movement.
std::vector<Key> wave(double middle, double reach, double phase = 0, int cycles = 1);

class Rig {
public:
    void add(Bone bone) { _bones.push_back(std::move(bone)); }
    bool has(const std::string& bone) const;

    /// All pictures in one; call it before `describe`.
    Canvas packPictures();
    /// All pictures at half their width and height, in one; for figures drawn at half their size or less.
    Canvas packSmallPictures();
    /// A skeleton file. Tracks of bones that the rig lacks are left out. With `smallPicturePath`, each bone also
    /// names its picture's place in the sheet that `packSmallPictures` made.
    std::string describe(const std::string& name, const std::string& picturePath, Size size,
                         const std::vector<Movement>& movements, const std::string& smallPicturePath = {}) const;

    /// Draws the rest pose around the canvas's origin, which must have y up.
    void draw(Canvas& canvas) const;

private:
    struct SmallCopy {
        Box place;
        std::optional<Box> ink;
    };

    std::vector<Bone> _bones;
    std::map<const void*, Box> _places;
    std::map<const void*, SmallCopy> _smallCopies;
};

}  // namespace art
