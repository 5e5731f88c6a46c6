// What the global events carry.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/id64.h"

namespace gm {

struct BossInspire {
    int bossId = 0;
    int inspireType = 0;
};

struct RaceTrialFight {
    int type = 0;
    int id = 0;
};

/// Whether an activity has something to take.
struct ActivityNotice {
    int id = 0;
    bool notice = false;
};

struct DayNotice {
    int day = 0;
    bool notice = false;
};

struct FashionPreview {
    int prewType = 0;  ///< the fashion's sub-type
    int model = 0;
};

struct StageChallenge {
    int dupID = 0;
    int index = 0;  ///< the story unit that starts the fight
};

struct StageSweep {
    int dupID = 0;
    int count = 0;
};

struct ChallengeQuota {
    int dupType = 0;
    int count = 0;
};

struct WinningAward {
    int id = 0;
    int stars = 0;
};

struct SuperAward {
    int isDup = 0;
    int id = 0;
};

struct CampaignExchange {
    int stage = 0;
    int templateId = 0;
    int amount = 0;
};

struct CrusadeExchange {
    int type = 0;
    int templateId = 0;
    int amount = 0;
};

struct CrusadePartner {
    Id64 friendId{};
    Id64 partnerId{};
    int type = 1;
};

struct PutOnEquipment {
    int target_type = 0;  ///< 1 the player, 2 a hero
    Id64 target_id{};
    Id64 item_id{};
};

struct FriendHero {
    Id64 user_id{};
    Id64 partner_id{};
};

struct FriendEquip {
    Id64 user_id{};
    Id64 partner_id{};
    Id64 equip_id{};
};

struct FriendResponse {
    std::vector<Id64> userId{};
    bool agree = false;
};

enum class FriendList { ALL_FRIEND, ALL_FRIEND_RECOMMEND, ALL_FRIEND_INVITE, BLACK_LIST };

struct ChatVoice {
    std::string voiceId{};
    std::string voiceBytes{};
    int recordTime = 0;  ///< seconds
};

struct ChatSend {
    int type = 0;  ///< the channel's number on the wire
    std::string content{};
    std::optional<ChatVoice> voice{};
    std::optional<Id64> userId{};  ///< the receiver of a private line, if not the current partner
};

}  // namespace gm
