// The forge's way of showing one piece: its icon in a cell and its name in its quality's colour.
#pragma once

#include <memory>

#include "model/pack/item_vo.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Equipment {

/// Adds the piece's icon, with its quality and strengthen level, in the middle of `cell`, and names it in `name`.
std::shared_ptr<Util::UIItemIcon> showPiece(pf::Widget& cell, pf::Label& name, const Pack::ItemVO& item);

}  // namespace gm::Equipment
