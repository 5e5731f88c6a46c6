// A plain text on a small panel, until the next tap. While one shows, another is ignored.
#pragma once

#include "platform/nodes/node.h"

namespace gm::Util::UISimpleTip {

/// `corner` is the panel's top left in the parent. Without a parent it goes on the float layer, whatever `zOrder` is.
void show(const std::string& text, pf::Vec2 corner = {}, pf::Node* parent = nullptr, int zOrder = 0);
void hide();

}  // namespace gm::Util::UISimpleTip
