/*
 * Drives the arena screen from one kept copy of the server's arena data. Fresh data redraws the
 * labels, the grade icon and the four opponents, while the success events of single actions change
 * the copy by themselves and redraw only their own part. Cups and essence are deliberately shown
 * behind their real values: the old numbers stay on screen until fightOver rolls them to the new
 * ones, and a crossed grade border then starts a chain of timed steps around the icon. Paid
 * actions pass through one confirmation helper before their request is sent as a state event.
 */
#include "screens/arena/arena_view.h"

#include <fmt/core.h>

#include <cstdint>

#include "framework/cache_manager.h"
#include "framework/util/math.h"
#include "framework/util/sums.h"
#include "model/arena/arena_data_proxy.h"
#include "model/arena/arena_events.h"
#include "model/arena/arena_routes.h"
#include "model/charge/pay_data_proxy.h"
#include "model/core/battle_kinds.h"
#include "model/core/character_data_proxy.h"
#include "model/core/prompts.h"
#include "model/core/time_text.h"
#include "model/core/world_status.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_events.h"
#include "platform/actions/actions.h"
#include "platform/base/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "protocol/p23.pb.h"
#include "screens/arena/arena_item.h"
#include "screens/arena/arena_view_command.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/dialogs/message_box.h"
#include "ui/gauges/jump_num.h"
#include "ui/icons/arena_icon.h"
#include "ui/models/effect.h"
#include "ui/motion/text_effect.h"
#include "ui/popup_layers.h"
#include "ui/tips/item_info_box.h"
#include "ui/ui_factory.h"

