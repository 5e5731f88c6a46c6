/*
 * Wraps the target in a grid node on the layer, runs an eased ripple on the grid, and then hands
 * the target back and drops the grid.
 */
#include "ui/motion/ripple.h"

#include "framework/error.h"
#include "platform/nodes/reparent.h"
#include "platform/nodes/ripple_node.h"

namespace fw::FightActionDemo {
namespace {

constexpr double AMPLITUDE = 8;
constexpr double AMPLITUDE_RATE = 2;

}  // namespace

void runRipple3DAction(const pf::NodePtr& target, const pf::NodePtr& layer, const RippleOptions& options) {
    if (!target) throw Error("请穿入目标对象");
    if (!layer) throw Error("请传入要加到的layer");

    // The parent must be noted before the reparenting, after which the grid is the parent. It is
    // held weakly, so the ripple does not keep it alive.
    const std::weak_ptr<pf::Node> home = target->parent() ? target->parent()->shared() : nullptr;
    const auto grid = pf::make<pf::RippleNode>();
    pf::reparent(*target, *grid);
    layer->addChild(grid, options.zOrder);

    const auto putBack = [target, home](pf::Node& gridNode) {
        const auto parent = home.lock();
        // If the old parent is gone, or something else has moved the target meanwhile, it stays
        // where it is.
        if (!parent || target->parent() != &gridNode) return;
        pf::reparent(*target, *parent, 0);
        gridNode.removeFromParent();
    };
    const pf::Ripple shape{.center = target->size().center(),
                           .radius = options.radius.value_or(target->width()),
                           .waves = options.waves,
                           .amplitude = AMPLITUDE * AMPLITUDE_RATE};
    grid->runAction(pf::sequence(pf::ease(pf::Ease::ExponentialOut, grid->ripple(options.duration, shape)),
                                 pf::callWithNode(putBack)));
}

}  // namespace fw::FightActionDemo
