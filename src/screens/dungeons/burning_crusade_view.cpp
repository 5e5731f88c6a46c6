/*
 * Pages through the crusade's copies one at a time and starts a challenge on the one in view. Each
 * update picks the furthest open copy, jumps to its card and restarts the cooldown display. The
 * arrows scroll by a page, and scrollCallback() then sets _copyType from the scroll position. The
 * challenge and reward buttons read that same _copyType, so they follow the card on screen.
 */
#include "screens/dungeons/burning_crusade_view.h"

#include <fmt/core.h>

#include <cmath>

#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/texts.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/mall/mall_routes.h"
#include "platform/widgets/label.h"
#include "tables/t_burn_crusade_copy_table.h"
#include "ui/dialogs/message_box.h"

namespace gm::BurningCrusade {
namespace {

constexpr int LEVEL_WITHOUT_COOLDOWN = 60;
constexpr double PAGE_SECONDS = 1;
constexpr double END_MARGIN_PERCENT = 2;

constexpr char RULE_STR[] =
    "1.每关共有15波怪物，玩家战胜一波之后直接挑战下一波。<br>"
    "2.每天有3次免费挑战次数，奖励按每次成功挑战的进度获得。<br>"
    "3.3回合内战胜BOSS波次可以跳过随后两波小怪。<br>"
    "4.15波怪物全胜之后，会根据回合数判断星级评价，并决定最终的奖励。<br>"
    "5.每次挑战有10分钟的冷却时间。<br>"
    "6.战斗中途掉线时，无法获得奖励，不会扣除挑战次数。";

int copyCount() {
    return static_cast<int>(tables::all<tables::BurnCrusadeCopy>().size());
}

}  // namespace

BurningCrusadeView::BurningCrusadeView()
    : View(std::string(BURNING_CRUSADE_VIEW.name), FullScreen),
      _info(fw::getDataProxy<Dungeons::DungeonsDataProxy>().getBurningCrusadeInfo()) {}

void BurningCrusadeView::initialize() {
    const auto& events = BurningCrusadeConst::STATE_EVENT;
    addEventHandler(events.UPDATE_BURNINGCRUSADE_INFO, &BurningCrusadeView::updateBurningCrusade);
    addEventHandler(events.DIAMOND_NOT_ENOUGH, [] { prompts().queryRecharge(); });
    loadLayout("ui/new_burning_crusade_scene.json");
    setModal(true);

    onTap(getCloseBtn(), &BurningCrusadeView::closeView);
    onTap(control("challenge_btn"), &BurningCrusadeView::challenge);
    onTap(control("rule_btn"), [] { Common::TipBox::show({.text = RULE_STR, .buttons = {BUTTON::OK}, .title = ""}); });
    onTap(control("store_btn"), [] { UNIVERSAL_SHOP_PANEL.open({STORETYPE::BURN}); });
    // _copyType is 0 while no copy is open, and the reward columns start at 1.
    onTap(control("reward_btn"), [this] { BURNING_CRUSADE_REWARD_VIEW.open({std::max(1, _copyType)}); });
    onTap(control("left_btn"), [this] { turnPage(-1); });
    onTap(control("right_btn"), [this] { turnPage(1); });

    // The list has to exist before updateWigetState() jumps in it. The view is first drawn from
    // what the proxy already holds, and the request then asks for newer data.
    buildList();
    _copyType = getOpenMaxLvCopyID();
    updateWigetState();
    sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_BURNING_CRUSADE_INFO);
}

void BurningCrusadeView::buildList() {
    _list =
        Common::RowList<BurningCrusadeCard>::addTo(*control("list"), {.layout = BurningCrusadeCard::LAYOUT,
                                                                      .count = copyCount,
                                                                      .fill = &BurningCrusadeCard::setDataToItem,
                                                                      .gap = 0,
                                                                      .direction = pf::ScrollDirection::Horizontal});
    // Dragging is off, so pages turn only through the arrows and jumps.
    _list->setTouchEnabled(false);
    _list->addScrollListener(makeHandle(&BurningCrusadeView::scrollCallback));
}

fw::View::Targets BurningCrusadeView::getGuideTargetByChildIndex(const GuideInfo& info) {
    // The order is part of the contract with the guides, which address these controls by index.
    return getTargetListByIndexList(info, {control("store_btn"), control("challenge_btn"), getCloseBtn()});
}

