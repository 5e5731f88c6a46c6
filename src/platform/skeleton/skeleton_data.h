// A skeleton file as loaded: bones, their pictures and their movements. docs/content.md gives the format.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry/transform.h"
#include "platform/render/sprite_frame.h"

namespace pf {

class Pictures;

inline constexpr double SKELETON_FRAMES_PER_SECOND = 60;

struct Bone {
    std::string name;
    /// An earlier bone.
    std::optional<std::size_t> parent;
    Vec2 position;
    Vec2 zoom{1, 1};
    double rotation = 0;
    int zOrder = 0;
    /// Null for a bone that only carries others.
    FramePtr picture;
    Rect pictureBox;
    /// What is drawn of the picture: the part of it that holds anything, in the same place; the whole without one.
    FramePtr inkPicture;
    Rect inkBox;
    /// A copy at half the width and height, and what is drawn of it, for a bone drawn at half its picture's size or
    /// less: it reads a quarter of the texels. Null without one.
    FramePtr smallInkPicture;
    Rect smallInkBox;
    /// The picture's texels to a point along its width.
    double texelsPerPoint = 1;

    /// Whether it draws its small picture where `toScreen` takes its space to the screen's points, at
    /// `pixelsPerPoint`: where it has one and its picture would show at half its size or less.
    bool drawsSmall(const Transform& toScreen, double pixelsPerPoint) const;
};

/// One value over the frames of a movement.
struct Curve {
    struct Key {
        double frame;
        double value;
    };

    /// In the order of their frames.
    std::vector<Key> keys;

    double valueAt(double frame, double withoutKeys) const;
};

struct BoneTrack {
    Curve x, y, turn, scaleX, scaleY, alpha;
};

struct Movement {
    struct Event {
        double frame;
        std::string name;
    };

    std::string name;
    double frames = 1;
    bool loops = false;
    /// One for each bone.
    std::vector<BoneTrack> tracks;
    std::vector<Event> events;
};

struct BonePose {
    /// From the bone's space to the skeleton's.
    Transform transform;
    double alpha = 1;
};

struct SkeletonData {
    std::string file;
    std::string name;
    Size size;
    std::vector<Bone> bones;
    /// The bones that have a picture, from back to front.
    std::vector<std::size_t> drawOrder;
    std::vector<Movement> movements;
    /// By name and by alias.
    std::map<std::string, std::size_t, std::less<>> movementIndex;

    const Movement* findMovement(std::string_view movement) const;
    /// A pose for each bone; the rest pose without a movement.
    std::vector<BonePose> pose(const Movement* movement, double frame) const;
};

/// Throws when the text is no sound skeleton. A missing picture is reported, and its bone shows nothing.
SkeletonData parseSkeleton(std::string_view text, Pictures& pictures);

}  // namespace pf