namespace gm::Arena {
namespace {

constexpr int ICON_DEPTH = 4;
// One above the icon in the same parent, so the effect covers the icon while it is being swapped.
constexpr int GRADE_EFFECT_DEPTH = 5;
constexpr int ITEM_DEPTH = 2;
constexpr double ICON_MOVE_SECONDS = 1;
constexpr double ICON_SWAP_SECONDS = 0.8;
/// The grade-change effect plays slowly enough to outlast the icon's swap.
constexpr double GRADE_EFFECT_RATE = 0.4;
constexpr pf::Vec2 GRADE_EFFECT_SHIFT{18, -20};
constexpr pf::Vec2 CAN_FIGHT_MARK_AT{30, 17};
constexpr pf::Vec2 CHEST_MARK_AT{70, 70};
constexpr double PULSE_SECONDS = 0.1;
constexpr double PULSE_SCALE = 1.2;
// Each running number is known by its name, which is how showPower restarts its own and finalize
// ends all three.
constexpr char CUP_ROLL[] = "ArenaView";
constexpr char ESSENCE_ROLL[] = "ArenaViewGlory";
constexpr char POWER_ROLL[] = "ArenaViewEncournage";
constexpr char NO_CRYSTALS[] = "水晶不足";

constexpr char RULES[] =
    "1.点击对手形象可直接挑战。对手越靠后挑战胜利获得的#G培养精华#n越多。<br>"
    "2.挑战胜利可积累#G奖杯#n，奖杯可提升所处杯段。杯段越高，每次挑战获得的奖励越高。<br>"
    "3.挑战时可进行鼓舞，鼓舞可提升上阵英雄的#G所有属性#n（累计可提升200%）。<br>"
    "4.战斗结束后会产生战报，战报可进行#G战斗回放#n。<br>"
    "5.战斗中途掉线，将按战斗失败处理。";

std::string encourageText(int count) {
    return fmt::format("鼓舞+{}% ↑",
                       std::int64_t{ArenaView::ENCOURAGE_STEP} * count);  // wide: the count is the server's
}

int essenceHeld() {
    return fw::getDataProxy<Pack::PackDataProxy>().getItemCountByTemplateId(ArenaItem::ESSENCE);
}

std::int64_t crystalsHeld() {
    return fw::getDataProxy<Character::CharacterDataProxy>().getDiamondCount();
}

int teamPower() {
    return fw::getDataProxy<Character::CharacterDataProxy>().getTeamEstimate();
}

}  // namespace

ArenaView::ArenaView() : View(std::string(ARENA_VIEW.name), FullScreen), _proxy(fw::getDataProxy<ArenaDataProxy>()) {}

ArenaView::~ArenaView() = default;

void ArenaView::initialize() {
    // The screen stays frozen until updateData closes this, once the first arena data has been
    // drawn.
    Common::FreezingView::openViewShowFreezing();
    View::initialize();
    loadLayout("ui/new_arena_view.json");
    for (int slot = 1; slot <= SLOTS; ++slot)
        _anchors[slot - 1] = child(fmt::format("viewBg/Model_Pos_{}", slot))->position();
    // Read before anything moves: onGradeEffectEnd brings the icon back to this point after its
    // trip.
    _iconHome = child("viewBg/Image_CupBg/CupIcon")->position();
    _frameSize = child("viewBg")->size();

    addEventHandler(ARENA.REFRESH_ARENA_DATA, &ArenaView::onRefreshArenaData);
    addEventHandler(ARENA.ON_CLICK_ARENA_ITEM, &ArenaView::onClickArenaItem);
    addEventHandler(ARENA.NEW_DEFIANT_RECORD, [this](const p23::sc_23007&) { onNewDefiantRecord(); });
    addEventHandler(ARENA.ENEMY_REFRESH_SUCCESS, &ArenaView::onSuccessRefreshEnemy);
    addEventHandler(ARENA.ENCOURAGE_FIGHT_SUCCESS, &ArenaView::updateEncourage);
    addEventHandler(ARENA.BUY_FIGHT_TIME_SUCCESS, &ArenaView::updateFightCount);
    addEventHandler(ARENA.CLEAR_CD_SUCCESS, &ArenaView::updateClearCd);
    addEventHandler(PACK_EVENT.UPDATE_ITEM, &ArenaView::onCharacterUpdateInfo);
    addCommand<ArenaViewCommand>();
    addTouchHandlers();
    addBindings();
    // Sent only after the handlers, the command and the bindings are in place, so that the answer
    // finds them all ready.
    fw::sendGlobalEvent(ARENA.ASK_ARENA_DATA);
    // This first call writes the essence label; the later ones, from pack updates, only store the
    // amount.
    onCharacterUpdateInfo();
    // Shows the mark for a record that was noted in the cache before this view was opened.
    onNewDefiantRecord();
    every(1, &ArenaView::showCoolDown);
}

void ArenaView::addTouchHandlers() {
    onTap("Button_Close_View", &ArenaView::closeView);
    onTap("viewBg/Button_Rank", &ArenaView::onRank);
    onTap("viewBg/Button_ZhanBao", &ArenaView::onRecord);
    onTap("viewBg/Lab_Rule_Desc",
          [] { Common::TipBox::show({.text = RULES, .buttons = {BUTTON::OK}, .title = "规则说明"}); });
    onTap("viewBg/Button_Refresh", &ArenaView::onRefresh);
    onTap("viewBg/Button_Encourage", &ArenaView::onEncourage);
    onTap("viewBg/Image_Fight_Count/Button_Buy", &ArenaView::onBuyChallenge);
    onTap("viewBg/Image_Fight_Count/Button_ClearCd", &ArenaView::onClearCoolDown);
    const auto essence = child("viewBg/Image_GloryBg/GloryIcon");
    essence->setTouchEnabled(true);
    onTap(essence, [essence = essence.get()] { Common::ItemInfoBox::newpopup(ArenaItem::ESSENCE, essence); });
}

void ArenaView::addBindings() {
    bind(worldStatus().inBattle, &ArenaView::fightOver);
    bind(_proxy.rewardList, [this](const auto&) { refreshReward(); });
    bind(_proxy.canChallenge, &ArenaView::showCanFight);
}

// Showing the data

/// A change that comes while no battle covers the screen (a defence, a battle fled) is played at once; one that comes
/// during a battle waits for its end.
void ArenaView::onRefreshArenaData(const p23::sc_23001& data) {
    // The view keeps its own copy because the handlers for encouraging, buying and clearing the
    // cool-down change its fields between two server messages.
    _data = std::make_unique<p23::sc_23001>(data);
    updateData();
    if (!worldStatus().isBattleShown()) fightOver(BattleState::STATE_END);
}

void ArenaView::updateData() {
    // The score from before the change is preferred, so that the roll has somewhere to start. With
    // an old score of 980 and 1000 in the data, the label and the icon first show 980, and
    // fightOver then takes them on.
    const int shownScore = _proxy.oldArenaScore.value_or(_data->score());
    child<pf::Label>("viewBg/Image_CupBg/CupVal")->setText(std::to_string(shownScore));
    rebuildGradeIcon(shownScore, _iconHome, AreanIcon::GRADE_SCALE);
    child<pf::Label>("viewBg/Image_Fight_Count/Label_Odd_Time_Value")->setText(std::to_string(_data->challage_cnt()));
    showRefreshPrice();
    showPower(false);
    showCoolDown();
    Common::FreezingView::close();
    placeOpponents();
}

void ArenaView::rebuildGradeIcon(int score, pf::Vec2 at, double scale) {
    const auto cupBackground = child("viewBg/Image_CupBg");
    if (_gradeIcon) _gradeIcon->removeFromParent();
    _gradeIcon = pf::make<AreanIcon>();
    _gradeIcon->setSource(score);
    _gradeIcon->setPosition(at);
    // The scale is given relative to the grade size: passing GRADE_SCALE leaves the icon at 1, and
    // passing 1 gives 1 / GRADE_SCALE, the size at which playGradeChange ends its move.
    _gradeIcon->setScale(scale / AreanIcon::GRADE_SCALE);
    cupBackground->addChild(_gradeIcon, ICON_DEPTH);
}

void ArenaView::showRefreshPrice() {
    const bool free = _data->free_refresh_cnt() > 0;
    const auto freeLabel = child<pf::Label>("viewBg/Button_Refresh/Lab_Free");
    freeLabel->setVisible(free);
    child("viewBg/Button_Refresh/Img_Charge")->setVisible(!free);
    if (free) freeLabel->setText("免费刷新：" + std::to_string(_data->free_refresh_cnt()));
    child<pf::Label>("viewBg/Button_Refresh/Img_Charge/Lab_Money")->setText(std::to_string(refreshPrice()));
}

/// Never below 0, even before the first refresh of the day.
int ArenaView::refreshPrice() const {
    // A count of 0 gives -2, which is raised to 0; a count of 1 also gives 0, and a count of 4
    // gives 6.
    return std::max(0, fw::toInt(2 * (_data->refresh_cnt() - 1.0)));  // in double: the count may be any int
}

int ArenaView::encouragedPower() const {
    const int count = _data ? _data->encourage_cnt() : 0;
    // Each encouragement adds a tenth of the base power, not of the sum so far: 5000 with three of
    // them gives 6500. Without arena data the count is taken as 0, which leaves the base power.
    return fw::toInt(fw::round(teamPower() * (1 + 0.1 * count)));
}

void ArenaView::showPower(bool roll) {
    const int count = _data->encourage_cnt();
    child<pf::Label>("viewBg/Image_My_Fight_Bg/Label_Fight_Add")->setText(count == 0 ? " " : encourageText(count));
    const auto power = child<pf::Label>("viewBg/Image_My_Fight_Bg/Label_My_Fight_Value");
    if (!roll) return power->setText(std::to_string(encouragedPower()));
    // Ends a roll still running under this name, so that two of them never write to the same
    // label.
    PluginJumpNum::endJump(POWER_ROLL);
    PluginJumpNum::starJump(POWER_ROLL, power, encouragedPower());
}

void ArenaView::placeOpponents() {
    // Sorts the opponents by slot. The pointers lead into _data and are used only during this
    // call; a slot that the server left out stays null and is handed on as null.
    std::array<const p23::Enemy*, SLOTS> bySlot{};
    for (const auto& enemy : _data->enemys()) {
        // Slots are numbered from 1 in the message and from 0 in the array, so slot 4 lands at
        // index 3. The number comes from the server and is checked before it is used as an index.
        if (enemy.pos() >= 1 && enemy.pos() <= SLOTS) {
            bySlot[enemy.pos() - 1] = &enemy;
        } else {
            pf::log("Arena", "an opponent in slot " + std::to_string(enemy.pos()) + " is left out");
        }
    }
    const auto frame = child("viewBg");
    for (int index = 0; index < SLOTS; ++index) {
        // Later data refills the existing items; only the first data creates them and adds them to
        // the frame.
        if (_items[index]) {
            _items[index]->updateData(bySlot[index]);
            continue;
        }
        _items[index] = std::make_shared<ArenaItem>(index + 1, bySlot[index]);
        const auto& cell = _items[index]->ui();
        cell->setAnchor({0.5, 0});
        cell->setPosition(_anchors[index]);
        frame->addChild(cell, ITEM_DEPTH);
    }
    // The four plates keep one row, over the tallest figure.
    double tallest = 0;
    // Two passes are needed, since no plate can be placed before all the figures have been
    // measured. The loop above has filled every slot, so no item is null here.
    for (const auto& item : _items) tallest = std::max(tallest, item->figureTop());
    for (const auto& item : _items) item->raisePlateOver(tallest);
}

void ArenaView::showCanFight(bool canFight) {
    UiFactory::handleNoticeWidget(child("viewBg/Image_Fight_Count/Label_Odd_Time_Value"), canFight, CAN_FIGHT_MARK_AT);
}

/// The cool-down runs only while challenges are left, and the player may pay to end it.
void ArenaView::showCoolDown() {
    // Missing data and an empty challenge count both give 0, which hides the time and the button
    // together. This runs every second, so the button goes away by itself when the time is up.
    const std::int64_t left = _data && _data->challage_cnt() > 0 ? _proxy.getCountDownTime(_data->time()) : 0;
    const auto label = child<pf::Label>("viewBg/Image_Fight_Count/Lab_Cd");
    label->setVisible(left > 0);
    child("viewBg/Image_Fight_Count/Button_ClearCd")->setVisible(left > 0);
    if (left > 0) label->setText("冷却 " + TimeText::formatMMSS(left));
}

// Keeps the newest essence without showing it. If the label says 100 and a battle brings 30,
// _essence becomes 130 while the label stays at 100, and that difference is what makes fightOver
// start the roll.
void ArenaView::onCharacterUpdateInfo() {
    const bool first = !_essence;
    _essence = essenceHeld();
    if (first) child<pf::Label>("viewBg/Image_GloryBg/GloryVal")->setText(std::to_string(*_essence));
}

// The buttons

void ArenaView::onClickArenaItem(const Opponent& opponent) {
    if (!_data) return;
    if (_data->challage_cnt() < 1) return prompts().alert("今日挑战次数已用完");
    sendStateEvent(ARENA.FIGHT_ENEMY, opponent);
}

// Common path of the paid actions: ask, store the tick, compare the crystals with the price, then
// call the given request method. A null flag means that the box has no tick and the question comes
// up every time.
void ArenaView::confirmSpending(int price, const std::string& text, void (ArenaView::*request)(),
                                bool ArenaRemindOnce::*flag) {
    const std::int64_t crystals = crystalsHeld();
    Common::MessageBox::show({.text = text,
                              .buttons = {BUTTON::OK, BUTTON::CANCEL},
                              .onClose = makeHandle([this, price, crystals, request, flag](const Answer& answer) {
                                  if (answer.button != 1) return;
                                  // The flag pointer is tested before it is used, because
                                  // purchases without a tick box pass null. The choice is stored
                                  // in the proxy, so it outlasts this view.
                                  if (flag && answer.ticked()) _proxy.remindOnce.*flag = true;
                                  if (crystals < price) return prompts().toast(NO_CRYSTALS);
                                  (this->*request)();
                              }),
                              .checkBox = flag != nullptr});
}

void ArenaView::onRefresh() {
    if (!_data) return;
    // A free refresh or an earlier tick skips the question and the crystal check with it; a lack
    // of crystals is then reported from the server's answer.
    if (_data->free_refresh_cnt() > 0 || _proxy.remindOnce.refreshEnemy) return sendRefresh();
    const int price = refreshPrice();
    confirmSpending(price, fmt::format("是否花费{}水晶，刷新挑战对手？", price), &ArenaView::sendRefresh,
                    &ArenaRemindOnce::refreshEnemy);
}

void ArenaView::sendRefresh() {
    sendStateEvent(ARENA.REFRESH_ENEMYS);
}

// Plays the effect only. The opponents themselves change in placeOpponents, when new arena data
// comes.
void ArenaView::onSuccessRefreshEnemy() {
    for (const auto& item : _items) {
        if (item) item->playRefreshEffect();
    }
}

void ArenaView::onEncourage() {
    if (!_data) return;
    // Compared in percent: 19 encouragements make 190 and pass, 20 make 200 and are refused.
    if (ENCOURAGE_STEP * _data->encourage_cnt() >= ENCOURAGE_CAP) return prompts().toast("鼓舞已达上限");
    if (_proxy.remindOnce.encourage) return sendEncourage();
    confirmSpending(ENCOURAGE_PRICE,
                    fmt::format("是否花费{}水晶鼓舞，使上阵英雄的所有属性提升10%（累计可提升200%）？", ENCOURAGE_PRICE),
                    &ArenaView::sendEncourage, &ArenaRemindOnce::encourage);
}

void ArenaView::sendEncourage() {
    sendStateEvent(ARENA.ENCOURAGE_FIGHT);
}

void ArenaView::updateEncourage() {
    if (!_data) return;
    // The success event carries no count, so the copy is raised by one here; at the largest int it
    // stays there instead of overflowing. The percentage changes at once, while the power rolls up
    // only when the text effect has ended.
    _data->set_encourage_cnt(fw::saturatingAdd(_data->encourage_cnt(), 1));
    child<pf::Label>("viewBg/Image_My_Fight_Bg/Label_Fight_Add")->setText(encourageText(_data->encourage_cnt()));
    Util::UITextEffect::play(*popupParent(fw::Layer::Popup), "50043_a",
                             {.effectId = "50070_a", .endCb = makeHandle([this] { showPower(true); })});
}

void ArenaView::onBuyChallenge() {
    // The day's first purchase may cost less; the offer's words follow the question.
    const PayLimit offer = fw::getDataProxy<PayDataProxy>().getArenaPayLimit();
    // The price grows with the purchases already made: after two, the next costs 10 * 3 = 30
    // crystals, or 15 with an offer factor of 0.5. Adding 1.0 keeps the sum in double.
    const int price = fw::toInt(CHALLENGE_PRICE_STEP * (_proxy.arenaBuyFightCount + 1.0) * offer.factor);
    confirmSpending(price, fmt::format("是否花费{}水晶购买1次挑战次数？{}", price, offer.text),
                    &ArenaView::onBuyChallengeConfirmed, nullptr);
}

void ArenaView::onBuyChallengeConfirmed() {
    sendStateEvent(ARENA.BUY_FIGHT_TIME);
}

void ArenaView::updateFightCount() {
    if (!_data) return;
    // As with encouraging, the event brings no number, so the kept copy is raised by one and the
    // label is written from it.
    _data->set_challage_cnt(fw::saturatingAdd(_data->challage_cnt(), 1));
    child<pf::Label>("viewBg/Image_Fight_Count/Label_Odd_Time_Value")->setText(std::to_string(_data->challage_cnt()));
}

void ArenaView::onClearCoolDown() {
    confirmSpending(CLEAR_CD_PRICE, fmt::format("是否花费{}水晶清除挑战冷却时间？", CLEAR_CD_PRICE),
                    &ArenaView::onClearCoolDownConfirmed, nullptr);
}

void ArenaView::onClearCoolDownConfirmed() {
    sendStateEvent(ARENA.CLEAR_CD);
}

void ArenaView::updateClearCd() {
    if (!_data) return;
    // The copy and the proxy must both learn of the cleared time, as showCoolDown reads the time
    // from the one and asks the other for the seconds left. Calling it directly saves waiting for
    // the next tick.
    _data->set_time(0);
    _proxy.updateChallageCD(_data->challage_cnt(), 0);
    showCoolDown();
}

void ArenaView::onRank() {
    if (_data) ARENA_RANK_VIEW.open({.rankScore = _data->score()});
}

void ArenaView::onRecord() {
    if (_recordMark) {
        // The cache is reset together with the mark; otherwise the next opening of the arena would
        // show the mark again.
        fw::CacheManager::getInstance().setData(NEW_RECORD_KEY, false);
        UiFactory::handleNoticeWidget(child("viewBg/Button_ZhanBao"), false);
        _recordMark = nullptr;
    }
    sendStateEvent(ARENA.ASK_DEFIANT_RECORD_DATA);
}

void ArenaView::onNewDefiantRecord() {
    // Called on opening and for each new record, so a mark already shown is left alone. The cache
    // is compared as text, and anything but "true" counts as no new record.
    if (_recordMark || fw::CacheManager::getInstance().getData(NEW_RECORD_KEY) != "true") return;
    _recordMark = UiFactory::handleNoticeWidget(child("viewBg/Button_ZhanBao"), true);
}

// The band reward

bool ArenaView::showsRewardChest() const {
    return _chest && _chest->isVisible();
}

void ArenaView::refreshReward() {
    // Starts from a hidden, still chest whatever was shown before, so that a second change of the
    // reward list does not add another endless fade to the first.
    if (_chest) {
        _chest->stopAllActions();
        _chest->setVisible(false);
        UiFactory::handleNoticeWidget(_chest, false);
    }
    if (_proxy.rewardList->empty()) return;
    // The chest is looked up with the first reward only, and so its tap handler is added once.
    if (!_chest) {
        _chest = child("viewBg/Reward_Pos");
        _chest->setTouchEnabled(true);
        onTap(_chest, [this] {
            // The list is read at the moment of the tap, not when the handler was added.
            if (!_proxy.rewardList->empty()) ARENA_GET_REWARD.open();
        });
    }
    UiFactory::handleNoticeWidget(_chest, true, CHEST_MARK_AT);
    _chest->setOpacity(1);
    _chest->runAction(pf::repeatForever(pf::sequence(pf::fadeOut(1), pf::fadeIn(1))));
    _chest->setVisible(true);
}

// After a battle

void ArenaView::fightOver(BattleState state) {
    // Reached both from the battle state and from arena data that comes outside a battle. Both
    // scores must be known, or there is no change to play.
    if (state != BattleState::STATE_END || !_proxy.oldArenaScore || !_proxy.newArenaScore) return;
    const int before = *_proxy.oldArenaScore;
    const int after = *_proxy.newArenaScore;
    if (before != after) {
        const auto cups = child<pf::Label>("viewBg/Image_CupBg/CupVal");
        cups->setText(std::to_string(before));
        PluginJumpNum::starJump(CUP_ROLL, cups, after);
    }
    const auto essenceLabel = child<pf::Label>("viewBg/Image_GloryBg/GloryVal");
    // The label's own text serves as the record of what the player last saw, so essence gained
    // since then is noticed whatever its source.
    if (_essence && std::to_string(*_essence) != essenceLabel->text()) {
        const auto icon = child("viewBg/Image_GloryBg/GloryIcon");
        // The pulse has no end of its own: the callback of the roll stops it and restores the
        // scale, which may have been caught in mid-beat.
        icon->runAction(
            pf::repeatForever(pf::sequence(pf::scaleTo(PULSE_SECONDS, PULSE_SCALE), pf::scaleTo(PULSE_SECONDS, 1))));
        PluginJumpNum::starJump(ESSENCE_ROLL, essenceLabel, *_essence, PluginJumpNum::DEFAULT_INTERVAL, [icon] {
            icon->stopAllActions();
            icon->setScale(1);
        });
    }
    // Marks the change as played. After a roll from 980 to 1000 both scores are 1000, so a second
    // call finds nothing to roll and updateData shows the new score. The grade test below
    // therefore uses the values saved above.
    _proxy.oldArenaScore = after;
    if (before != after && _gradeIcon &&
        ArenaDataProxy::getGradeIdxByCupCount(before) != ArenaDataProxy::getGradeIdxByCupCount(after)) {
        playGradeChange();
    }
}

void ArenaView::playGradeChange() {
    const auto blocker = child("viewBg/hideView");
    blocker->setTouchEnabled(true);
    // An offset from the icon's place, not a position: a frame of 960 by 640 gives 242 and -280.
    const pf::Vec2 shift{_frameSize.width / 2 - 238, -_frameSize.height / 2 + 40};
    _gradeIcon->runAction(pf::sequence(
        pf::spawn(pf::moveBy(ICON_MOVE_SECONDS, shift), pf::scaleTo(ICON_MOVE_SECONDS, 1 / AreanIcon::GRADE_SCALE)),
        pf::call(makeHandle([this, blocker] {
            blocker->setVisible(true);
            const pf::Vec2 at = _gradeIcon->position() + GRADE_EFFECT_SHIFT;
            _gradeEffect = Plugin::Effect::addTo(*child("viewBg/Image_CupBg"), "50045", at, GRADE_EFFECT_DEPTH);
            _gradeEffect->playOnce(makeHandle([this] { onGradeEffectEnd(); }), GRADE_EFFECT_RATE);
            prompts().playSound("effect_arena_lvup");
            after(ICON_SWAP_SECONDS, [this] {
                // Checked when the timer fires, as the view may have been finalized during the
                // wait. The new icon takes the old one's present position and scale, so only the
                // picture changes.
                if (!_finalized && _proxy.newArenaScore && _gradeIcon)
                    rebuildGradeIcon(*_proxy.newArenaScore, _gradeIcon->position(), 1);
            });
        }))));
}

void ArenaView::onGradeEffectEnd() {
    _gradeEffect = nullptr;
    const auto blocker = child("viewBg/hideView");
    blocker->setVisible(false);
    if (!_gradeIcon) return;
    // Clears whatever the icon is still running, so that nothing competes with the way home.
    _gradeIcon->stopAllActions();
    _gradeIcon->runAction(
        pf::sequence(pf::spawn(pf::moveTo(ICON_MOVE_SECONDS, _iconHome), pf::scaleTo(ICON_MOVE_SECONDS, 1)),
                     pf::call(makeHandle([blocker] { blocker->setTouchEnabled(false); }))));
}

// The guide

pf::WidgetPtr ArenaView::getItem(int index) const {
    // Counts from 1, like the slots. An index out of range and a slot not yet filled both give
    // null.
    const auto* item = index >= 1 && index <= SLOTS ? _items[index - 1].get() : nullptr;
    return item ? item->challengeArea() : nullptr;
}

fw::View::Targets ArenaView::getGuideTargetByChildIndex(const GuideInfo& info) {
    return getTargetListByIndexList(info, {getItem(1), child("Button_Close_View")});
}

void ArenaView::finalize() {
    // Set first, so that a swap still waiting in playGradeChange does not build an icon in a
    // closing view.
    _finalized = true;
    for (auto& item : _items) {
        if (item) item->finalize();
        item = nullptr;
    }
    // Still set only if the view closes while the effect is playing; onGradeEffectEnd clears it
    // otherwise.
    if (_gradeEffect) _gradeEffect->finalize();
    _gradeEffect = nullptr;
    child("viewBg/Image_GloryBg/GloryIcon")->stopAllActions();
    // The rolls are ended by name before the base class finishes, because they write to labels of
    // this view.
    for (const char* roll : {CUP_ROLL, ESSENCE_ROLL, POWER_ROLL}) PluginJumpNum::endJump(roll);
    View::finalize();
}

}  // namespace gm::Arena
