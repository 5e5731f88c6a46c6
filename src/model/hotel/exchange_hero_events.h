// The state events of the exchange list and its command.
#pragma once

#include "framework/events/event.h"

namespace gm {

struct ExchangeHeroEvents : fw::EventTable {
    constexpr ExchangeHeroEvents() : EventTable("EXCHANGE_HERO_EVENT") {}

    Key<int> ITEM_VIEW_WILL_EXCHANGE{this, "ITEM_VIEW_WILL_EXCHANGE"};        ///< the offer's id
    Key<int> ITEM_VIEW_SHOW_HERO_DETAIL{this, "ITEM_VIEW_SHOW_HERO_DETAIL"};  ///< the offer's id
    Key<int> VIEW_EXCHANGE{this, "VIEW_EXCHANGE"};                            ///< the offer's id, confirmed
    Key<int> COMMAND_EXCHANGE_RESULT{this, "COMMAND_EXCHANGE_RESULT"};        ///< the answer's result code
};

inline const ExchangeHeroEvents EXCHANGE_HERO_EVENT;

}  // namespace gm
