// The factory's item cell. It stands apart so that the icons can use the rest of the factory.
#include "ui/icons/item_icon.h"
#include "ui/ui_factory.h"

namespace gm::UiFactory {

std::shared_ptr<Util::UIItemIcon> createItemCellWithCountAndLvl(int itemId, int level, std::int64_t count, bool showBg,
                                                                bool showTip) {
    auto icon = pf::make<Util::UIItemIcon>(showBg);
    icon->setItemId(itemId);
    icon->setLevel(level);
    // Unlike a bare icon's, this cell's count shows even when it is 0, which is what a compound panel needs to say.
    if (count == 0) icon->setCount(-1);
    icon->setCount(count);
    icon->setHasTip(showTip);
    return icon;
}

}  // namespace gm::UiFactory
