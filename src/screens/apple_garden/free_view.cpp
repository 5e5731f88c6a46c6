/*
 * Shows the garden of a free player and carries out its taps. The constructor finds the widgets
 * and sets the taps; refreshState binds the model's lists and shield time on showing and undoes
 * this on hiding. Each new list is copied, the cells are cleared and filled again, and the taps
 * look up these copies by cell number. Timers count down the shield, the workers' time and the
 * pause of the refresh button.
 */
#include "screens/apple_garden/free_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include <fmt/core.h>

#include "framework/util/math.h"
#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/core/character_data_proxy.h"
#include "model/core/global_events.h"
#include "model/core/player_links.h"
#include "model/core/prompts.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/friend/friend_routes.h"
#include "platform/actions/actions.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/apple_garden/garden_heads.h"
#include "screens/apple_garden/release_notices.h"
#include "ui/choices/button_list.h"
#include "ui/icons/hero_icon.h"
#include "ui/icons/union_icon.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::AppleGarden {
namespace {

constexpr int BADGE_TAG = 102;
constexpr int STAMP_TAG = 103;
constexpr double FOLD_SECONDS = 0.3;
const pf::Vec2 AWAY{9999, 9999};
// The refresh button counts 2, 1, 0 on its face and comes back on the tick after 0.
constexpr int REFRESH_WAIT = 2;
constexpr double TEXT_WIDTH = 410;
constexpr double TEXT_SIZE = 18;
constexpr char NO_WORKER[] = "与玩家PK可抓捕TA成为你的“小苹果”。";

std::string cellName(int index) {
    return "Img_Cell_" + std::to_string(index);
}

/// The income so far: a worker far below the master earns less.
int income(const SlaveVo& worker, int hourly) {
    // Wide, since a server may send a worker's level at either end of int.
    const std::int64_t gap = std::int64_t{Util::getCharacterLevel()} - worker.lvl;
    // Own level 30 and worker level 22 make a gap of 8 and a divisor of 1.6: 7200 seconds at 100
    // an hour give 7200 / 1.6 * 100 / 3600 = 125. A worker above the master has a negative gap and
    // counts in full.
    const double divisor = gap < 6 ? 1 : gap < 11 ? 1.6 : 2;
    return fw::toInt(worker.workTime() / divisor * hourly / 3600);
}

}  // namespace

// The outer and inner left containers have the same name: the outer one stays put and clips, the
// inner one slides. The home position and the left line are read here, before refreshState can
// move anything off the screen. Members are set in the order the header declares them, so a
// container must stay declared ahead of what is looked up in it.
FreeView::FreeView(pf::Widget& panel, DataProxy& model)
    : _model(model),
      _clip(panel.child<pf::Widget>("Img_Left_Con")),
      _left(_clip->child<pf::Widget>("Img_Left_Con")),
      _right(panel.child<pf::Widget>("Img_Right_Con")),
      _refresh(_left->child<pf::Widget>("Btn_Refresh")),
      _fold(_left->child<pf::Widget>("Img_Hide_Btn")),
      _shield(_right->child<pf::Widget>("Btn_Hudun")),
      _protectTime(_right->child<pf::Label>("Lab_Protect_Time")),
      _rightHome(_right->position()),
      _leftY(_left->y()) {
    _clip->setClipsChildren(true);
    _left->child<pf::Label>("Lab_My_Fight")
        ->setText(fmt::format("我的战斗力：{}", fw::getDataProxy<Character::CharacterDataProxy>().getTeamEstimate()));
    for (int i = 1; i <= CELLS; ++i) {
        // Layout names and the handlers' numbers count from 1, the arrays from 0.
        Cell& target = _targets[i - 1];
        target.widget = _left->child<pf::Widget>(cellName(i));
        target.info = target.widget->child<pf::Widget>("Pan_Info");
        target.head = target.info->child<pf::Widget>("Head");
        target.placeholder = target.widget->findChild<pf::Widget>("Lab_Txt");
        target.info->child<pf::Widget>("Btn_Catch")->setOnTap(makeHandle([this, i] { onCatch(i); }));
        Cell& worker = _workers[i - 1];
        worker.widget = _right->child<pf::Widget>(cellName(i));
        worker.info = worker.widget->child<pf::Widget>("Pan_Info");
        worker.head = worker.info->child<pf::Widget>("Head");
        const auto work = worker.info->child<pf::Widget>("Btn_Work");
        work->setOnTouch(makeHandle([this, i](const pf::Touch& touch) {
            // Kept for onWork, since the tap itself passes no position.
            if (touch.phase == pf::TouchPhase::Ended) _workers[i - 1].touchEnd = touch.position;
        }));
        work->setOnTap(makeHandle([this, i] { onWork(i); }));
        worker.info->child<pf::Widget>("Btn_Free")->setOnTap(makeHandle([this, i] { onFree(i); }));
    }
    _shield->setOnTap(makeHandle([this] {
        if (_shieldSeconds <= 0) _model.askOpenShield();
    }));
    _refresh->setOnTap(makeHandle(&FreeView::onRefresh));
    _fold->setOnTap(makeHandle(&FreeView::onFold));
}

