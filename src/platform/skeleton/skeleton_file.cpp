// Reads a skeleton file, trusting none of its names and numbers.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <tuple>

#include "platform/base/error.h"
#include "platform/render/pictures.h"
#include "platform/skeleton/skeleton_data.h"

namespace pf {
namespace {

using Json = nlohmann::json;

// Bounds the size of each number that goes through `numberOf`, on both signs. It also keeps a
// bone's "z" within what the cast to `int` in `readBone` can hold.
constexpr double LARGEST_NUMBER = 1e6;

// `readTrack` walks this table, so a key of a track that is not in it is passed over without an
// error. A new channel needs a row here and a use in `SkeletonData::pose`.
constexpr std::pair<std::string_view, Curve BoneTrack::*> CHANNELS[] = {
    {"x", &BoneTrack::x},       {"y", &BoneTrack::y},       {"turn", &BoneTrack::turn},
    {"sx", &BoneTrack::scaleX}, {"sy", &BoneTrack::scaleY}, {"alpha", &BoneTrack::alpha}};

double numberOf(const Json& value) {
    const double number = value.get<double>();
    if (std::abs(number) > LARGEST_NUMBER) throw Error("a number is out of range");
    return number;
}

// A missing key counts as 0, but a key that is there must hold a number, or `get` throws. The
// const `operator[]` requires the key to exist, hence the `contains` before it.
double numberAt(const Json& object, const char* key) {
    return object.contains(key) ? numberOf(object[key]) : 0;
}

Vec2 pairAt(const Json& object, const char* key, Vec2 fallback) {
    return object.contains(key) ? Vec2(numberOf(object[key].at(0)), numberOf(object[key].at(1))) : fallback;
}

// Searches the bones read so far, and the first of two with the same name wins. A parent therefore
// has a lower index than its child, which `SkeletonData::pose` relies on when it takes the
// parent's pose from those already made.
std::size_t boneIndex(const std::vector<Bone>& bones, const std::string& name) {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) throw Error("the bone \"" + name + "\" is used before it is given");
    return static_cast<std::size_t>(found - bones.begin());
}

/// `rect` in pixels from the top left of `whole`, checked to lie within it.
Rect partOf(const SpriteFrame& whole, const Json& rect) {
    const double left = numberOf(rect.at(0)), top = numberOf(rect.at(1));
    const Size size(numberOf(rect.at(2)), numberOf(rect.at(3)));
    if (left < 0 || top < 0 || size.isEmpty() || left + size.width > whole.size.width ||
        top + size.height > whole.size.height) {
        throw Error("a rect leaves its picture");
    }
    // The file measures down from the top, a `Rect` up from the bottom. In a picture 100 high, a
    // rect with top 10 and height 30 gets y = 100 - 10 - 30 = 60.
    return {{left, whole.size.height - top - size.height}, size};
}

FramePtr cutOut(const SpriteFrame& whole, const Json& rect) {
    return std::make_shared<SpriteFrame>(whole.part(partOf(whole, rect)));
}

/// A texel of a bone's small picture covers this many of its picture's along each side.
constexpr double SMALL_FACTOR = 2;

/// The part of `picture` that `ink` names, drawn where it lies in it, as `picture` is drawn in `box`.
std::pair<FramePtr, Rect> inkOf(const FramePtr& picture, const Rect& box, const Json& ink) {
    // The ink is given in pixels of the picture as already cut out, not of the sheet that it came
    // from.
    const Rect part = partOf(*picture, ink);
    // Box units to one pixel. A picture 200 wide in a box 100 wide gives 0.5, so ink that starts
    // at pixel 20 starts 10 from the box's x.
    const Vec2 perPoint(box.width / picture->size.width, box.height / picture->size.height);
    return {std::make_shared<SpriteFrame>(picture->part(part)),
            {{box.x + part.x * perPoint.x, box.y + part.y * perPoint.y},
             Size(part.width * perPoint.x, part.height * perPoint.y)}};
}

/// The bone's small picture, which lies in its box from the same top left corner, each texel covering
/// `SMALL_FACTOR` of the picture's along each side (a picture of an odd side reaches half a texel further).
void keepSmall(Bone& bone, const FramePtr& sheet, const Json& entry) {
    const FramePtr small = entry.contains("rect") ? cutOut(*sheet, entry["rect"]) : sheet;
    const Vec2 perTexel(SMALL_FACTOR * bone.pictureBox.width / bone.picture->size.width,
                        SMALL_FACTOR * bone.pictureBox.height / bone.picture->size.height);
    // The size follows from the small picture's own texels, not from the box. For a picture 101
    // wide in a box 101 wide, a texel covers 2 and a small picture of 51 texels spans 102.
    const Size size(small->size.width * perTexel.x, small->size.height * perTexel.y);
    // y grows upwards, so the tops are lined up by taking the new height off the box's top edge;
    // any excess hangs out below.
    const Rect box{{bone.pictureBox.x, bone.pictureBox.y + bone.pictureBox.height - size.height}, size};
    if (entry.contains("ink")) {
        std::tie(bone.smallInkPicture, bone.smallInkBox) = inkOf(small, box, entry["ink"]);
    } else {
        bone.smallInkPicture = small;
        bone.smallInkBox = box;
    }
}

// Builds one skeleton and is then spent, since `read` moves the result out. `_data` is also what
// the later steps look names up in, so bones have to be read before the movements that refer to
// them.
class Reader {
public:
    explicit Reader(Pictures& pictures) : _pictures(pictures) {}

