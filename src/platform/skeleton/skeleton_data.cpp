#include "platform/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

/// A bone whose texels would each cover at most this many pixels along a side is drawn from its small picture, whose
/// texels then cover at most one.
constexpr double SMALL_BELOW = 0.5 + 1e-3;

/// The pixels that a point covers along the longer of its sides.
double largestScale(const Transform& transform, double pixelsPerPoint) {
    return pixelsPerPoint * std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
}

}  // namespace

bool Bone::drawsSmall(const Transform& toScreen, double pixelsPerPoint) const {
    return smallInkPicture && largestScale(toScreen, pixelsPerPoint) <= SMALL_BELOW * texelsPerPoint;
}

double Curve::valueAt(double frame, double withoutKeys) const {
    if (keys.empty()) return withoutKeys;
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return std::lerp(previous.value, next->value, (frame - previous.frame) / (next->frame - previous.frame));
}

const Movement* SkeletonData::findMovement(std::string_view movement) const {
    const auto found = movementIndex.find(movement);
    return found == movementIndex.end() ? nullptr : &movements[found->second];
}

std::vector<BonePose> SkeletonData::pose(const Movement* movement, double frame) const {
    const BoneTrack still;
    std::vector<BonePose> poses;
    poses.reserve(bones.size());
    for (const Bone& bone : bones) {
        const BoneTrack& track = movement ? movement->tracks[poses.size()] : still;
        const BonePose parent = bone.parent ? poses[*bone.parent] : BonePose();
        const Transform local =
            Transform::of(bone.position + Vec2(track.x.valueAt(frame, 0), track.y.valueAt(frame, 0)),
                          bone.rotation + track.turn.valueAt(frame, 0),
                          {bone.zoom.x * track.scaleX.valueAt(frame, 1), bone.zoom.y * track.scaleY.valueAt(frame, 1)});
        poses.push_back({parent.transform * local, parent.alpha * track.alpha.valueAt(frame, 1)});
    }
    return poses;
}

}  // namespace pf
