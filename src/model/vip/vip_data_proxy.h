// The player's VIP standing, and the privileges of each level. A privilege is named by a system id and a function id.
#pragma once

#include <optional>
#include <vector>

#include "framework/data_proxy.h"

namespace tables {
struct VipFunction;
}

namespace gm::Vip {

inline constexpr int MAX_VIP_LEVEL = 10;

enum class VIP_GIFT_STATE { CAN_GET, HAS_GET };

using FunctionList = std::vector<const tables::VipFunction*>;

struct FunctionListAndNum {
    FunctionList rows;
    int displayed = 0;  ///< how many of them the VIP screen shows
};

class VipDataProxy : public fw::DataProxy {
public:
    VipDataProxy();

    void update(int level, int totalChargeDiamond);
    int getLevel() const { return _level; }
    int getTotalCharge() const { return _totalCharge; }

    int getMaxLevel() const;
    /// The recharged crystals that a level needs; nothing beyond the highest.
    std::optional<int> getLevelCharge(int level) const;

    FunctionList getFunctionList(int level) const;
    FunctionListAndNum getFunctionListAndNum(int level) const;
    bool isFunctionOpen(int systemID, int functionID, int vipLv) const;
    /// The lowest level above `curVipLv` that has the privilege; one beyond MAX_VIP_LEVEL when none has.
    int functionOpenVipLv(int systemID, int functionID, int curVipLv) const;
    /// The privilege's count, percentage or fraction at that level; 0 without it.
    double getFunctionData(int systemID, int functionID, int curVipLv) const;

    /// The ids of the claimed VIP gifts, announced at every push.
    fw::Property<std::vector<int>> hasGetVipGiftList;
    void updateHasGetVipGiftList(std::vector<int> ids);
    VIP_GIFT_STATE getVipGiftState(int id) const;

private:
    int _level = 0;
    int _totalCharge = 0;
};

}  // namespace gm::Vip
