/*
 * Works out the garden's rewards, asks the questions about shields, keeps the map's apple mark up
 * to date and turns a won capture battle into an offer of work. A capture runs through several
 * methods: the command stores a catch target, fightOver takes it out when an apple battle ends,
 * and askForWork sends the start request for the chosen product. The mark follows the record
 * through the bindings made in initialize.
 */
#include "model/apple_garden/apple_garden_data_proxy.h"

#include <algorithm>

#include "model/core/feature_links.h"
#include "model/core/map_links.h"
#include "model/core/prompts.h"
#include "model/core/world_status.h"
#include "model/mall/mall_routes.h"
#include "model/pack/check_item.h"
#include "tables/t_apple_config_table.h"

namespace gm::AppleGarden {
namespace {

using tables::AppleConfig;

constexpr int APPLE_SHIELD = 800004;
constexpr int CRYSTAL_SHIELD = 800005;
constexpr int MAI_MENG_ACTS_A_DAY = 10;

}  // namespace

// Keeps no state: the caller passes `next` back in a second later. 2 gives the text for 2 and next
// 1, then 1 gives its text and next 0; 0 or less gives the default step, with empty text and
// `ended` true.
CountdownStep stepCountdown(std::int64_t seconds, const std::function<std::string(std::int64_t)>& format,
                            const std::string& head) {
    if (seconds <= 0) return {};
    return {head + format(seconds), false, seconds - 1};
}

DataProxy::DataProxy() : fw::DataProxy("AppleGarden.DataProxy") {}

void DataProxy::initialize() {
    appleGardenNet();
    bind(worldStatus().inBattle, &DataProxy::fightOver);
    bind(appleGardenVo.appleVo.createAppleMax, &DataProxy::updateNpcNotice);
    bind(appleGardenVo.appleVo.createAppleNum(), &DataProxy::updateNpcNotice);
}

void DataProxy::askData() const {
    appleGardenNet().send_24001();
    appleGardenNet().send_24002();
}

WorkReward DataProxy::getWorkRewardPerHour(int gardenLvl, WorkFor workType) const {
    const AppleConfig* row = tables::find(&AppleConfig::lv, gardenLvl);
    if (!row) return {};
    if (workType == WorkFor::GOLD) return {"获得金币：", row->work_award_copper};
    return {"获得" + Pack::CheckItem::checkName(row->work_award_goods.item_id) + "：", row->work_award_goods.count};
}

int DataProxy::getMaiMengExp(int maiMengCount) const {
    const AppleConfig* row = tables::find(&AppleConfig::lv, appleGardenVo.appleVo.level());
    // A server's count outside the day's acts would give experience below none or beyond the day's.
    const int acts = MAI_MENG_ACTS_A_DAY - std::clamp(maiMengCount, 0, MAI_MENG_ACTS_A_DAY);
    // `zb_award` is read here alone, as the experience that one act of cuteness gives at this garden level.
    return row ? acts * row->zb_award.count : 0;
}

void DataProxy::askOpenShield() {
    const auto useShield = makeHandle([this] { appleGardenNet().send_24012(); });
    const auto& amountOf = featureLinks().itemAmount;
    if (amountOf(APPLE_SHIELD) == 0 && amountOf(CRYSTAL_SHIELD) == 0) return useShield();
    prompts().ask("你将开启护盾（6小时），开启后可获得6小时保护时间。确定要继续吗？", useShield);
}

void DataProxy::openAppleStore(const std::string& text, int storeType) const {
    prompts().ask(text, [storeType] { UNIVERSAL_SHOP_PANEL.open({storeType}); });
}

RecommendListState DataProxy::recommendListState() const {
    if (_recommendListFolded) return {-214, "apple_btn_2.png"};
    return {213, "apple_btn_1.png"};
}

void DataProxy::fightOver(BattleState state) {
    const auto& battle = worldStatus().battle;
    // Battles of other kinds leave the target in place for the next apple battle; a lost apple
    // battle drops it below.
    if (state != BattleState::STATE_END || !battle || battle->sceneType != Fight::Config::SCENE_TYPE_APPLE) return;
    // Cleared now rather than when the box closes, so that a capture named while the box is up is kept.
    const auto captured = std::exchange(_catchTarget, std::nullopt);
    if (battle->myWin && captured) askForWork(*captured);
}

void DataProxy::askForWork(const CatchTarget& worker) {
    // The numbers follow the order of the button texts below, counted from 1, so both must change
    // together.
    enum Button { FOR_GOLD = 1, FOR_EXP, CANCEL };
    // The id is copied because `worker` refers to a local of fightOver, which may be gone when the
    // box closes.
    const auto onClose = [this, id = worker.id](const Answer& answer) {
        if (answer.button == CANCEL) return;
        appleGardenNet().send_24005(id, WorkType::START, answer.button == FOR_GOLD ? WorkFor::GOLD : WorkFor::EXP);
    };
    prompts().confirm({.text = worker.name + "现在是你的小苹果了，是否让TA现在为你打工？",
                       .buttons = {"产金币", "产经验", "取消"},
                       .onClose = makeHandle(onClose)});
}

void DataProxy::updateNpcNotice() const {
    const AppleVo& tree = appleGardenVo.appleVo;
    const int ripe = tree.createAppleNum().get();
    // With a maximum of 0 an empty tree would pass the second test, hence the first. 5 ripe of 5
    // sets the mark, 4 of 5 clears it.
    mapLinks().notices.apple = ripe > 0 && ripe >= tree.createAppleMax();
}

}  // namespace gm::AppleGarden
