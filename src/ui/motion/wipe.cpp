/*
 * Hangs the node in a clipping node and slides the mask picture across it by an action, while the
 * node itself stays put.
 */
#include "ui/motion/wipe.h"

#include "platform/actions/actions.h"
#include "platform/nodes/clip_node.h"
#include "platform/widgets/image.h"

namespace gm::Util {

pf::NodePtr wipeIn(const pf::NodePtr& node, double seconds, double distance, std::function<void()> onEnd) {
    constexpr double EXTRA_HEIGHT = 100;
    const auto mask = pf::make<pf::Image>("ui/clipmask.png");
    // The mask is taller than the node: 300 for a node 200 high.
    mask->setSize({node->width(), node->height() + EXTRA_HEIGHT});
    mask->setPosition(node->boundingBox().center());
    mask->runAction(pf::sequence(pf::moveBy(seconds, {distance, 0}), onEnd ? pf::call(onEnd) : pf::Action()));

    const auto clip = pf::make<pf::ClipNode>(mask, true);
    clip->setAlphaThreshold(0);
    clip->addChild(node);
    return clip;
}

}  // namespace gm::Util
