/*
 * Builds a box from an item template and shows it in one of three ways. Without a template id each
 * way returns before building anything. Two of them hang the box in a touch layer that a tap
 * removes, while the third puts it straight on the popup layer and hands it back. Where a cell may
 * be given, the box is added to its parent first and then placed and kept on the screen; a box
 * with an explicit position stays exactly there.
 */
#include "ui/tips/item_info_box.h"

#include "framework/game/state.h"
#include "platform/layout/layout.h"
#include "tables/lookup.h"
#include "tables/t_item_template_table.h"
#include "ui/icons/item_icon.h"
#include "ui/popup_layers.h"
#include "ui/text/label_helpers.h"
#include "ui/text/phrase_labels.h"
#include "ui/tips/tip_panel.h"

namespace gm::Common::ItemInfoBox {
namespace {

constexpr pf::Size BASE_SIZE{420, 170};
constexpr double TOP_MARGIN = 20;
constexpr double DESCRIPTION_GAP = 10;
constexpr double DESCRIPTION_MARGIN = 40;
constexpr double DESCRIPTION_WIDTH = 340;
constexpr int DESCRIPTION_STYLE = 4;
constexpr pf::Vec2 ICON_PLACE{39, 39};
constexpr int BATTLE_Z_ORDER = 999;

const tables::ItemTemplate& itemTemplate(int templateId) {
    return tables::get(&tables::ItemTemplate::template_id, templateId);
}

// The description gets its width and its line breaks before its height is read, as the box grows
// by that height: a description 60 high gives 170 + 60 = 230.
pf::WidgetPtr buildBox(int templateId) {
    const auto description = Util::labelWithStyleID(itemTemplate(templateId).description, DESCRIPTION_STYLE);
    description->setAlignment(pf::HAlign::Left);
    description->setArea({DESCRIPTION_WIDTH, 0});
    breakLinesBetweenPhrases(*description);  // "都少 / 不了它" reads as a fault
    auto box = createTipPanel({BASE_SIZE.width, BASE_SIZE.height + description->height()}, pf::anchor::TopLeft);

    const pf::WidgetPtr info = createInfoWidget(templateId);
    // Heights count from the bottom, so the head is placed back from the top edge and the
    // description hangs below it. What remains under the description is 170 - 20 - 10 = 140 less
    // the head's height, however long the text is.
    info->setPosition(0, box->height() - info->height() - TOP_MARGIN);
    box->addChild(info);
    description->setAnchor(pf::anchor::TopLeft);
    description->setPosition(DESCRIPTION_MARGIN, info->y() - DESCRIPTION_GAP);
    box->addChild(description);
    return box;
}

// Answers the box's top left corner, to match its anchor. For a cell of 80 by 80 at (300, 300) and
// a box 230 high, room to the right and above gives (300, 570), so the box ends at 340, half a
// cell above the point. Room on the right with none above or below falls through to the left, and
// the last place is taken without a test.
pf::Vec2 cornerBeside(const pf::Node& cell, pf::Size box) {
    const pf::Vec2 point = cell.worldPosition();
    const pf::Vec2 half = cell.size().center();
    const RoomAround room(cell, box);
    if (room.right && room.above) return point + pf::Vec2(0, box.height + half.y);
    if (room.right && room.below) return point + pf::Vec2(half.x, 0);
    if (room.left && room.above) return point + pf::Vec2(-box.width - half.x, box.height);
    if (room.left) return point + pf::Vec2(-box.width - half.x, 0);
    return point - pf::Vec2(0, half.y);
}

// The corner that the rules give may leave part of the box off the screen, as may the layer's origin without a cell:
// the box then moves just far enough to be read whole.
void placeBeside(pf::Node& box, const pf::Node* cell) {
    if (cell) box.setPosition(cornerBeside(*cell, box.size()));
    keepOnScreen(box);
}

void showUntilTap(const pf::WidgetPtr& box, pf::Node& parent, int zOrder) {
    const auto layer = pf::make<pf::TouchLayer>();
    // The callback holds a plain pointer, because a shared one would make the layer own itself and
    // never be freed.
    layer->setOnTap([self = layer.get()] { self->removeFromParent(); });
    layer->addChild(box);
    parent.addChild(layer, zOrder);
}

}  // namespace

void newpopup(std::optional<int> templateId, const pf::Node* cell) {
    if (!templateId) return;
    const pf::WidgetPtr box = buildBox(*templateId);
    showUntilTap(box, *popupParent(fw::Layer::Popup), fw::currentState().battleState() ? BATTLE_Z_ORDER : 0);
    placeBeside(*box, cell);
}

void popup(std::optional<int> templateId, pf::Node& parent, std::optional<pf::Vec2> position) {
    if (!templateId) return;
    const pf::WidgetPtr box = buildBox(*templateId);
    // The default corner lies half a box left of and above the screen's centre: 210 and 115 for a
    // box of 420 by 230. It counts in the parent's coordinates.
    box->setPosition(position.value_or(pf::DESIGN_SIZE.center() + pf::Vec2(-box->width(), box->height()) / 2));
    showUntilTap(box, parent, 0);
}

pf::WidgetPtr create(std::optional<int> templateId, const pf::Node* cell) {
    if (!templateId) return nullptr;
    pf::WidgetPtr box = buildBox(*templateId);
    fw::currentState().addToLayer(fw::Layer::Popup, box);
    placeBeside(*box, cell);
    return box;
}

pf::WidgetPtr createInfoWidget(int templateId) {
    const tables::ItemTemplate& item = itemTemplate(templateId);
    pf::WidgetPtr info = pf::loadLayout("ui/new_iteminfobox.json");
    // These paths name widgets inside the layout file, so a rename there has to be repeated here.
    const auto icon = info->child("panel/image_grid")->add<Util::UIItemIcon>();
    icon->setItemId(templateId);
    icon->setPosition(ICON_PLACE);
    info->child<pf::Label>("panel/label_name")->setText(item.name);
    info->child<pf::Label>("panel/label_level")->setText(Util::textWithStringID("TEXT_PACK_ITEM_INFO_NEED_LEVEL"));
    info->child<pf::Label>("panel/text_level")->setText(std::to_string(item.need_level));
    return info;
}

}  // namespace gm::Common::ItemInfoBox