// May be called again with the same answer: _bound keeps the values from being bound twice, and
// hiding clears it through finalize, so the next showing binds anew.
void FreeView::refreshState(bool show) {
    if (show) {
        _right->setPosition(_rightHome);
        if (!_bound) {
            _bound = true;
            Vo& garden = _model.appleGardenVo;
            bind(garden.shieldTime, &FreeView::onTickShieldTime);
            bind(garden.recommendList, &FreeView::refreshRecommendList);
            bind(garden.slavesVo, &FreeView::refreshSlaveList);
            bind(garden.freeSlaves, &FreeView::refreshFreeSlaveList);
        }
        placeLeft(false);
    } else {
        // The garden keeps both containers while another view shows: off the screen, they catch no touches.
        _left->setPosition(AWAY);
        _right->setPosition(AWAY);
        finalize();
    }
    _left->setVisible(show);
    _right->setVisible(show);
}

// Runs on hiding and again when the window closes, so it has to stand being repeated.
void FreeView::finalize() {
    unbindAll();
    _bound = false;
    _shieldTimer.invalidate();
    _refreshTimer.invalidate();
    for (Cell& worker : _workers) worker.timer.invalidate();
}

pf::WidgetPtr FreeView::getCatchBtnByIdx(std::optional<int> index) const {
    if (!index || *index < 1 || *index > CELLS) return nullptr;
    return _targets[*index - 1].info->child<pf::Widget>("Btn_Catch");
}

pf::WidgetPtr FreeView::getWorkBtnByIdx(std::optional<int> index) const {
    const int workers = static_cast<int>(_model.appleGardenVo.slavesVo().size());
    // A button counts only with a worker in its cell: with two workers, 3 gives null, and with
    // five the limit is still 3.
    if (!index || *index < 1 || *index > std::min(workers, CELLS)) return nullptr;
    return _workers[*index - 1].info->child<pf::Widget>("Btn_Work");
}

// Keeps one second less than the model says and shows the button once nothing is left: 300 gives
// 299 and hides it, 1 gives 0 and shows it. A running timer is kept and goes on from the new
// number.
void FreeView::onTickShieldTime(int seconds) {
    _shieldSeconds = std::max(seconds, 0) - 1;  // a server count at the lowest int has no one less
    _shield->setVisible(_shieldSeconds <= 0);
    if (_shieldTimer.isRunning()) return;
    _shieldTimer = every(1, &FreeView::tickShield);
}

void FreeView::tickShield() {
    const auto step = stepCountdown(_shieldSeconds, &TimeText::formatTimeToDDMMSS, "保护时间：");
    _protectTime->setText(step.text);
    _shieldSeconds = step.next;
    if (!step.ended) return;
    _shield->setVisible(true);
    _shieldTimer.invalidate();
}

/// The cell's text starts at its layout's mark of that name.
RichTextField& FreeView::textOf(Cell& cell, const char* mark) {
    // Built on first use and then kept for the cell's later texts.
    if (!cell.text) {
        cell.text = cell.widget->add<RichTextField>();
        cell.text->setPosition(cell.widget->child(mark)->position());
    }
    return *cell.text;
}

void FreeView::refreshRecommendList(const std::vector<Target>& list) {
    // A copy of at most three, which onCatch looks up, so that a tap means the player shown in
    // that cell.
    _shownTargets.assign(list.begin(), list.begin() + std::min<std::size_t>(list.size(), CELLS));
    for (int i = 1; i <= CELLS; ++i) {
        Cell& cell = _targets[i - 1];
        const Target* target = i <= std::ssize(_shownTargets) ? &_shownTargets[i - 1] : nullptr;
        showEntry(cell.widget, cell.info, cell.placeholder, target != nullptr);
        // fillTarget makes head, badge and stamp anew, so the old ones must go first or they would
        // pile up in the cell.
        dropHead(cell.icon);
        for (pf::NodePtr* extra : {&cell.badge, &cell.stamp}) {
            if (*extra) (*extra)->removeFromParent();
            extra->reset();
        }
        const bool worker = target && target->identity == Identity::WORKER;
        textOf(cell, "Link")
            .setText(worker ? playerLink(target->masterId, "主人信息", "3") : "", TEXT_WIDTH, TEXT_SIZE);
        if (target) fillTarget(cell, *target);
    }
}

