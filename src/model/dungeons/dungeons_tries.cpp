// The dungeons proxy's sweeps, its purchase of hero-alliance tries, and the card flip.
#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/util/counts.h"
#include "framework/util/math.h"
#include "model/core/character_data_proxy.h"
#include "model/core/feature_links.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/spending.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/guide/guide_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "protocol/p16.pb.h"
#include "tables/t_vip_function_table.h"

namespace gm::Dungeons {
namespace {

// Keeps the state and rewards of sweeps, sells extra hero-alliance tries and shows the card flip
// after a battle. A sweep's rewards gather in the member for its dungeon type until they are
// cleared. A purchase passes the VIP limit, then the offer of a card or crystals, and ends in a
// request; the counts here are not raised by it.
constexpr int FREE_ALLIANCE_TRIES = 10;
// A function id for the VIP table, not a number of purchases; the row for the player's VIP level
// holds the limit.
constexpr int VIP_ALLIANCE_PURCHASES = 21;
// The price is also written out in the texts of `addChallengeTimes`, so change them together.
constexpr int CRYSTALS_FOR_A_TRY = 20;

void mergeItems(Items& merged, const Items& more) {
    for (const Item& item : more) {
        const auto held =
            std::find_if(merged.begin(), merged.end(), [&](const Item& each) { return each.tid == item.tid; });
        // New items are added at the end and so are found again if `more` repeats them: 2 and then
        // 3 of one `tid` give a single entry of 5. The sum saturates instead of overflowing.
        if (held == merged.end())
            merged.push_back(item);
        else
            held->count = fw::addSaturating(held->count, item.count);
    }
}

void sendPurchase() {
    sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_BUY_CHALLENGE_QUOTA, {DUNGEON_TYPE::ALLIANCE, 1});
}

void offerHigherVip() {
    prompts().confirm({.text = "提升VIP等级可增加购买次数，是否前去充值？",
                       .buttons = {BUTTON::RECHARGE, BUTTON::CANCEL},
                       .onClose = [](const Answer& answer) {
                           // Buttons are numbered from 1 in the order given, so 1 is the recharge.
                           if (answer.button == 1) Util::addCharge();
                       }});
}

/// False when there is no card to offer.
bool offerChallengeCard(bool showLack) {
    // A player who has run out is not offered a card but goes on to the crystals.
    if (showLack || featureLinks().itemAmount(Pack::HERO_CHALLENGE_CARD) < 1) return false;
    prompts().ask("消耗1张英雄挑战卡增加1次挑战数次，你确定吗？", sendPurchase);
    // True means that the question was put, not that the player agreed; the caller must stop
    // either way.
    return true;
}

}  // namespace

SweepState* DungeonsDataProxy::sweepOf(int dungeonType) {
    switch (dungeonType) {
        case DUNGEON_TYPE::DARK_ABYSS: return &heroSweep;
        case DUNGEON_TYPE::CAMPAIGN: return &hunterSweep;
        case DUNGEON_TYPE::ALLIANCE: return &allianceSweep;
        default: return nullptr;
    }
}

void DungeonsDataProxy::addSweepItems(int dungeonType, const p16::award_info& award) {
    if (dungeonType == DUNGEON_TYPE::DARK_ABYSS) {
        mergeItems(heroSweep.awardItems, itemsFrom(award.items()));
    } else if (dungeonType == DUNGEON_TYPE::CAMPAIGN) {
        // Keyed by run number, so a run that is sent again replaces its entry instead of doubling
        // it.
        hunterSweep.awardItems[award.cur_count()] = {award.level(), award.exp(), itemsFrom(award.drop_items()),
                                                     itemsFrom(award.fp_items())};
    } else if (dungeonType == DUNGEON_TYPE::ALLIANCE) {
        allianceSweep.awardItems[award.cur_count()] = itemsFrom(award.items());
    }
}

void DungeonsDataProxy::clearSweepAwards(int dungeonType) {
    // `levelUID` is left alone, so clearing the rewards does not end a running sweep.
    if (SweepState* sweep = sweepOf(dungeonType)) sweep->awardLevelUID.reset();
    if (dungeonType == DUNGEON_TYPE::DARK_ABYSS) heroSweep.awardItems.clear();
    if (dungeonType == DUNGEON_TYPE::CAMPAIGN) hunterSweep.awardItems.clear();
    if (dungeonType == DUNGEON_TYPE::ALLIANCE) allianceSweep.awardItems.clear();
}

bool DungeonsDataProxy::isSweepFinish(int dungeonType) {
    const SweepState* sweep = sweepOf(dungeonType);
    if (!sweep) return false;
    if (sweep->levelUID) {
        prompts().toast("我们正在奋力的扫荡中");
        return false;
    }
    // Unclaimed rewards block a new sweep, except in the alliance.
    if (sweep->awardLevelUID && dungeonType != DUNGEON_TYPE::ALLIANCE) {
        prompts().toast("请先领取扫荡奖励");
        return false;
    }
    return true;
}

