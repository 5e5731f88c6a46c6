/*
 * Keeps the VIP level, the recharge total and the claimed gifts as last handed in, and answers
 * questions about levels from two static tables. A privilege is looked up by an exact level, so
 * nothing is inherited from the row of a lower one.
 */
#include "model/vip/vip_data_proxy.h"

#include <algorithm>

#include "framework/util/lists.h"
#include "framework/util/math.h"
#include "tables/t_vip_function_table.h"
#include "tables/t_vip_info_table.h"

namespace gm::Vip {
namespace {

using tables::VipFunction;
using tables::VipInfo;

const VipFunction* findPrivilege(int systemId, int functionId, int level) {
    return tables::find(&VipFunction::system_id, systemId, &VipFunction::fun_id, functionId, &VipFunction::vip_lv,
                        level);
}

}  // namespace

VipDataProxy::VipDataProxy() : DataProxy("Vip.VipDataProxy") {}

void VipDataProxy::update(int level, int totalChargeDiamond) {
    _level = level;
    _totalCharge = totalChargeDiamond;
}

int VipDataProxy::getMaxLevel() const {
    // Counts on a row for level 0: 11 rows make 10 the highest. An empty table gives 0 instead of
    // -1.
    return std::max(static_cast<int>(tables::where(&VipInfo::region_version, 0).size()) - 1, 0);
}

std::optional<int> VipDataProxy::getLevelCharge(int level) const {
    const VipInfo* row = tables::find(&VipInfo::vip_lv, level);
    return row ? std::optional(row->diamond) : std::nullopt;
}

FunctionList VipDataProxy::getFunctionList(int level) const {
    return tables::where(&VipFunction::vip_lv, level);
}

FunctionListAndNum VipDataProxy::getFunctionListAndNum(int level) const {
    FunctionListAndNum list{getFunctionList(level)};
    for (const VipFunction* row : list.rows) list.displayed += row->isdisplay == 1;
    return list;
}

bool VipDataProxy::isFunctionOpen(int systemID, int functionID, int vipLv) const {
    return findPrivilege(systemID, functionID, vipLv) != nullptr;
}

// Tries one level after another: from 3, with rows for 2 and 5, it tests 4 and then returns 5.
// From 10 it starts at 11 and returns that untested.
int VipDataProxy::functionOpenVipLv(int systemID, int functionID, int curVipLv) const {
    // The level is the server's and may be any int: none above the highest has one more.
    int level = std::clamp(curVipLv, -1, MAX_VIP_LEVEL) + 1;
    while (level <= MAX_VIP_LEVEL && !isFunctionOpen(systemID, functionID, level)) ++level;
    return level;
}

double VipDataProxy::getFunctionData(int systemID, int functionID, int curVipLv) const {
    const VipFunction* row = findPrivilege(systemID, functionID, curVipLv);
    // A missing privilege and a text that is no number both read as 0; `isFunctionOpen` tells them
    // apart.
    return row ? fw::toNumber(row->fun_data).value_or(0) : 0;
}

void VipDataProxy::updateHasGetVipGiftList(std::vector<int> ids) {
    hasGetVipGiftList.edit() = std::move(ids);
    // The ids are not compared with the old ones, so an unchanged list is announced too.
    hasGetVipGiftList.notify();
}

VIP_GIFT_STATE VipDataProxy::getVipGiftState(int id) const {
    // Looks at the claims alone, not at the player's level.
    return fw::contains(hasGetVipGiftList(), id) ? VIP_GIFT_STATE::HAS_GET : VIP_GIFT_STATE::CAN_GET;
}

}  // namespace gm::Vip
