// The state events of the guild.
#pragma once

#include <string>

#include "framework/events/event.h"

namespace gm {

namespace Union {
struct WorkVo;
}
namespace Mall {
struct ShopSale;
}

struct UnionEvents : fw::EventTable {
    constexpr UnionEvents() : EventTable("UNION_EVENT") {}

    Key<> CHANGE_APPLY_STATE{this, "CHANGE_APPLY_STATE"};
    Key<Union::WorkVo> UPDATE_SINGLE_WORK_INFO{this, "UPDATE_SINGLE_WORK_INFO"};
    Key<Mall::ShopSale> SELL_SHOP_ITEM{this, "SELL_SHOP_ITEM"};   ///< a guild store row's goods and price
    Key<std::string> WORK_VIEW_EFFECT{this, "WORK_VIEW_EFFECT"};  ///< an effect's name
    Key<> UNION_BATTLE_CLEAR_OUT{this, "UNION_BATTLE_CLEAR_OUT"};
    Key<> UNION_BOSS_AUTO_FIND_PATH{this, "UNION_BOSS_AUTO_FIND_PATH"};
    Key<> TRIAL_CHALLENGE_REFUSED{this, "TRIAL_CHALLENGE_REFUSED"};
};
inline const UnionEvents UNION_EVENT;

}  // namespace gm
