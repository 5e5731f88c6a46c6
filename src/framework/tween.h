// A shorthand for animating a node toward target values:
//
//     fw::Tween::to(icon, 0.3, {.y = 200, .opacity = 0, .ease = pf::Ease::BackOut, .onComplete = makeHandle(...)});
#pragma once

#include "platform/actions/actions.h"
#include "platform/nodes/node.h"

namespace fw {

struct Tween {
    /// Name the members in this order. A missing coordinate or factor keeps the node's value at the time of building.
    struct Properties {
        std::optional<double> x = {};
        std::optional<double> y = {};
        std::optional<double> opacity = {};
        std::optional<double> scale = {};  ///< Wins over `scaleX` and `scaleY`.
        std::optional<double> scaleX = {};
        std::optional<double> scaleY = {};
        std::optional<pf::Color> color = {};
        std::optional<double> rotation = {};
        std::optional<double> delay = {};
        std::optional<pf::Ease> ease = {};
        std::optional<double> easeArg = {};
        std::function<void()> onComplete = {};
    };

    /// Builds the action without running it. With no property to animate, it only lasts `time`.
    static pf::Action parseAction(const pf::NodePtr& node, double time, const Properties& properties);

    /// Like the others, does nothing without a node.
    static pf::ActionHandle to(const pf::NodePtr& node, double time, const Properties& properties);

    /// Runs the actions one after another, for ever.
    static pf::ActionHandle repeatSequeue(const pf::NodePtr& node, const std::vector<pf::Action>& actions);
};

}  // namespace fw
