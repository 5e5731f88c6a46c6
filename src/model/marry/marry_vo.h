// The record of the player's marriage, and of the proposals that wait for an answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/binding/property.h"
#include "model/core/constants.h"
#include "protocol/id64.h"

namespace gm::Marry {

enum class MarryState { SINGLE = 1, MARRIED = 2, DIVORCING = 3 };
enum class DIVORCE_TYPE { APPLY = 1, FORCE = 2 };

/// Item templates.
namespace RING_TYPE {
inline constexpr int RING_1 = 900001;
inline constexpr int RING_2 = 900002;
inline constexpr int RING_3 = 900003;
}  // namespace RING_TYPE

inline constexpr int MARRY_SYSTEM_OPEN_ID = SYSTEM_ID::MARRY;
inline constexpr int NPC_ID = 11;
inline constexpr bool QUICK_FORCE_DIVORCE = false;

struct Proposal {
    Id64 friend_id{};
    std::string friend_name{};
    int ring_templateId = 0;
    int date = 0;
    std::string txt{};
    int voiceid = 0;   ///< 0 without a spoken declaration
    int voicelen = 0;  ///< seconds
};

struct MarryVo {
    fw::Property<MarryState> marryState{MarryState::SINGLE};
    std::int64_t marryDate = 0;
    std::int64_t divorceDate = 0;  ///< of the request
    std::optional<Id64> coupleId;
    std::string coupleName;
    int coupleSuitId = 0;
    int coupleStarlv = 0;
    std::optional<Id64> reqDivorceId;
    /// Oldest first, one for each name. The answer view removes those that it has dealt with. A proposer's name is
    /// looked up in the list itself, which holds just the names that wait, rather than in a second map kept beside it.
    std::vector<Proposal> requestList;

    void sortRequestList();
};

}  // namespace gm::Marry
