#include "platform/nodes/tree_pictures.h"

#include <optional>
#include <unordered_set>

#include "platform/engine.h"
#include "platform/nodes/sprite.h"
#include "platform/nodes/text.h"
#include "platform/render/gpu.h"
#include "platform/render/texture.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/text/glyph_atlas.h"
#include "platform/window/window.h"

namespace pf {
namespace {

/// Of a picture too large for the atlas, written ahead a frame at a time: about 2 MiB, a millisecond or two.
constexpr int PIXELS_A_FRAME = 1 << 19;

bool decodeAheadIn(const Node& node, Gpu& gpu) {
    bool ready = true;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
        sprite && sprite->frame() && sprite->frame()->texture) {
        Texture& texture = *sprite->frame()->texture;
        ready = texture.decodeAhead() && texture.writeAhead(gpu, PIXELS_A_FRAME);
    }
    for (const auto* nodes : {&node.parts(), &node.children()}) {
        for (const NodePtr& each : *nodes) ready = decodeAheadIn(*each, gpu) && ready;
    }
    return ready;
}

/// What a walk over the shown tree started, and the pictures whose room in the atlas it counted, each once.
struct ShownWalk {
    double pixelsPerPoint = 1;
    std::int64_t frame = 0;
    PicturesStarted started;
    std::unordered_set<const Texture*> placed;
    /// Where a walk asks whether the tree is ready to show, between frames: pictures too large for the atlas are
    /// written ahead there, and none is noted as shown.
    Gpu* writesAhead = nullptr;
    /// With `writesAhead`: the walk only asks, and starts and writes nothing.
    bool looksOnly = false;
    bool ready = true;
    std::unordered_set<const Texture*> looked;  ///< by such a walk
};

/// Whether the frame's draw of the picture decodes it or gives it a place, and the walk has not counted it yet: only
/// then does it look where the picture lies. After a purge, every sprite of a released picture asks.
bool isNew(const Texture* texture, const ShownWalk& walk) {
    if (!texture) return false;
    // One written ahead has its place before its first draw, which still uploads what is left of it.
    if (walk.writesAhead) return texture->needsUpload() && !walk.looked.contains(texture);
    return texture->decodesWhenDrawn() || (texture->isPlacedWhenDrawn() && !walk.placed.contains(texture));
}

/// A picture that another frame started decoding, or that was decoded ahead, takes its room in a page in this one
/// all the same: the room that the frame's pictures take decides how a page opened for them is made.
void start(Texture& texture, ShownWalk& walk) {
    if (walk.writesAhead) {
        walk.looked.insert(&texture);
        if (walk.looksOnly) {
            walk.ready = walk.ready && texture.isReadyAhead();
            return;
        }
        walk.ready = texture.decodeAhead() && texture.writeAhead(*walk.writesAhead, PIXELS_A_FRAME) && walk.ready;
        return;
    }
    if (texture.decodesWhenDrawn()) {
        texture.decodeAhead();
        ++walk.started.count;
    }
    if (texture.isPlacedWhenDrawn() && walk.placed.insert(&texture).second) {
        walk.started.atlasArea += Atlas::areaOf(texture.size());
    }
}

bool isOnScreen(const Transform& toScreen, const Rect& box) {
    return toScreen.apply(box).intersects(Rect({}, DESIGN_SIZE));
}

/// What lies off the screen, such as the far parts of a map, is not drawn: its pixels would wait in memory.
void decodeSpriteAhead(const Sprite& sprite, const Transform& toScreen, ShownWalk& walk) {
    if (!sprite.frame() || !sprite.frame()->texture) return;
    if (!walk.writesAhead) sprite.frame()->texture->noteShownAhead(walk.frame);
    if (!isNew(sprite.frame()->texture.get(), walk)) return;
    if (!isOnScreen(toScreen, Rect({}, sprite.size()))) return;
    start(*sprite.frame()->texture, walk);
}

const Texture* textureOf(const FramePtr& picture) {
    return picture ? picture->texture.get() : nullptr;
}

/// A model's or an effect's bones draw from its sheet, or where they show small, from its small copy.
void decodeSkeletonAhead(const Skeleton& skeleton, const Transform& toScreen, ShownWalk& walk) {
    if (!skeleton.data()) return;
    const SkeletonData& data = *skeleton.data();
    // The pose and its box are worked out only for a picture that is not yet decoded.
    std::optional<bool> onScreen;
    std::vector<BonePose> poses;
    for (const std::size_t index : data.drawOrder) {
        const Bone& bone = data.bones[index];
        for (const FramePtr* picture : {&bone.inkPicture, &bone.smallInkPicture}) {
            if (*picture && (*picture)->texture && !walk.writesAhead) (*picture)->texture->noteShownAhead(walk.frame);
        }
        if (!isNew(textureOf(bone.inkPicture), walk) && !isNew(textureOf(bone.smallInkPicture), walk)) continue;
        if (!onScreen) onScreen = isOnScreen(toScreen, skeleton.poseBox());
        if (!*onScreen) return;
        if (poses.empty()) poses = skeleton.pose();
        const bool small = bone.drawsSmall(toScreen * poses[index].transform, walk.pixelsPerPoint);
        const FramePtr& drawn = small ? bone.smallInkPicture : bone.inkPicture;
        if (isNew(textureOf(drawn), walk)) start(*drawn->texture, walk);
    }
}

/// `above` is the transform of the node's parent to the screen, as drawing composes it.
void decodeAheadInShown(const Node& node, const Transform& above, ShownWalk& walk, bool shown = false) {
    if (!shown && !node.isVisible()) return;
    const Transform toScreen = above * node.transform();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        decodeSpriteAhead(*sprite, toScreen, walk);
    } else if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) {
        decodeSkeletonAhead(*skeleton, toScreen, walk);
    }
    for (const auto* nodes : {&node.parts(), &node.children()}) {
        for (const NodePtr& each : *nodes) decodeAheadInShown(*each, toScreen, walk);
    }
}

