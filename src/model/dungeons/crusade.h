// The player's standing in the burning crusade, and the goods of the two dungeon stores.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/binding/property.h"
#include "protocol/id64.h"

namespace gm::Dungeons {

/// A copy counts as cleared at this wave.
inline constexpr int CRUSADE_WAVE_COUNT = 15;

struct CopyProgress {
    int id = 0;
    int wave = 0;
    int star = 0;
};

struct HiredPartner {
    Id64 id{};
    int templateId = 0;
    int estimate = 0;
    int level = 0;
    int quality = 0;
    int star = 0;
    std::string name{};
};

struct BurningCrusadeInfo {
    fw::Property<int> challengeTimes;  ///< left today; announced by every info answer, but not by a purchase
    int buy_times = 0;
    std::int64_t cd_time = 0;  ///< seconds of cooldown left when the answer came; none when 0 or less
    std::optional<std::map<int, CopyProgress>> copyInfoList;  ///< absent until the first answer
    int pass_id = 0;
    std::optional<HiredPartner> partner;
    std::vector<Id64> hiredFriendIDList;
};

struct CopyClearance {
    bool open = false;
    std::string name{};
};

struct CrusadeGoods {
    int templateId = 0;
    int price = 0;
    int count = 0;
    int currencyId = 0;
    int needLevel = 0;
    int moneyKind = 0;  ///< the player's crusade currency, from 1
};

struct CampaignGoods {
    int templateId = 0;
    int price = 0;
    int stage = 0;  ///< of the store
};

}  // namespace gm::Dungeons
