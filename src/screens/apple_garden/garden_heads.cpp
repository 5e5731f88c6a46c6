/*
 * Shared steps for a garden cell: showEntry switches it between an entry and the empty state,
 * addHead builds the head for it, and dropHead takes that head away again before the next one is
 * added.
 */
#include "screens/apple_garden/garden_heads.h"

#include "model/apple_garden/apple_garden_vo.h"
#include "ui/icons/hero_icon.h"
#include "ui/icons/user_icon.h"
#include "ui/node_helpers.h"

namespace gm::AppleGarden {
namespace {

const pf::Vec2 AWAY{9999, 9999};

}  // namespace

void showEntry(const pf::WidgetPtr& cell, const pf::WidgetPtr& info, const std::shared_ptr<pf::Widget>& placeholder,
               bool hasEntry) {
    info->setVisible(hasEntry);
    // Off the screen when empty, so that the placeholder under it takes the touches.
    info->setPosition(hasEntry ? pf::Vec2{0, 0} : AWAY);
    if (placeholder) placeholder->setVisible(!hasEntry);
}

std::shared_ptr<Util::UIHeroIcon> addHead(pf::Widget& holder, Id64 id, bool robot, const BasicInfo& looks) {
    std::shared_ptr<Util::UIHeroIcon> icon;
    if (robot) {
        icon = Util::addCentred<Util::UIHeroIcon>(holder, CareerSex{looks.career, looks.sex}, true);
    } else {
        icon = Util::addCentred<Util::UIUserIcon>(holder, id, true);
    }
    // Star and quality come from the garden's own data for both kinds of head.
    icon->setStar(looks.star);
    icon->setQuality(looks.quality);
    return icon;
}

// Leaves the caller's pointer null, so a second call does nothing.
void dropHead(std::shared_ptr<Util::UIHeroIcon>& icon) {
    if (icon) icon->finalize();
    icon.reset();
}

}  // namespace gm::AppleGarden
