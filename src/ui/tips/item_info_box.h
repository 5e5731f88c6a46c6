// The tip of an item cell: icon, name, required level and description of an item template.
#pragma once

#include "platform/widgets/widget.h"

/// Without a template id nothing shows.
namespace gm::Common::ItemInfoBox {

/// Shows the box beside `cell` until the next tap, on the popup layer or above a battle.
void newpopup(std::optional<int> templateId, const pf::Node* cell);
/// The same inside `parent`, with the box's top left corner at `position`, or centred on the screen.
void popup(std::optional<int> templateId, pf::Node& parent, std::optional<pf::Vec2> position = {});
/// Puts the box on the popup layer, beside `cell` if given. Only the caller removes it.
pf::WidgetPtr create(std::optional<int> templateId, const pf::Node* cell = nullptr);
/// The head of the box alone: icon, name and level.
pf::WidgetPtr createInfoWidget(int templateId);

}  // namespace gm::Common::ItemInfoBox
