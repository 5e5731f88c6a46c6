/*
 * Works out which gifts are listed, open, reached or claimed, by joining the config tables with
 * the player's level and the server's answers kept in giftVo. GiftCommand writes those answers,
 * partly through the setters here, and the signals tell the screens to ask again. Most questions
 * are computed afresh on each call; the level gifts are the exception, copied from their table
 * once in initialize and then marked as they are taken. Reading the notice is not a plain query:
 * it can use up the day's first read and write to the cache.
 */
#include "model/gift/gift_data_proxy.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/cache_manager.h"
#include "framework/timer/timer_manager.h"
#include "framework/util/lists.h"
#include "framework/util/sums.h"
#include "model/core/util.h"
#include "model/vip/vip_data_proxy.h"
#include "tables/t_consume_gifts_table.h"
#include "tables/t_gifts_daily_charge_table.h"
#include "tables/t_gifts_table.h"
#include "tables/t_lv_gift_table.h"
#include "tables/t_vip_gift_table.h"

namespace gm::Gift {
namespace {

using namespace GIFT_CATE;
using enum LEVEL_GIFT_STATE;
using tables::ConsumeGifts;
using tables::Gifts;
using tables::GiftsDailyCharge;

// Chooses the side of the condition on which firstUnclaimed looks.
enum class Reached { No, Yes };

// Returns the first row in table order that is unclaimed and on the wanted side of its condition.
// The position counts the skipped rows too, so it is the place in the full list. With conditions
// 100, 200 and 500, the first claimed and a total of 300, Yes gives the second row at position 2,
// and No the third at position 3.
template <class Row>
std::optional<ListedGift<Row>> firstUnclaimed(const std::vector<int>& claimed, std::int64_t total, Reached reached) {
    int position = 0;
    for (const Row* row : tables::all<Row>()) {
        ++position;
        if (!fw::contains(claimed, row->type) && (total >= row->condition) == (reached == Reached::Yes))
            return ListedGift<Row>{row, position};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> giftPic(int cate) {
    switch (cate) {
        case DEFAULT:
        case HIGH_NEW_HAND: return "txt_newhandgift";
        case CONSUME: return "txt_daily_consumption";
        case FIRST_CHARGE: return "txt_shouchonglibao";
        case DAILY_CHARGE: return "txt_dailycharge";
        case LEVEL: return "txt_levellibao";
        case SIGNIN: return "txt_meiriqiandao";
        // VIP gifts end here as well, so a caller must be ready for no picture.
        default: return std::nullopt;
    }
}

GiftDataProxy::GiftDataProxy() : DataProxy("Gift.GiftDataProxy") {}

void GiftDataProxy::initialize() {
    for (const auto* row : tables::all<tables::LvGift>()) {
        // The fields are filled by position, in the order of LevelGift. A prime_price of 0 marks a
        // free gift; the same test later picks HAS_GET or HAS_BUY.
        _levelGifts.push_back({row->id, row->lv, row->show_lv, row->item_id, row->item_name, row->price,
                               row->prime_price, row->prime_price == 0 ? CAN_GET : CAN_BUY});
    }
    // The notice for priced level gifts depends on this property, so a change of it has to make
    // the main screen ask again.
    bind(fristOpenLevelGiftView, [this] { giftAvailableChanged.notify(); });
}

// The answers come one by one and each updates its own part, so until the last has arrived the
// model mixes old and new state.
void GiftDataProxy::sendGiftData() const {
    net().send14100();
    net().send14110();
    net().send14112();
    net().send40001();
    net().send12300();
    net().send30020();
}

bool GiftDataProxy::giftAvailable() const {
    return (hasConsumeGiftLeft() && judgeGiftOpen(CONSUME)) ||
           (_firstRechargeState() != FIRST_CHARGE_GIFT_STATE::GOT && judgeGiftOpen(FIRST_CHARGE)) ||
           (hasDailyChargeGiftLeft() && judgeGiftOpen(DAILY_CHARGE)) ||
           ((hasLevelGiftCanGet() || hasLevelGiftCanBuy()) && judgeGiftOpen(LEVEL)) || judgeGiftOpen(SIGNIN);
}

bool GiftDataProxy::giftNoticeAvailable() {
    // Must come first and run once per read, because it changes state. A further call just to look
    // would use up the swallowed read.
    if (swallowsNoticeRead()) return false;
    return (_firstRechargeState() == FIRST_CHARGE_GIFT_STATE::AVAILABLE && judgeGiftOpen(FIRST_CHARGE)) ||
           (anyConsumeGiftAvailable() && judgeGiftOpen(CONSUME)) ||
           (anyDailyChargeGiftAvailable() && judgeGiftOpen(DAILY_CHARGE)) ||
           ((hasLevelGiftCanGet() || (hasLevelGiftCanBuy() && fristOpenLevelGiftView())) && judgeGiftOpen(LEVEL)) ||
           anySigninAwardAvailable();
}

// On a day that is not in the cache, the first call sets the flag and returns true; the second
// finds it set, stores the day and returns false, as do later calls that day. Since the day is
// stored only by the second call, a run that ends before it swallows a read again next time. When
// the day changes within a run whose flag is set, the new day is stored at once and nothing is
// swallowed.
bool GiftDataProxy::swallowsNoticeRead() {
    constexpr char LAST_DAY_KEY[] = "todayFirstLogin";
    const pf::LocalTime date = Util::toLocalTime(fw::TimerManager::getInstance().curTime());
    const std::string today = fmt::format("{:02}/{:02}/{:02}", date.month, date.day, date.year % 100);
    auto& cache = fw::CacheManager::getInstance();
    if (cache.getData(LAST_DAY_KEY) == today) return false;
    if (!std::exchange(_noticeReadSwallowed, true)) return true;
    cache.setData(LAST_DAY_KEY, today);
    return false;
}

bool GiftDataProxy::judgeGiftOpen(int cate) const {
    const auto rows = tables::where(&Gifts::cate, cate);
    // The last row of the category decides: with open levels 10 and 20 it opens at 20. A category
    // without rows is closed.
    return !rows.empty() && Util::getCharacterLevel() >= rows.back()->open_lvl;
}

bool GiftDataProxy::giftGot(int cate, int giftType) const {
    switch (cate) {
        case DEFAULT:
        case HIGH_NEW_HAND: return fw::contains(giftVo.gotGiftList, giftType);
        case CONSUME: return fw::contains(giftVo.gotConsumeList, giftType);
        case DAILY_CHARGE: return fw::contains(giftVo.gotDailyChargeList, giftType);
        // For the other categories false only means that no list of claimed types is kept here.
        // The first-recharge and level gifts have states of their own.
        default: return false;
    }
}

// Unlike judgeGiftOpen, this goes by the row's own open level. VIP and HIGH_NEW_HAND rows fall to
// the default and get no tab.
bool GiftDataProxy::isTab(const Gifts& row) const {
    const bool isOpen = Util::getCharacterLevel() >= row.open_lvl;
    switch (row.cate) {
        case DEFAULT: return true;
        case LEVEL:
        case CONSUME:
        case DAILY_CHARGE:
        case SIGNIN: return isOpen;
        case FIRST_CHARGE: return isOpen && _firstRechargeState() != FIRST_CHARGE_GIFT_STATE::GOT;
        default: return false;
    }
}

std::vector<const Gifts*> GiftDataProxy::getAllGift() const {
    auto rows = tables::all<Gifts>();
    // rows is a local vector of pointers, so erasing from it leaves the table itself whole.
    std::erase_if(rows, [this](const Gifts* row) { return !isTab(*row); });
    return rows;
}

bool GiftDataProxy::hasCodeGiftLeft(int cate) const {
    const Gifts* row = tables::find(&Gifts::cate, cate);
    // A category without a row counts as having nothing left.
    return row && !giftGot(cate, row->type);
}

std::vector<const ConsumeGifts*> GiftDataProxy::getAllConsumeGift() const {
    return tables::all<ConsumeGifts>();
}

bool GiftDataProxy::consumeGiftAvailable(const ConsumeGifts& row) const {
    return totalDm() >= row.condition;
}

bool GiftDataProxy::hasConsumeGiftLeft() const {
    // Compares only the counts, which holds as long as the server names each claimed row once:
    // with 4 rows and 3 claimed, one is left.
    return getAllConsumeGift().size() > giftVo.gotConsumeList.size();
}

std::optional<ConsumeGift> GiftDataProxy::firstAvailableConsumeGift() const {
    return firstUnclaimed<ConsumeGifts>(giftVo.gotConsumeList, totalDm(), Reached::Yes);
}

std::optional<ConsumeGift> GiftDataProxy::firstUnAvailableConsumeGift() const {
    return firstUnclaimed<ConsumeGifts>(giftVo.gotConsumeList, totalDm(), Reached::No);
}

std::vector<const GiftsDailyCharge*> GiftDataProxy::getAllDailyChargeGift() const {
    return tables::all<GiftsDailyCharge>();
}

bool GiftDataProxy::dailyChargeGiftAvailable(const GiftsDailyCharge& row) const {
    return totalDailyChargeDm() >= row.condition;
}

bool GiftDataProxy::hasDailyChargeGiftLeft() const {
    return getAllDailyChargeGift().size() > giftVo.gotDailyChargeList.size();
}

std::optional<DailyChargeGift> GiftDataProxy::firstAvailableDailyChargeGift() const {
    return firstUnclaimed<GiftsDailyCharge>(giftVo.gotDailyChargeList, totalDailyChargeDm(), Reached::Yes);
}

std::optional<DailyChargeGift> GiftDataProxy::firstUnAvailableDailyChargeGift() const {
    return firstUnclaimed<GiftsDailyCharge>(giftVo.gotDailyChargeList, totalDailyChargeDm(), Reached::No);
}

void GiftDataProxy::setFirstRechargeState(FIRST_CHARGE_GIFT_STATE state) {
    // The server may repeat the same state; listeners are told only of a change.
    if (state == _firstRechargeState()) return;
    _firstRechargeState = state;
    giftAvailableChanged.notify();
}

void GiftDataProxy::updateLevelGiftList(const std::vector<int>& ids) {
    for (LevelGift& gift : _levelGifts) {
        // Gifts not named in the list keep their state, so a shorter list later takes nothing
        // back.
        if (fw::contains(ids, gift.id)) gift.state = gift.prime_price == 0 ? HAS_GET : HAS_BUY;
    }
    levelGiftListUpdated.notify();
}

// Goes by lv, the level needed to take the gift, while levelGiftNumber goes by show_lv. A gift
// with show_lv 20 and lv 30 is listed at level 25 but does not count here.
bool GiftDataProxy::hasReachedLevelGift(LEVEL_GIFT_STATE state) const {
    return std::ranges::any_of(_levelGifts, [state](const LevelGift& gift) {
        return gift.state == state && Util::getCharacterLevel() >= gift.lv;
    });
}

int GiftDataProxy::firstCanGetLevelGiftId() const {
    for (const LevelGift& gift : _levelGifts) {
        if (gift.state == CAN_GET || gift.state == CAN_BUY) return gift.id;
    }
    return 0;
}

int GiftDataProxy::levelGiftNumber() const {
    // Gifts already taken are counted as well, since only the level is compared.
    const auto isListed = [](const LevelGift& gift) { return gift.show_lv <= Util::getCharacterLevel(); };
    return static_cast<int>(std::ranges::count_if(_levelGifts, isListed));
}

void GiftDataProxy::updateSignin(const SigninState& state) {
    giftVo.signDay = state.day;
    giftVo.isSign = state.isSignToday;
    giftVo.curMonth = state.month;
    giftVo.beSignDay = state.signDays;
    // Raised last, when all four values are from the same answer.
    giftAvailableChanged.notify();
}

std::vector<std::vector<const tables::VipGift*>> GiftDataProxy::vipGiftCfgList() const {
    std::vector<std::vector<const tables::VipGift*>> levels;
    for (const tables::VipGift* row : tables::all<tables::VipGift>()) {
        // A negative level would turn into a huge index in the casts below.
        if (row->vip_lv < 0) continue;
        // The index is the VIP level, and the list grows only when a row needs it. Rows of levels
        // 0, 2 and 2 give three entries holding 1, 0 and 2 rows, so a level without gifts is an
        // empty entry, not a missing one.
        if (std::ssize(levels) <= row->vip_lv) levels.resize(static_cast<std::size_t>(row->vip_lv) + 1);
        levels[static_cast<std::size_t>(row->vip_lv)].push_back(row);
    }
    return levels;
}

// Does both searches in one pass. A gift that can be taken now is returned at once; the first row
// of the next level is only remembered, and is used when the whole table had none to take. At
// level 3, an untaken gift of level 1 therefore wins over any of level 4. The result is null when
// there is neither, so callers must test it.
const tables::VipGift* GiftDataProxy::vipEnableGift() const {
    const auto& vip = fw::getDataProxy<Vip::VipDataProxy>();
    const tables::VipGift* next = nullptr;
    for (const tables::VipGift* row : tables::all<tables::VipGift>()) {
        if (row->vip_lv <= vip.getLevel() && vip.getVipGiftState(row->id) == Vip::VIP_GIFT_STATE::CAN_GET) return row;
        // The saturating sum keeps the next level from overflowing when the level is already the
        // largest int.
        if (!next && row->vip_lv == fw::saturatingAdd(vip.getLevel(), 1)) next = row;
    }
    return next;
}

}  // namespace gm::Gift
