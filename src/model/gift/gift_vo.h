// The kinds of gifts, and what the server has told of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/binding/property.h"

namespace gm::Gift {

/// The `cate` column of t_gifts_table.
namespace GIFT_CATE {
inline constexpr int DEFAULT = 1;  ///< redeemed with a code
inline constexpr int CONSUME = 2;
inline constexpr int FIRST_CHARGE = 3;
inline constexpr int VIP = 4;
inline constexpr int DAILY_CHARGE = 5;
inline constexpr int HIGH_NEW_HAND = 6;
inline constexpr int LEVEL = 7;
inline constexpr int SIGNIN = 8;
}  // namespace GIFT_CATE

/// The picture of a category's tab title.
std::optional<std::string> giftPic(int cate);

enum class FIRST_CHARGE_GIFT_STATE { UN_GOT, AVAILABLE, GOT };
enum class LEVEL_GIFT_STATE { CAN_GET, HAS_GET, CAN_BUY, HAS_BUY };

struct LevelGift {
    int id = 0;
    int lv = 0;       ///< needed to take it
    int show_lv = 0;  ///< from which it is listed
    int item_id = 0;  ///< the drop that it holds
    std::string item_name{};
    int price = 0;        ///< in recharged crystals
    int prime_price = 0;  ///< before the discount
    LEVEL_GIFT_STATE state = LEVEL_GIFT_STATE::CAN_GET;
};

struct SigninState {
    int day = 1;
    int isSignToday = 1;
    int month = 1;
    int signDays = 1;
};

struct GiftVo {
    // The claimed gifts, by the `type` of their rows.
    std::vector<int> gotGiftList;
    std::vector<int> gotConsumeList;
    std::vector<int> gotDailyChargeList;

    // Today's crystals.
    int consumeDm = 0;
    int consumeBindDm = 0;
    std::int64_t dailyChargeDm = 0;  ///< sent unsigned

    // The monthly sign-in.
    int signDay = 1;              ///< today, from 1 to 30
    fw::Property<int> isSign{1};  ///< 0 while today is not signed
    int curMonth = 1;
    fw::Property<int> beSignDay{1};  ///< the days signed this month
};

}  // namespace gm::Gift