// A copy opens when the character's level suffices and the copy before it is beaten to the last
// wave; copy 1 needs the level alone. Before any records have come, all copies are closed.
bool BurningCrusadeView::judgeCopyOpenByID(int copy) const {
    const auto& records = _info.copyInfoList;
    const auto* row = tables::find(&tables::BurnCrusadeCopy::cfg_copy_id, copy);
    if (!records || !row || Util::getCharacterLevel() < row->cfg_open_condition) return false;
    return copy == 1 || (records->contains(copy - 1) && records->at(copy - 1).wave >= Dungeons::CRUSADE_WAVE_COUNT);
}

// Counts up to the first closed copy. It ends at the last table row at the latest, since a copy
// without a row is never open, and it gives 0 when even copy 1 is closed.
int BurningCrusadeView::getOpenMaxLvCopyID() const {
    int copy = 0;
    while (judgeCopyOpenByID(copy + 1)) ++copy;
    return copy;
}

void BurningCrusadeView::updateBurningCrusade() {
    _cooldownLeft = _info.cd_time;
    // Set before updateWigetState(), which jumps to this copy and sets the arrows by it.
    _copyType = getOpenMaxLvCopyID();
    control<pf::Label>("challengeTimes")->setText(fmt::format("挑战次数：{}", _info.challengeTimes()));
    _list->refresh();
    updateWigetState();
}

void BurningCrusadeView::updateWigetState() {
    handlCDTime();
    _list->jumpToItemByIndex(std::max(1, _copyType));
    control("left_btn")->setVisible(_copyType != 1);
    control("right_btn")->setVisible(judgeCopyOpenByID(_copyType + 1));
}

void BurningCrusadeView::handlCDTime() {
    const bool shows = _cooldownLeft > 0 && Util::getCharacterLevel() < LEVEL_WITHOUT_COOLDOWN;
    control("cdTimeTip")->setVisible(shows);
    control("cdTime")->setVisible(shows);
    // A countdown from an earlier update goes first; two running together would take off two
    // seconds at a time.
    _countdown.remove();
    if (!shows) return;
    _countdown = every(1, [this] {
        control<pf::Label>("cdTime")->setText(TimeText::formatMMSS(_cooldownLeft));
        // Compares the value just shown, then lowers it: from 3 the label reads 3, 2, 1, 0, and
        // the timer stops after the 0.
        if (_cooldownLeft-- <= 0) _countdown.remove();
    });
}

void BurningCrusadeView::challenge() {
    if (_info.challengeTimes() <= 0) {
        return prompts().toast(Util::textWithStringID("TEXT_DUELTEMPLE_TIP_CHALLENGENUMBERISZERO"));
    }
    sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_CHALLENGE_BURNING_CRUSADE, std::max(1, _copyType));
}

// Rounds to the nearest page and counts from 1. At a width of 600, offset 290 gives floor(1.98) =
// 1 and offset 310 gives floor(2.02) = 2, so the copy changes at the halfway point.
int BurningCrusadeView::copyOnScreen() const {
    return static_cast<int>(std::floor(_list->scrollOffset().x / _list->width() + 1.5));
}

void BurningCrusadeView::turnPage(int direction) {
    const int target = std::clamp(copyOnScreen() + direction, 1, copyCount());
    // Only the way forward is checked, because a copy opens only after the one before it.
    if (direction > 0 && !judgeCopyOpenByID(target)) return;
    // Copy 1 lies at offset 0, so copy 3 at a width of 600 lies at 1200.
    _list->scrollToOffset({(target - 1) * _list->width(), 0}, PAGE_SECONDS);
}

// Read at every scroll event, not every twentieth, so that the arrows and the copy never lag behind the list.
void BurningCrusadeView::scrollCallback() {
    const double percent = _list->scrollPercent();
    _copyType = copyOnScreen();
    // The margin lets a list resting almost at an end count as being there: below 2 percent the
    // left arrow goes, above 98 the right one.
    control("left_btn")->setVisible(percent >= END_MARGIN_PERCENT);
    control("right_btn")->setVisible(judgeCopyOpenByID(_copyType + 1) && percent <= 100 - END_MARGIN_PERCENT);
}

}  // namespace gm::BurningCrusade
