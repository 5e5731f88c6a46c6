// The state events of the forge: its tabs' requests, and the result codes and counts that come back.
#pragma once

#include <optional>
#include <vector>

#include "framework/events/event.h"
#include "model/compound/stone_vo.h"

namespace gm {

// Names the gem by its own id as well as the slot, since the piece and the position alone don't
// tell which gem to put in.
struct GemInlay {
    Id64 equipId{};
    Id64 stoneId{};
    int pos = 0;
};

// Enough to take a gem out: the piece and the position settle which one is meant.
struct GemSlot {
    Id64 equipId{};
    int pos = 0;
};

struct GemLevelUp {
    Id64 equipId{};
    int pos = 0;
    // Test it before use. An absent list is not an empty one, which would mean that there is
    // nothing to spend.
    std::optional<std::vector<StoneCost>> cost{};  ///< absent when the bag does not suffice
};

// Each key's template argument is the type of the data sent with it, so sender and hearer have to
// agree on it at compile time; Key<> carries none.
struct EquipmentEvents : fw::EventTable {
    constexpr EquipmentEvents() : EventTable("EQUIPMENT_STATE_EVENT") {}

    // Requests. An id is the piece of equipment.
    Key<Id64> STRENGTHEN_EQUIPMENT{this, "STRENGTHEN_EQUIPMENT"};
    Key<Id64> UPGRADE_EQUIPMENT{this, "UPGRADE_EQUIPMENT"};
    Key<GemInlay> ASK_GEMSTONE_INLAY{this, "ASK_GEMSTONE_INLAY"};
    Key<GemSlot> ASK_GEMSTONE_UNDOWN{this, "ASK_GEMSTONE_UNDOWN"};
    Key<GemLevelUp> ASK_EQUIP_GEMSTONE_UP{this, "ASK_EQUIP_GEMSTONE_UP"};
    Key<> RESET_TIMES_REQ{this, "RESET_TIMES_REQ"};
    Key<> CD_TIME_REQ{this, "CD_TIME_REQ"};
    Key<> CRYSTAL_UPGRADE{this, "CRYSTAL_UPGRADE"};

    // Answers. An int is the result code, unless noted.
    Key<> STRENGTHEN_OK{this, "STRENGTHEN_OK"};
    // Failure has a key of its own with the code, while success comes as STRENGTHEN_OK without
    // data.
    Key<int> STRENGTHEN_ERROR{this, "STRENGTHEN_ERROR"};
    Key<int> UPGRADE_ERROR{this, "UPGRADE_ERROR"};
    Key<int> RES_GEMSTONE_INLAY{this, "RES_GEMSTONE_INLAY"};
    // EquipmentCommand sends it after storing the same number in the proxy's strengthenTime, so a
    // hearer may use either.
    Key<int> UPDATE_STRENGTH_TIMES{this, "UPDATE_STRENGTH_TIMES"};      ///< tries left
    Key<int> UPDATE_STRENGTH_CD_TIME{this, "UPDATE_STRENGTH_CD_TIME"};  ///< the cool-down
    Key<int> CRYSTAL_UPGRADE_RESULT{this, "CRYSTAL_UPGRADE_RESULT"};
    // Carries no data: the new level and experience are already in the proxy when EquipmentCommand
    // sends it, and getCrystal() reads them.
    Key<> CRYSTAL_UPDATE{this, "CRYSTAL_UPDATE"};

    // Reserved: no screen both sends and hears these.
    Key<> PUT_ON_EQUIPMENT{this, "PUT_ON_EQUIPMENT"};
    // EquipmentCommand takes its put-on orders from GLOBAL_EVENT and reports the result on
    // HERO_INFO_EVENT, so these keys have no part in that exchange.
    Key<> PUT_ON_OK{this, "PUT_ON_OK"};
    Key<> PUT_ON_ERROR{this, "PUT_ON_ERROR"};
    Key<> PUT_OFF_EQUIPMENT{this, "PUT_OFF_EQUIPMENT"};
    Key<> PUT_OFF_OK{this, "PUT_OFF_OK"};
    Key<> PUT_OFF_ERROR{this, "PUT_OFF_ERROR"};
    Key<> UPDATE_EQUIPMENT_PANEL_VIEW{this, "UPDATE_EQUIPMENT_PANEL_VIEW"};
    Key<> CHANGE_EQUIPMENT_PANEL_VIEW{this, "CHANGE_EQUIPMENT_PANEL_VIEW"};
    Key<> CLOSE_EQUIPMENT_MAKE_VIEW{this, "CLOSE_EQUIPMENT_MAKE_VIEW"};
    Key<> OPEN_EQUIPMENT_MAKE_HERO_PAGE{this, "OPEN_EQUIPMENT_MAKE_HERO_PAGE"};
    Key<> CLOSE_EQUIPMENT_MAKE_HERO_PAGE{this, "CLOSE_EQUIPMENT_MAKE_HERO_PAGE"};
    Key<> CHANGE_EQUIPMENT_MAKE_EQUIPMENT{this, "CHANGE_EQUIPMENT_MAKE_EQUIPMENT"};
    Key<> UPGRADE_OK{this, "UPGRADE_OK"};
    Key<> GODCAST_EQUIPMENT{this, "GODCAST_EQUIPMENT"};
    Key<> GODCAST_OK{this, "GODCAST_OK"};
    Key<> GODCAST_ERROR{this, "GODCAST_ERROR"};
    Key<> DIAMOND_REMOVE{this, "DIAMOND_REMOVE"};
    Key<> DIAMOND_REMOVE_OK{this, "DIAMOND_REMOVE_OK"};
    Key<> DIAMOND_REMOVE_ERROR{this, "DIAMOND_REMOVE_ERROR"};
    Key<> DIAMOND_INLAY{this, "DIAMOND_INLAY"};
    Key<> DIAMOND_INLAY_OK{this, "DIAMOND_INLAY_OK"};
    Key<> DIAMOND_INLAY_ERROR{this, "DIAMOND_INLAY_ERROR"};
    // The refine state is asked for through GLOBAL_EVENT.EQUIPMENT_GET_CRYSTAL_INFO, not through
    // this key.
    Key<> CRYSTAL_GET{this, "CRYSTAL_GET"};
    Key<> HERO_INFO_VIEW_INACTIVATE{this, "HERO_INFO_VIEW_INACTIVATE"};
    Key<> HERO_INFO_VIEW_CHANGE_TYPE{this, "HERO_INFO_VIEW_CHANGE_TYPE"};
    Key<> STRENGTHEN_RESET_TIMES{this, "STRENGTHEN_RESET_TIMES"};
};

// Being inline, it is one object for the whole program however many sources include this header,
// so a key has the same address everywhere.
inline const EquipmentEvents EQUIPMENT_EVENT;

}  // namespace gm