    SkeletonData read(const Json& file) {
        _data.name = file.at("name").get<std::string>();
        const Vec2 size = pairAt(file, "size", {});
        _data.size = {size.x, size.y};
        for (const Json& bone : file.at("bones")) readBone(bone);
        // The sort is stable, so bones of equal z keep the file's order: z values 1, 0, 1 give the
        // order 1, 0, 2.
        std::ranges::stable_sort(_data.drawOrder, {}, [this](std::size_t bone) { return _data.bones[bone].zOrder; });
        for (const Json& movement : file.at("movements")) readMovement(movement);
        // A member is not moved by a plain return; without `std::move` the whole skeleton would be
        // copied.
        return std::move(_data);
    }

private:
    void readBone(const Json& entry) {
        Bone bone{.name = entry.at("name").get<std::string>(),
                  .position = pairAt(entry, "at", {}),
                  .zoom = pairAt(entry, "zoom", {1, 1}),
                  .rotation = numberAt(entry, "turn"),
                  .zOrder = static_cast<int>(numberAt(entry, "z"))};
        // The bone itself is not in the list yet, so naming itself or a later bone as parent
        // throws. That rules out cycles.
        if (entry.contains("parent")) bone.parent = boneIndex(_data.bones, entry["parent"].get<std::string>());
        if (entry.contains("picture")) readPicture(bone, entry);
        // The current count is the index that the bone gets on the next line, so this has to come
        // before the push.
        if (bone.picture) _data.drawOrder.push_back(_data.bones.size());
        _data.bones.push_back(std::move(bone));
    }

    void readPicture(Bone& bone, const Json& entry) {
        const FramePtr whole = picture(entry);
        // The bone stays without a picture and out of the draw order, but it still carries its
        // children.
        if (!whole) return;
        bone.picture = entry.contains("rect") ? cutOut(*whole, entry["rect"]) : whole;
        const Vec2 scale = pairAt(entry, "scale", {1, 1}), pivot = pairAt(entry, "pivot", {0.5, 0.5});
        const Size size(bone.picture->size.width * scale.x, bone.picture->size.height * scale.y);
        // The pivot is a fraction of the box and falls on the bone's origin. With 0.5 and 0.5, a
        // box of 100 by 40 starts at -50, -20.
        bone.pictureBox = {{-pivot.x * size.width, -pivot.y * size.height}, size};
        // A negative scale mirrors the picture, hence the absolute value. With a scale of 0.5, 200
        // texels span 100 points, which gives 2. A width of zero keeps the default and avoids a
        // division by zero.
        if (size.width != 0) bone.texelsPerPoint = std::abs(bone.picture->size.width / size.width);
        bone.inkPicture = bone.picture;
        bone.inkBox = bone.pictureBox;
        if (entry.contains("ink"))
            std::tie(bone.inkPicture, bone.inkBox) = inkOf(bone.picture, bone.pictureBox, entry["ink"]);
        if (!entry.contains("small")) return;
        if (const FramePtr sheet = picture(entry["small"])) keepSmall(bone, sheet, entry["small"]);
    }

