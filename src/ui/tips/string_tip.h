// A rich text with an optional title beside the widget that it explains, until the next tap. A new one replaces it.
//
//     StringTip::show(*icon, {.title = "幸运值", .content = markup});
#pragma once

#include "platform/nodes/node.h"

namespace gm::Common::StringTip {

struct Options {
    std::optional<std::string> title{};
    std::string content{};
    pf::Node* parent = nullptr;  ///< Null is the popup layer.
    double width = 350;
    double height = 50;                    ///< At least.
    std::optional<double> contentWidth{};  ///< By default 70 less than the tip's.
    double contentSize = 20;
    double contentX = 40;
    std::function<void()> hideCallback{};  ///< Runs only when a tap closes the tip.
};

void show(const pf::Node& pivot, Options options);
void hide();

}  // namespace gm::Common::StringTip
