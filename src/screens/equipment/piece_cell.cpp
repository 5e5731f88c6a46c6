#include "screens/equipment/piece_cell.h"

#include "model/pack/check_item.h"
#include "ui/icons/item_icon.h"
#include "ui/ui_style.h"

namespace gm::Equipment {

std::shared_ptr<Util::UIItemIcon> showPiece(pf::Widget& cell, pf::Label& name, const Pack::ItemVO& item) {
    const auto icon = cell.add<Util::UIItemIcon>();
    icon->setPosition(cell.size().center());
    icon->setItemId(item.templateId);
    icon->setQuality(item.quality);
    icon->setStrength(item.strengthenLevel);
    name.setText(Pack::CheckItem::checkName(item.templateId));
    name.setTextColor(Common::UIStyle::qualityColor(item.quality));
    return icon;
}

}  // namespace gm::Equipment