    /// The picture that the entry names, asked for once.
    FramePtr picture(const Json& entry) {
        // A new name starts with a null, and a picture that was not found stays null. So `isNew`,
        // not the pointer, decides whether to ask.
        const auto [known, isNew] = _asked.try_emplace(entry.at("picture").get<std::string>());
        if (isNew) known->second = _pictures.get(known->first);
        return known->second;
    }

    void readMovement(const Json& entry) {
        // `SkeletonData::pose` indexes the tracks by bone without a check, so there is one for
        // each bone from the start. Those that the file leaves out stay empty and keep their bone
        // at rest.
        Movement movement{.name = entry.at("name").get<std::string>(),
                          .frames = numberOf(entry.at("frames")),
                          .loops = entry.value("loop", false),
                          .tracks = std::vector<BoneTrack>(_data.bones.size())};
        if (movement.frames < 1) throw Error("the movement \"" + movement.name + "\" has no frames");
        for (const auto& track : memberOf(entry, "tracks").items()) {
            movement.tracks[boneIndex(_data.bones, track.key())] = readTrack(track.value());
        }
        for (const Json& event : memberOf(entry, "events")) {
            movement.events.push_back({numberOf(event.at(0)), event.at(1).get<std::string>()});
        }
        // Unlike keys, events may come in any order in the file; those on the same frame keep the
        // order they have there.
        std::ranges::stable_sort(movement.events, {}, &Movement::Event::frame);
        // Taken before the push, the count is this movement's index. `emplace` does not overwrite,
        // so a name or alias that is already taken goes on leading to the earlier movement.
        _data.movementIndex.emplace(movement.name, _data.movements.size());
        for (const Json& alias : memberOf(entry, "aliases")) {
            _data.movementIndex.emplace(alias.get<std::string>(), _data.movements.size());
        }
        _data.movements.push_back(std::move(movement));
    }

    static BoneTrack readTrack(const Json& entry) {
        BoneTrack track;
        for (const auto& [name, member] : CHANNELS) {
            const auto keys = entry.find(name);
            if (keys == entry.end()) continue;
            Curve& curve = track.*member;
            for (const Json& key : *keys) curve.keys.push_back({numberOf(key.at(0)), numberOf(key.at(1))});
            // `Curve::valueAt` searches by halves and needs this order. Two keys on one frame are
            // allowed and make a jump: with 1 and then 5 on frame 10, the value nears 1 before
            // that frame and is 5 on it.
            if (!std::ranges::is_sorted(curve.keys, {}, &Curve::Key::frame)) throw Error("keys are out of order");
        }
        return track;
    }

    // Answers by reference, so the stand-by for a missing key has to be a member that outlives the
    // call. It is a JSON null, over which a loop makes no rounds.
    const Json& memberOf(const Json& object, const char* key) const {
        return object.contains(key) ? object[key] : _nothing;
    }

    Pictures& _pictures;
    SkeletonData _data;
    /// So that a missing picture is reported once, not for every bone.
    std::map<std::string, FramePtr> _asked;
    const Json _nothing;
};

}  // namespace

// Bad JSON and wrong types throw the JSON library's exceptions, broken rules throw `Error`. The
// result's `file` stays empty for the caller to fill in.
SkeletonData parseSkeleton(std::string_view text, Pictures& pictures) {
    return Reader(pictures).read(Json::parse(text));
}

}  // namespace pf