SweepTimeLeft DungeonsDataProxy::getLeftSweepTimeWithLevelUID(int levelId) {
    const LevelVO* level = getLevelWithUID(levelId);
    if (!level || !level->sweepTime) return {};
    const double runTime = *level->sweepTime;
    // Example: 5 runs of 60 seconds with 3 left give 120 confirmed seconds. If 150 have passed
    // since `timestamp`, 30 are unconfirmed, and 180 - 30 = 150 are left, returned as 2 minutes
    // and 30 seconds.
    const double confirmed = (level->sweepTotalCnt - level->sweepLeftCnt) * runTime;
    // The floor of 0 keeps a server clock behind `timestamp` from lengthening the sweep.
    const double unconfirmed = std::max(0.0, static_cast<double>(Util::getServerTime() - level->timestamp) - confirmed);
    const double left = std::max(0.0, level->sweepLeftCnt * runTime - unconfirmed);
    return {fw::toInt(std::floor(left / 60)), std::fmod(left, 60)};
}

int DungeonsDataProxy::getAllianceTimes() const {
    // With 3 tries bought and 5 entries used, 3 - 5 + 10 = 8 are left. Computed as a double, so
    // the sum can't overflow an int.
    return fw::toInt(static_cast<double>(allianceTotalTimes) - allianceCurTimes + FREE_ALLIANCE_TRIES);
}

int DungeonsDataProxy::getCanBuyTimes() const {
    using tables::VipFunction;
    const auto* row =
        tables::find(&VipFunction::fun_id, VIP_ALLIANCE_PURCHASES, &VipFunction::vip_lv, Util::getCharacterVO().vipLv);
    // A missing row or a value that is not a number allows no purchase.
    const double allowed = row ? fw::toNumber(row->fun_data).value_or(0) : 0;
    return fw::toInt(allowed - allianceTotalTimes);
}

void DungeonsDataProxy::addChallengeTimes(bool showLack) {
    if (getCanBuyTimes() <= 0) return offerHigherVip();
    // With the warning off the crystal question is skipped, but `buyChallengeTime` still offers a
    // card first.
    if (!allianceBuyTimeWarn) return buyChallengeTime(showLack);
    if (offerChallengeCard(showLack)) return;
    const auto onClose = [this, showLack](const Answer& answer) {
        // The tick is remembered whichever button closes the question.
        allianceBuyTimeWarn = !answer.ticked();
        if (answer.button == 1) buyChallengeTime(showLack);
    };
    prompts().confirm(
        {.text = showLack ? "你的挑战次数不足，是否花20水晶购买1次？" : "将消耗你20水晶增加1次挑战数次，你确定吗？",
         .buttons = {BUTTON::OK, BUTTON::CANCEL},
         .onClose = makeHandle(onClose),
         .checkBox = true});
}

void DungeonsDataProxy::buyChallengeTime(bool showLack) {
    // Checked again, because the counts may have changed while the question was open.
    if (getCanBuyTimes() <= 0) return offerHigherVip();
    if (offerChallengeCard(showLack)) return;
    if (fw::getDataProxy<Character::CharacterDataProxy>().getDiamondCount() < CRYSTALS_FOR_A_TRY)
        prompts().queryRecharge();
    else
        sendPurchase();
}

void DungeonsDataProxy::showTurnrewardView(std::function<void()> callBack) {
    // Emptied before anything is opened or called, so a callback that comes back here does not
    // show the same cards twice.
    const std::optional<CardFlip> flip = std::exchange(cardFlip, std::nullopt);
    const bool hasCards =
        flip && (flip->dupType == DUNGEON_TYPE::DARK_ABYSS || flip->dupType == DUNGEON_TYPE::CAMPAIGN);
    const bool opened = hasCards && TURN_REWARD_VIEW.open({flip->levelId, flip->stars, flip->items, callBack});
    // Runs at once if there is no flip, the type has no cards or the view did not open; otherwise
    // the view has its own copy.
    if (!opened && callBack) callBack();

    if (!flip || flip->levelId != OPEN_PLOT_DIALOG_CHAPTERID) return;
    // The stage must be passed now but not yet in the last chapter list, which marks a first pass.
    // Setting the state below keeps the dialogue from repeating before the next list.
    if (isLevelPassedWithUID(flip->levelId) && openPlotDialogChapterState != DUNGEON_STATUS::PASS) {
        BATTLE_PLOT_DIALOG.open({.plotId = PLOT_DIALOG_ID});
        openPlotDialogChapterState = DUNGEON_STATUS::PASS;
    }
}

}  // namespace gm::Dungeons
