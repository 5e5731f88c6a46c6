/*
 * Shows the two treasure sea modes as cards and opens the panel of the one touched. The proxy's
 * treasureInfoList drives everything: a mode present in it is open, a mode absent is greyed.
 * onUpdateInfo keeps the latest list in _list, which onTouchMode consults when a card is touched.
 */
#include "screens/activity/treasure_sea_info_view.h"

#include "model/core/text_format.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/activity/treasure_sea_modes.h"
#include "ui/dialogs/floating_text.h"

namespace gm::Activity {
namespace {

constexpr char PICTURE[] = "picture";

ActivityDataProxy& activities() {
    return fw::getDataProxy<ActivityDataProxy>();
}

}  // namespace

TreasureSeaInfoView::TreasureSeaInfoView() : View(std::string(TREASURE_SEA_INFO_VIEW.name), FullScreen) {}

void TreasureSeaInfoView::initialize() {
    loadLayout("ui/new_treasureinfoview.json");
    onTap("pospanel/close", &TreasureSeaInfoView::closeView);
    bind(activities().treasureInfoList, &TreasureSeaInfoView::onUpdateInfo);
}

void TreasureSeaInfoView::onUpdateInfo(const std::optional<TreasureInfoList>& list) {
    // Stored before the empty check, so that an emptied list also stops touches in onTouchMode;
    // the cards keep their last look.
    _list = list;
    if (!list) return;
    child<pf::Label>("pospanel/LabelDiJing")->setText(treasureText(SEA_LINE::GOBLINS));
    child<pf::Label>("pospanel/LabelHaiDao")->setText(treasureText(SEA_LINE::PIRATES));
    showMode(TreasureSeaVo::DI_JING, *list);
    showMode(TreasureSeaVo::HAI_DAO, *list);
    child("pospanel/tiao1")->setVisible(false);
    child("pospanel/tiao2")->setVisible(false);
}

void TreasureSeaInfoView::showMode(int mode, const TreasureInfoList& list) {
    const std::string holderPath = "pospanel/actImgCon" + modeSuffix(mode);
    const auto holder = child<pf::Widget>(holderPath);
    // Updates can come repeatedly and each adds a picture, so the one before is found by name and
    // removed; otherwise they would pile up in the holder.
    if (const auto old = holder->findChild(PICTURE)) old->removeFromParent();
    auto picture = holder->add<pf::Image>(mode == TreasureSeaVo::DI_JING ? DI_JING_IMG : HAI_DAO_IMG);
    picture->setName(PICTURE);
    picture->setPosition(holder->size().center());
    const auto found = list.find(mode);
    const bool open = found != list.end();
    picture->setGrey(!open);
    const auto tries = child<pf::Label>("pospanel/actDesc" + modeSuffix(mode));
    tries->setVisible(open);
    if (open) {
        const int left = found->second.remainTime;
        // A mode that is open with 0 tries says that none are left; with 3 the number is put into
        // the tries text.
        tries->setText(left <= 0 ? treasureText(SEA_LINE::NO_TRIES_LEFT)
                                 : formatText(treasureText(SEA_LINE::TRIES_LEFT), {std::to_string(left)}));
    }
    // A closed card takes touches too, since touching it is how the player learns its days.
    holder->setTouchEnabled(true);
    onTap(holder, [this, mode] { onTouchMode(mode); });
}

void TreasureSeaInfoView::onTouchMode(int mode) {
    if (!_list) return;
    // Presence in the list decides, not the tries, so a mode with none left still opens its panel.
    if (_list->contains(mode)) {
        TREASURE_SEA_PANEL_VIEW.open({mode});
        return;
    }
    // The days rise from the card touched, so that they are not read as the other card's.
    Common::FloatingText::answerTouch(
        *child(mode == TreasureSeaVo::DI_JING ? "pospanel/actImgCon1" : "pospanel/actImgCon2"),
        treasureText(mode == TreasureSeaVo::DI_JING ? SEA_LINE::GOBLIN_DAYS : SEA_LINE::PIRATE_DAYS));
}

}  // namespace gm::Activity
