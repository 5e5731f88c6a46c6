// The forge's ways of showing one piece: its icon in a cell and its name in its quality's colour, its suit line, its
// attributes now and after a change, and its detail popup.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/equipment/equipment_vo.h"
#include "model/pack/item_vo.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Equipment {

struct CompareRow;

/// Adds the piece's icon, with its quality and strengthen level, in the middle of `cell`, and names it in `name`.
std::shared_ptr<Util::UIItemIcon> showPiece(pf::Widget& cell, pf::Label& name, const Pack::ItemVO& item);

/// The suit's name with the pieces of it that `wearer` has on, and the most it counts; a blank for a piece of no suit.
std::string suitLine(std::optional<Id64> wearer, int templateId, int quality, int startCount);

/// One row an attribute of `now`, its value in `after` beside it when `after` has one there.
void showAttributes(std::span<const CompareRow> rows, const std::vector<AttributeLine>& now,
                    const std::vector<AttributeLine>& after);

/// The piece's detail, closed by its one button.
void openPieceDetail(const Pack::ItemVO& item, std::optional<Id64> wearer);

}  // namespace gm::Equipment
