/*
 * Shows a suit's bonus tiers in one column for the piece as it is and, if the arguments name an
 * upgrade, in a second for the piece it becomes. fillColumn fills both from getSuitActivated;
 * without an upgrade the second is hidden and the box shrinks around the first. The layout has to
 * be loaded before updateSuitInfo looks up its children.
 */
#include "screens/equipment/upgrade_suit.h"

#include <fmt/core.h>

#include "model/equipment/equipment_data_proxy.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "tables/t_equip_upgrade_table.h"
#include "ui/text/label_helpers.h"

namespace gm::Equipment {
namespace {

constexpr int TITLE_STYLE = 1;
constexpr int ACTIVE_STYLE = 15;
constexpr int INACTIVE_STYLE = 6;
constexpr double ROW_WIDTH = 340;
constexpr double ROW_HEIGHT = 60;

}  // namespace

UpgradeSuit::UpgradeSuit(UpgradeSuitArgs args) : View(std::string(UPGRADE_SUIT_VIEW.name)), _args(std::move(args)) {}

pf::NodePtr UpgradeSuit::getPopAnimationNode() {
    return child("frame_layer");
}

void UpgradeSuit::initialize() {
    loadLayout("ui/new_equipment_make_suit.json", Layer::Float);
    setModal(true);
    widget()->setTouchEnabled(true);
    widget()->setOnTap(makeHandle(&UpgradeSuit::closeView));
    updateSuitInfo();
}

void UpgradeSuit::updateSuitInfo() {
    const auto current = child<pf::ListView>("frame_layer/suit_bg/suit_info");
    fillColumn(*current, _args.equip.templateId, _args.equip.quality, 0, false);
    if (!_args.next) {
        for (const char* name : {"suit_info_next", "title_next", "Image_11"})
            child(fmt::format("frame_layer/suit_bg/{}", name))->setVisible(false);
        // One column: the box narrows to it, keeping its centre.
        const auto frame = child("frame_layer");
        const auto panel = child("frame_layer/suit_bg");
        // Taken before the panel is resized below. With a panel of 700 and a list of 340 the spare
        // width is 360, so a frame of 760 becomes 400.
        const double spare = panel->size().width - current->size().width;
        frame->setSize({frame->size().width - spare, frame->size().height});
        panel->setSize({current->size().width, panel->size().height});
        const auto title = child("frame_layer/suit_bg/title");
        // The x places the title's anchor point, so the anchor's share of the width is added to
        // the centred left edge: panel 340, title 100 and anchor 0.5 give 120 + 50 = 170.
        title->setX((panel->size().width - title->size().width) / 2 + title->size().width * title->anchor().x);
        current->setX((panel->size().width - current->size().width) / 2);
        return;
    }
    const auto next = child<pf::ListView>("frame_layer/suit_bg/suit_info_next");
    fillColumn(*next, _args.next->new_equip_id, _args.next->new_quality, 1, true);
}

void UpgradeSuit::fillColumn(pf::ListView& list, int templateId, int quality, int startCount, bool next) {
    const SuitCount counted =
        fw::getDataProxy<EquipmentDataProxy>().getSuitActivated(_args.wearer, templateId, quality, startCount);
    // A piece of no suit leaves the column empty.
    if (!counted.suit) return;
    for (const SuitInfo::Bonus& bonus : counted.suit->suitInfo) {
        const auto row = pf::make<pf::Widget>();
        row->setSize({ROW_WIDTH, ROW_HEIGHT});
        // Capped for each tier, so five pieces counted read 2/2 on a tier of two and 5/6 on a tier
        // of six.
        const int shown = std::min(counted.count, bonus.suitNum);
        const auto title =
            Util::labelWithStyleID(fmt::format("{}({}/{})", counted.suit->suitName, shown, bonus.suitNum), TITLE_STYLE);
        std::string text;
        for (const auto& [key, entry] : bonus.suitAttrs) text += entry.description;
        // The arrow marks a tier that is active for the upgraded piece, even one the current piece
        // has active already; the two columns are not compared.
        if (next && bonus.activated) text += "↑";
        const auto bonusText = Util::labelWithStyleID(text, bonus.activated ? ACTIVE_STYLE : INACTIVE_STYLE);
        for (const auto& label : {title, bonusText}) {
            label->setAnchor({0, 0.5});
            row->addChild(label);
        }
        // In a row 60 high the title sits at 45 and the bonus text at 16.8, which keeps the two
        // lines apart.
        title->setPosition(8, ROW_HEIGHT * 0.75);
        bonusText->setPosition(8, ROW_HEIGHT * 0.28);
        list.addItem(row);
    }
}

}  // namespace gm::Equipment
