// The one modal dialog, with a plain, a scrolling rich or an editable body. `prompts()` has the short forms.
//
//     MessageBox::show({.text = "确定出售？", .buttons = {BUTTON::OK, BUTTON::CANCEL},
//                       .onClose = makeHandle(&PackView::onAnswer), .checkBox = true});
#pragma once

#include <string_view>

#include "model/core/prompts.h"
#include "platform/nodes/node.h"

namespace gm::Common::MessageBox {

/// The box's entry among the state's open views. Its guide target 1 is the first button.
inline constexpr std::string_view NAME = "MessageBox";

/// Dropped while another box is open, unless it is urgent; without buttons nothing shows, and more than four throw.
/// An answered box no longer counts as open: while it plays its way out, taps pass through it and the next box may
/// show. `onClose` runs once the box has gone, so it may open the next. In a battle `parent` is ignored.
void show(Confirm box, const pf::NodePtr& parent = nullptr);

/// The open box's root node, or null.
pf::NodePtr getLayer();

/// Moves the open box, if any, to the top of `parent`: a battle that hides the layer where a box was asked brings the
/// box along, so that the player can still answer it.
void moveTo(pf::Node& parent);

/// While on, no box shows; for the story preview, which must never wait for a tap.
void setSuppressed(bool suppressed);

}  // namespace gm::Common::MessageBox

namespace gm::Common::EditBox {

/// `box.text` is offered for editing, and comes back as the answer's `context`.
void show(Confirm box, const pf::NodePtr& parent = nullptr);

}  // namespace gm::Common::EditBox

namespace gm::Common::TipBox {

/// `box.text` is rich-text markup, and scrolls.
void show(Confirm box, const pf::NodePtr& parent = nullptr);

}  // namespace gm::Common::TipBox