void placeGlyphsInShown(Node& node, const Transform& above, double pixelsPerPoint) {
    if (!node.isVisible()) return;
    const Transform toScreen = above * node.transform();
    if (auto* text = dynamic_cast<Text*>(&node)) text->placeGlyphsAhead(toScreen, pixelsPerPoint);
    for (const auto* nodes : {&node.parts(), &node.children()}) {
        for (const NodePtr& each : *nodes) placeGlyphsInShown(*each, toScreen, pixelsPerPoint);
    }
}

void orderGlyphsInShown(const Node& node, const Transform& above, double pixelsPerPoint,
                        std::vector<GlyphOrder>& orders) {
    if (!node.isVisible()) return;
    const Transform toScreen = above * node.transform();
    if (const auto* text = dynamic_cast<const Text*>(&node)) text->orderGlyphsAhead(toScreen, pixelsPerPoint, orders);
    for (const auto* nodes : {&node.parts(), &node.children()}) {
        for (const NodePtr& each : *nodes) orderGlyphsInShown(*each, toScreen, pixelsPerPoint, orders);
    }
}

}  // namespace

void renderShownGlyphsAhead(const Node& tree, double pixelsPerPoint) {
    GlyphAtlas& atlas = Engine::current().service<GlyphAtlas>();
    if (!atlas.rendersAhead()) return;
    std::vector<GlyphOrder> orders;
    orderGlyphsInShown(tree, Transform(), pixelsPerPoint, orders);
    atlas.renderAhead(orders);
}

void placeShownGlyphsAhead(Node& tree, double pixelsPerPoint) {
    placeGlyphsInShown(tree, Transform(), pixelsPerPoint);
}

PicturesStarted decodeShownPicturesAhead(const Node& tree, double pixelsPerPoint, std::int64_t frame) {
    ShownWalk walk{.pixelsPerPoint = pixelsPerPoint, .frame = frame};
    decodeAheadInShown(tree, Transform(), walk);
    return walk.started;
}

namespace {

bool walkPicturesToShow(const Node& tree, bool looksOnly) {
    Window* window = Engine::current().window();
    if (!window) return true;
    Gpu& gpu = window->gpu();
    // As the renderer draws it.
    ShownWalk walk{
        .pixelsPerPoint = gpu.viewport().height / DESIGN_SIZE.height, .writesAhead = &gpu, .looksOnly = looksOnly};
    decodeAheadInShown(tree, tree.parent() ? tree.parent()->worldTransform() : Transform(), walk, true);
    return walk.ready;
}

}  // namespace

bool decodePicturesToShow(const Node& tree) {
    return walkPicturesToShow(tree, false);
}

bool arePicturesReadyToShow(const Node& tree) {
    return walkPicturesToShow(tree, true);
}

bool decodePicturesAhead(const Node& tree) {
    Window* window = Engine::current().window();
    return !window || decodeAheadIn(tree, window->gpu());
}

}  // namespace pf
