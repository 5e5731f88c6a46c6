/*
 * Turns the server's item messages into changes of two stores, the bag and the worn equipment, and
 * then tells the screens. Each entry of a push goes through `applyEntry`, which picks the store by
 * the entry's bag type. The shelves are sorted once, after the last entry, and the state events
 * follow. The first push skips the list of new equipment and the showing of gains. Another
 * player's item goes to the detail view without being put in either store.
 */
#include "model/pack/pack_global_command.h"

#include "model/core/global_events.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/hero/hero_info_events.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_events.h"
#include "model/pack/pack_routes.h"
#include "platform/base/log.h"
#include "protocol/p14.pb.h"

namespace gm::Pack {
namespace {

PackDataProxy& bag() {
    return fw::getDataProxy<PackDataProxy>();
}

/// Afterwards the item is either in the bag or worn, never both.
void applyEntry(const p14::item_detail_info& entry) {
    auto& equipment = fw::getDataProxy<Equipment::EquipmentDataProxy>();
    const ItemVO item = ItemVO::from(entry);
    if (item.bagType == BAG_TYPE::BAG) {
        // The worn equipment is asked before `uniqueEquipment` below touches it, so a piece that
        // was just taken off is still found there and arrives with `isShowView` false.
        if (bag().hasFirstList()) bag().insertNewEquipInfo(item, !equipment.findEquipment(item.id));
        // Any other value of `is_exist` leaves the bag's record as it was, while the steps around
        // this one still run.
        if (entry.is_exist() == 0 || entry.is_exist() == 1) bag().updatePackItem(item);
        if (CheckItem::isOfCategory(item.templateId, CATEGORY::EQUIPMENT)) equipment.uniqueEquipment(item.id);
    } else if (item.bagType == BAG_TYPE::WORN_BY_PLAYER || item.bagType == BAG_TYPE::WORN_BY_HERO) {
        // An entry whose bag type is none of the three named here changes nothing.
        equipment.updateEquipment(item);
        bag().removePackItem(item.id);
    }
}

}  // namespace

PackGlobalCommand::PackGlobalCommand() : Command("Pack.PackGlobalCommand") {}

void PackGlobalCommand::initialize() {
    addEventHandler(GLOBAL_EVENT.GET_LEVEL_OPEN_GRIDS, [this] { send(p14::cs_14011()); });
    addEventHandler(GLOBAL_EVENT.GET_FRIEND_EQUIPS, &PackGlobalCommand::onGetFriendEquips);
    addProtocolHandler(&PackGlobalCommand::handleProtocolId14000);
    addProtocolHandler(&PackGlobalCommand::handleProtocolId14011);
    addProtocolHandler(&PackGlobalCommand::handleProtocolId14070);
}

void PackGlobalCommand::onGetFriendEquips(const FriendEquip& wanted) {
    p14::cs_14070 request;
    wanted.user_id.writeTo(*request.mutable_user_id());
    wanted.partner_id.writeTo(*request.mutable_partner_id());
    wanted.equip_id.writeTo(*request.mutable_item_id());
    send(request);
}

void PackGlobalCommand::handleProtocolId14000(const p14::sc_14000& push) {
    // Read once before the loop, so both later branches go by the state before this push.
    const bool isFirst = !bag().hasFirstList();
    for (const auto& entry : push.item_lists()) applyEntry(entry);
    if (isFirst) {
        bag().finishFirstList();
    } else {
        bag().sortShelves();
    }
    sendStateEvent(PACK_EVENT.UPDATE_ITEM);
    sendStateEvent(PACK_EVENT.TEMP_PACK_NOTE, bag().isPackFull());
    if (!isFirst) bag().tips().beginShowGets();
}

void PackGlobalCommand::handleProtocolId14011(const p14::sc_14011& cells) {
    bag().updateOpenGridInformation(cells);
    // The counts above are stored even while the screen is closed; only the event is spared.
    if (PACK_GRID_VIEW.isOpen()) sendStateEvent(PACK_EVENT.UPDATE_GRID_INFO);
}

void PackGlobalCommand::handleProtocolId14070(const p14::sc_14070& answer) {
    const ItemVO item = ItemVO::from(answer.item_info());
    if (!CheckItem::findTemplate(item.templateId))
        return pf::log("pack", "another player's item has the unknown template " + std::to_string(item.templateId));
    ITEM_INFO_VIEW.open({.templateId = item.templateId,
                         .item = item,
                         .buttons = {PackConst::BTN_CLOSE},
                         .wearer = item.owner,
                         .isOthersHero = true});
    sendStateEvent(HERO_INFO_EVENT.SEND_OTHERS_HERO, item.owner);
}

}  // namespace gm::Pack