// Expects a cell just cleared by refreshRecommendList. The tap keeps the id by value, because the
// target lives in a vector that the next list overwrites.
void FreeView::fillTarget(Cell& cell, const Target& target) {
    const bool robot = target.type == PlayerType::ROBOT;
    cell.icon = addHead(*cell.head, target.id, robot, target);
    cell.icon->setOnTap(makeHandle([robot, id = target.id] {
        if (robot) return prompts().toast(ROBOT_TEXT);
        FRIEND_HERO_INFO_VIEW.open(id);
    }));
    if (target.uIconId != 0) {
        const auto badge = cell.info->add<Union::UnionIcon>(false);
        badge->setIconId(target.uIconId);
        badge->setDesc(target.guildName);
        badge->setTag(BADGE_TAG);
        badge->setPosition(cell.info->child("Badge")->position());  // under the power, left of the master link
        cell.badge = badge;
    }
    cell.info->child<pf::Label>("Lab_Lvl")->setText(fmt::format("Lv.{}", target.lvl));
    const auto name = cell.info->child<pf::Label>("Lab_Name");
    name->setText(target.name);
    name->setTextColor(Common::UIStyle::qualityColor(target.quality));
    cell.info->child<pf::Label>("Lab_Fight")->setText(fmt::format("战斗力：{}", target.estimate));
    if (target.identity == Identity::WORKER) {
        const auto stamp = cell.info->add<pf::Image>("txt_yibeizhua.png");
        stamp->setTag(STAMP_TAG);
        stamp->setPosition(cell.info->child("Stamp")->position());  // across the head, clear of its stars
        cell.stamp = stamp;
    }
}

void FreeView::onCatch(int index) {
    if (index > std::ssize(_shownTargets)) return;
    const Target& target = _shownTargets[index - 1];
    const auto capture = [this, id = target.id] { _model.appleGardenNet().send_24003(id); };
    // For free players and workers the request goes out at once; for the rest the player confirms
    // first. The dialog may outlast the list, so the request carries its own copy of the id.
    if (target.identity == Identity::FREE || target.identity == Identity::WORKER) return capture();
    prompts().ask("你确定与" + target.name + "进行PK吗？胜利后你可获得TA手下的一名“小苹果”。", makeHandle(capture));
}

void FreeView::refreshSlaveList(const std::vector<SlaveVo>& list) {
    // Must come before the list is replaced: tickWorker reads it with at(), which throws if a
    // timer still runs for a cell beyond the end of a shorter list.
    for (Cell& cell : _workers) cell.timer.invalidate();
    _shownWorkers.assign(list.begin(), list.begin() + std::min<std::size_t>(list.size(), CELLS));
    for (int i = 1; i <= CELLS; ++i) {
        Cell& cell = _workers[i - 1];
        const bool has = i <= std::ssize(_shownWorkers);
        showEntry(cell.widget, cell.info, nullptr, has);
        dropHead(cell.icon);
        if (has) fillWorker(i, _shownWorkers[i - 1]);
    }
    // The notices fill the cells the workers leave, and an answer may change the workers and not the releases.
    refreshFreeSlaveList(_model.appleGardenVo.freeSlaves());
}

void FreeView::fillWorker(int index, const SlaveVo& worker) {
    Cell& cell = _workers[index - 1];
    const bool robot = worker.slaveType == PlayerType::ROBOT;
    cell.icon = addHead(*cell.head, worker.slaveId, robot, worker);
    cell.icon->setOnTap(makeHandle([robot, id = worker.slaveId] {
        if (robot) return prompts().toast(ROBOT_TEXT);
        Util::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, id);
    }));
    const bool idle = worker.isFree();
    cell.info->child<pf::Label>("Lab_Reward")->setText(idle ? "空闲中" : "正在打工");
    const auto work = cell.info->child<pf::Button>("Btn_Work");
    work->setTitle(idle ? "打工" : "停止打工");
    work->setPicture(idle ? "anniu_lan_zhong.png" : "anniu_hong_zhong.png");
    cell.info->child<pf::Label>("Lab_Time")->setText(TimeText::formatTimeToDDMMSS(worker.leaveTime()));
    cell.seconds = worker.leaveTime();
    // Started before the first step, since that step may already end the count and stop the timer;
    // the other way round the timer would go on.
    cell.timer = every(1, [this, index] { tickWorker(index); });
    // Stepping at once writes a working player's income now instead of a second later.
    tickWorker(index);
}

