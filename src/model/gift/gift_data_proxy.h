// The welfare gifts: which are listed, which can be claimed, and whether the main screen points at them.
#pragma once

#include <cstdint>

#include "framework/data_proxy.h"
#include "model/gift/gift_command.h"
#include "model/gift/gift_vo.h"

namespace tables {
struct ConsumeGifts;
struct Gifts;
struct GiftsDailyCharge;
struct VipGift;
}  // namespace tables

namespace gm::Gift {

template <class Row>
struct ListedGift {
    const Row* row;
    int position;  ///< from 1
};

using ConsumeGift = ListedGift<tables::ConsumeGifts>;
using DailyChargeGift = ListedGift<tables::GiftsDailyCharge>;

class GiftDataProxy : public fw::DataProxy {
public:
    GiftDataProxy();
    void initialize() override;

    GiftCommand& net() const { return fw::globalCommand<GiftCommand>(); }
    /// Asks for the state of every kind of gift.
    void sendGiftData() const;

    GiftVo giftVo;

    // The main screen's entry.
    /// Whether the entry shows; not whether anything can be claimed now.
    bool giftAvailable() const;
    /// Whether it has its notice mark. The first read of a run, on a day not seen before, answers false.
    bool giftNoticeAvailable();
    /// Either may have changed. A change of the level gifts comes as `levelGiftListUpdated` instead.
    fw::Signal<> giftAvailableChanged;

    // Categories.
    bool judgeGiftOpen(int cate) const;
    bool giftGot(int cate, int giftType) const;
    /// The tabs of the welfare screen.
    std::vector<const tables::Gifts*> getAllGift() const;
    bool hasDefaultGiftLeft() const { return hasCodeGiftLeft(GIFT_CATE::DEFAULT); }
    bool hasHighNewHandGiftLeft() const { return hasCodeGiftLeft(GIFT_CATE::HIGH_NEW_HAND); }

    // Daily consume gifts. One is available once today's total reaches its condition; the "first" are unclaimed.
    std::int64_t totalDm() const { return std::int64_t{giftVo.consumeDm} + giftVo.consumeBindDm; }
    std::vector<const tables::ConsumeGifts*> getAllConsumeGift() const;
    bool consumeGiftAvailable(const tables::ConsumeGifts& row) const;
    bool hasConsumeGiftLeft() const;
    bool anyConsumeGiftAvailable() const { return firstAvailableConsumeGift().has_value(); }
    std::optional<ConsumeGift> firstAvailableConsumeGift() const;
    std::optional<ConsumeGift> firstUnAvailableConsumeGift() const;

    // Daily recharge gifts, likewise.
    std::int64_t totalDailyChargeDm() const { return giftVo.dailyChargeDm; }
    std::vector<const tables::GiftsDailyCharge*> getAllDailyChargeGift() const;
    bool dailyChargeGiftAvailable(const tables::GiftsDailyCharge& row) const;
    bool hasDailyChargeGiftLeft() const;
    bool anyDailyChargeGiftAvailable() const { return firstAvailableDailyChargeGift().has_value(); }
    std::optional<DailyChargeGift> firstAvailableDailyChargeGift() const;
    std::optional<DailyChargeGift> firstUnAvailableDailyChargeGift() const;

    // VIP gifts.
    /// The rows of each VIP level from 0 on, in table order: the free gift first.
    std::vector<std::vector<const tables::VipGift*>> vipGiftCfgList() const;
    /// The first gift that the player's VIP level reaches and that is not taken; else the first of the next level.
    const tables::VipGift* vipEnableGift() const;

    // The first-recharge gift.
    const fw::Property<FIRST_CHARGE_GIFT_STATE>& firstRechargeState() const { return _firstRechargeState; }
    void setFirstRechargeState(FIRST_CHARGE_GIFT_STATE state);
    fw::Property<int> firstRechargeValue;

    // Level gifts.
    const std::vector<LevelGift>& levelGiftList() const { return _levelGifts; }
    /// Marks those gifts as claimed or bought, for good.
    void updateLevelGiftList(const std::vector<int>& ids);
    fw::Signal<> levelGiftListUpdated;
    bool hasLevelGiftCanGet() const { return hasReachedLevelGift(LEVEL_GIFT_STATE::CAN_GET); }
    bool hasLevelGiftCanBuy() const { return hasReachedLevelGift(LEVEL_GIFT_STATE::CAN_BUY); }
    /// The first that is neither claimed nor bought, whatever its level; 0 when there is none.
    int firstCanGetLevelGiftId() const;
    /// How many are listed at the player's level.
    int levelGiftNumber() const;
    /// True until their page has been opened in this run; only until then do the priced ones raise the notice.
    fw::Property<bool> fristOpenLevelGiftView{true};

    // The monthly sign-in.
    void updateSignin(const SigninState& state);
    fw::Signal<> signinDoubled;  ///< the reward just taken was doubled
    bool hasSigninAward() const { return giftVo.isSign() == 0; }
    bool anySigninAwardAvailable() const { return hasSigninAward() && judgeGiftOpen(GIFT_CATE::SIGNIN); }

private:
    bool hasCodeGiftLeft(int cate) const;
    bool hasReachedLevelGift(LEVEL_GIFT_STATE state) const;
    bool isTab(const tables::Gifts& row) const;
    bool swallowsNoticeRead();

    fw::Property<FIRST_CHARGE_GIFT_STATE> _firstRechargeState;
    std::vector<LevelGift> _levelGifts;
    bool _noticeReadSwallowed = false;
};

}  // namespace gm::Gift