void FreeView::tickWorker(int index) {
    Cell& cell = _workers[index - 1];
    const SlaveVo& worker = _shownWorkers.at(index - 1);
    const auto step = stepCountdown(cell.seconds, &TimeText::formatTimeToDDMMSS);
    cell.info->child<pf::Label>("Lab_Time")->setText(step.text);
    cell.seconds = step.next;
    if (!worker.isFree()) {
        const WorkReward reward = _model.getWorkRewardPerHour(_model.appleGardenVo.appleVo.level(), worker.workType);
        cell.info->child<pf::Label>("Lab_Reward")
            ->setText(fmt::format("{}{}", reward.text, income(worker, reward.amount)));
    }
    if (step.ended) cell.timer.invalidate();
}

void FreeView::onWork(int index) {
    if (index > std::ssize(_shownWorkers)) return;
    const SlaveVo& worker = _shownWorkers[index - 1];
    if (!worker.isFree()) return _model.appleGardenNet().send_24005(worker.slaveId, WorkType::STOP);
    // The menu opens where the finger left the button; a guided tap, which has no finger, opens it on the middle.
    const auto button = _workers[index - 1].info->child<pf::Widget>("Btn_Work");
    // Taking the point out of the cell leaves none behind for a later guided tap.
    const pf::Vec2 at =
        std::exchange(_workers[index - 1].touchEnd, std::nullopt).value_or(button->toWorld(button->size().center()));
    Util::ButtonList::show(
        nullptr, at, {"获得金币", "获得经验"}, makeHandle([this, id = worker.slaveId](int entry, const std::string&) {
            // Entries count from 1: the first is gold, the other experience.
            _model.appleGardenNet().send_24005(id, WorkType::START, entry == 1 ? WorkFor::GOLD : WorkFor::EXP);
        }));
}

void FreeView::onFree(int index) {
    if (index > std::ssize(_shownWorkers)) return;
    const SlaveVo& worker = _shownWorkers[index - 1];
    // The name goes into the question now and the id into the answer, as the list may be replaced
    // while the dialog is open.
    prompts().ask("你将释放小苹果" + worker.name + "，之后将不会继续获得TA的打工收益，确认释放吗？",
                  makeHandle([this, id = worker.slaveId] { _model.appleGardenNet().send_24004(id); }));
}

// Hands the releases in order to the cells without a worker, so _shownWorkers must be up to date
// by then. With one worker and one release, cell 1 has no notice, cell 2 tells of the release and
// cell 3 gets the standing hint. Releases beyond the empty cells are not shown.
void FreeView::refreshFreeSlaveList(const std::vector<Release>& releases) {
    std::size_t next = 0;
    for (int i = 1; i <= CELLS; ++i) {
        Cell& cell = _workers[i - 1];
        RichTextField& notice = textOf(cell, "Notice");
        if (i <= std::ssize(_shownWorkers)) {
            notice.setText("", TEXT_WIDTH, TEXT_SIZE);
            continue;
        }
        // A release of unknown kind gives an empty text and still uses up its cell.
        const std::string text = next < releases.size() ? releaseNotice(releases[next++]) : NO_WORKER;
        // Wrapped inside its cell, which is narrower than the links' width, and in the paper's text colour.
        notice.setText(text, cell.widget->width() - 2 * notice.x(), TEXT_SIZE, LCColor::BROWN);
    }
}

// The title is the counter, so it must hold a number before the first tick reads it back with
// stoi, which throws on text without one.
void FreeView::onRefresh() {
    _refresh->setTouchEnabled(false);
    _refresh->setBright(false);
    std::static_pointer_cast<pf::Button>(_refresh)->setTitle(std::to_string(REFRESH_WAIT));
    _model.appleGardenNet().send_24011();
    _refreshTimer = every(1, &FreeView::tickRefresh);
}

void FreeView::tickRefresh() {
    const auto button = std::static_pointer_cast<pf::Button>(_refresh);
    const int left = std::stoi(button->title());
    if (left > 0) return button->setTitle(std::to_string(left - 1));
    button->setTouchEnabled(true);
    button->setBright(true);
    button->setTitle("刷新");
    _refreshTimer.invalidate();
}

void FreeView::onFold() {
    _model.changeRecommendListState();
    placeLeft(true);
}

// Only x comes from the fold state, which the model keeps, so the side returns folded or open as
// it was left.
void FreeView::placeLeft(bool animated) {
    const RecommendListState state = _model.recommendListState();
    const pf::Vec2 at{state.xPos, _leftY};
    if (!animated) {
        _left->setPosition(at);
        std::static_pointer_cast<pf::Image>(_fold)->setPicture(state.picPath);
        return;
    }
    // The picture changes only when the slide is done, so the call carries its own copy of the
    // state.
    _left->runAction(pf::sequence(pf::moveTo(FOLD_SECONDS, at), pf::call(makeHandle([this, state] {
                                      std::static_pointer_cast<pf::Image>(_fold)->setPicture(state.picPath);
                                  }))));
}

}  // namespace gm::AppleGarden
