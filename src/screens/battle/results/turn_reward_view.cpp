/*
 * Runs the reward screen of a stage from its entrance to its closing. Opening locks the
 * background's movement and builds the panel, which slides in; the animation steps then start one
 * another by callbacks until the card backs have flown in. Taps, or timers in automatic play, lead
 * to touchOnCard, which counts _opened up to the number of stars and hands out the won items in
 * order. The last flip leads through endFlipping to the remaining cards and the double panel.
 * finalize lifts the lock and calls the caller's callback.
 */
#include "screens/battle/results/turn_reward_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/game/state.h"
#include "framework/util/lists.h"
#include "framework/util/math.h"
#include "model/charge/pay_data_proxy.h"
#include "model/core/character_data_proxy.h"
#include "model/core/context.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "model/guide/guide_routes.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "model/task/task_vo.h"
#include "platform/actions/actions.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "protocol/p16.pb.h"
#include "scene/scene_manager.h"
#include "tables/t_chapter_template_table.h"
#include "ui/icons/item_icon.h"
#include "ui/models/effect.h"
#include "ui/motion/text_effect.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

constexpr int MAX_STARS = 3;
constexpr double DOUBLE_PRICE = 20;
constexpr int FIRST_CHAPTER_WITH_DOUBLE = 4;
constexpr int GUIDED_TASK_ID = 2;
constexpr int CARD_GUIDE_ID = 10033;

Dungeons::DungeonsDataProxy& dungeons() {
    return fw::getDataProxy<Dungeons::DungeonsDataProxy>();
}

// The base price times the limit from the pay data: a limit of 3 gives 20 * 3 = 60. buildWidgets
// prints it once, while buyDouble works it out again at the press.
double doublePrice() {
    return DOUBLE_PRICE * fw::getDataProxy<PayDataProxy>().getDoubleTurnRewardPayLimit();
}

Dungeons::Items displayListOf(int stageId, int stars) {
    Dungeons::Items list;
    if (const auto* drops = dungeons().getDisplayInfosWithLevelUIDAndPassStar(stageId, stars)) {
        for (const auto& drop : *drops) list.push_back({drop.template_id, drop.least});
    }
    return list;
}

bool offersDouble(int stageId) {
    const auto chapterId = dungeons().getChapterUIDWithLevelUID(stageId);
    const auto* chapter = chapterId ? tables::find(&tables::ChapterTemplate::chapter_id, *chapterId) : nullptr;
    return chapter && chapter->chapter_index >= FIRST_CHAPTER_WITH_DOUBLE;
}

/// Grows a little and turns about the vertical axis; while it faces away it has no width.
pf::Action turning(pf::Node& side, double seconds, double fromDegrees, double toDegrees) {
    constexpr double LIFT = 1.2;
    const auto turn = [&side, fromDegrees, toDegrees](double progress) {
        const double radians = std::lerp(fromDegrees, toDegrees, progress) * std::numbers::pi / 180;
        // A negative cosine would mirror the picture, so it is cut to no width: the back, turning
        // from 0 to 106 degrees, vanishes at 90, and the face, turning from 180 to 360, appears
        // after 270, halfway through its time.
        side.setScale(LIFT * std::max(0.0, std::cos(radians)), LIFT);
    };
    // The start pose is set before the delay, or the face would show at full width for the first
    // 0.05 seconds.
    turn(0);
    return pf::sequence(pf::delay(0.05), pf::animate(seconds, turn));
}

}  // namespace

TurnRewardView::TurnRewardView(TurnRewardArgs args)
    : View(std::string(TURN_REWARD_VIEW.name), FullScreen), _args(std::move(args)) {
    // The count picks star widgets by number and limits the flips, so 5 becomes 3 and -1 becomes
    // 0.
    _args.stars = std::clamp(_args.stars, 0, MAX_STARS);
}

void TurnRewardView::initialize() {
    SceneManager::getInstance().curBgr().moveLock = true;
    loadLayout("ui/new_turnrewardcontainer.json");
    buildWidgets();
    fillData();
    listen();
    // Without cards flyIn doesn't run, so endFlipping, which otherwise opens this panel, isn't
    // reached.
    if (!hasCards()) showDoublePanel();
    if (_args.stars == MAX_STARS) {
        prompts().playSound("effect_perfect_pass");
        Plugin::Effect::addTo(*child("frame/bg"), "50047_a", pf::DESIGN_SIZE.center() + pf::Vec2(0, 150), 10)
            ->playOnce();
    }
    playEntrance();
}

void TurnRewardView::finalize() {
    if (getState()->isFinalized()) return;
    fw::getDataProxy<Pack::PackDataProxy>().setPauseGets(false);
    SceneManager::getInstance().curBgr().moveLock = false;
    // The exchange empties the member first, so the callback runs at most once, and after the
    // pause and the lock are lifted.
    if (const auto callBack = std::exchange(_args.callBack, {})) callBack();
}

pf::WidgetPtr TurnRewardView::starAt(int number) const {
    return part(formatText("stars/star_bg%d/star", {number}));
}

void TurnRewardView::buildWidgets() {
    part("Panel_double")->child<pf::Label>("Button_double/Label_num")->setText(fw::numberToText(doublePrice()));
    part("noCardTips")->setVisible(!hasCards());
    child<pf::Image>("frame/bg/draw")->setPicture(Context::getDrawTextureById(Util::getCharacterVO().sex));
    for (size_t i = 0; i < _cards.size(); ++i) {
        const auto number = std::to_string(i + 1);
        _cards[i] = {part("card" + number), part("cardbg" + number)};
        _cards[i].back->setPosition(pf::DESIGN_SIZE.width + 150, _cards[i].face->y());
    }
}

void TurnRewardView::fillData() {
    const int stars = _args.stars;
    child<pf::Label>("frame/bg/count")->setText(Util::textWithStringID("TEXT_TURN_AWARD_TIMES_FONT", {stars, stars}));
    for (int number = 1; number <= stars; ++number) {
        const auto star = starAt(number);
        star->setVisible(true);
        Plugin::Effect::addTo(*star, "50029_b", star->size().center())->play(Plugin::Effect::LOOP_FOREVER);
    }
    if (hasCards()) _division = divideItems(_args.items, stars, displayListOf(_args.levelId, stars));
}

void TurnRewardView::listen() {
    onTap("frame/bg/Panel_double/Button_ok", &TurnRewardView::closeView);
    onTap("frame/bg/Panel_double/Button_double", &TurnRewardView::buyDouble);
    onTap("frame/bg/aotuBtn", &TurnRewardView::flipByItself);
    // In automatic play the three flips of a full score fall at 1.0, 1.5 and 2.0 seconds and the
    // double panel opens 1.3 later, at 3.3, so closing after 5 leaves the result in view for a
    // while. The cards get no tap handlers here.
    if (worldStatus().trusteeship() > 0) {
        if (hasCards()) flipByItself();
        after(hasCards() ? 5 : 1, &TurnRewardView::closeView);
        return;
    }
    addEventHandler(DungeonsConst::STATE_EVENT.RESPONSE_FP_DOUBLE, &TurnRewardView::onDoubleAnswer);
    for (auto& card : _cards) onTap(card.back, [this, &card] { touchOnCard(card); });
}

// The entrance.

void TurnRewardView::playEntrance() {
    const auto panel = child("frame/bg");
    const pf::Vec2 place = panel->position();
    panel->setX(place.x - pf::DESIGN_SIZE.width);
    panel->runAction(pf::sequence(pf::moveTo(0.2, place), pf::call(makeHandle(&TurnRewardView::onSlidIn))));
}

void TurnRewardView::onSlidIn() {
    part("passImg")->runAction(pf::sequence(pf::scaleTo(0.2, 1), pf::call(makeHandle(&TurnRewardView::onBadgeShown))));
    const auto onGrown = makeHandle([this] {
        part("draw")->runAction(pf::scaleTo(0.2, 1));
        part("drawbg")->runAction(pf::repeatForever(pf::rotateBy(5, 360)));
        if (hasCards()) flyIn(0);
    });
    part("drawbg")->runAction(pf::sequence(pf::ease(pf::Ease::ElasticOut, pf::scaleTo(0.3, 1), 1), pf::call(onGrown)));
}

void TurnRewardView::onBadgeShown() {
    part("stars")->setVisible(true);
    if (TaskVo::getInstance().getMainTaskID() == GUIDED_TASK_ID) GUIDE_VIEW.open({.guideIDList = {CARD_GUIDE_ID}});
}

// Calls itself again when a back has landed; an index past the last card means that all are in
// place.
void TurnRewardView::flyIn(size_t index) {
    if (index < _cards.size()) {
        const Card& card = _cards[index];
        // Automatic flips start after 1.0 seconds and may overtake a flight; a back already turned
        // must not show again.
        card.back->setVisible(!card.flipped);
        const auto flight =
            pf::spawn(pf::ease(pf::Ease::Out, pf::moveTo(0.1, card.face->position()), 1.2), pf::rotateBy(0.15, 360));
        card.back->runAction(pf::sequence(flight, pf::call(makeHandle([this, index] { flyIn(index + 1); }))));
        return;
    }
    // Without stars there is nothing to flip, so the screen goes straight on to the reveal.
    if (_args.stars == 0) return endFlipping();
    part("ImageFP")->runAction(pf::fadeIn(0.2));
    part("aotuBtn")->setVisible(_opened == 0 && !_playsItself);
    part("aotuBtn")->runAction(pf::fadeIn(0.2));
}

// Flipping.

void TurnRewardView::touchOnCard(Card& card) {
    part("aotuBtn")->setVisible(false);
    if (_opened == _args.stars || card.flipped) return;
    ++_opened;
    prompts().playSound("effect_card_open");
    // The count has already gone up, so the first flip takes item 1. What the player wins follows
    // the order of the flips, not the card chosen.
    turnOver(card, fw::elementAt(_division.won, _opened), true);
    // Stars go from the highest number down: with 3 stars the flips break 3, 2 and 1.
    breakStar(_args.stars - _opened + 1);
    if (_opened == _args.stars) endFlipping();
}

void TurnRewardView::flipByItself() {
    _playsItself = true;
    part("aotuBtn")->setVisible(false);
    part("ImageFP")->setVisible(false);  // it asks for taps that the player no longer makes
    std::vector<Card*> cards;
    for (auto& card : _cards) cards.emplace_back(&card)->back->setTouchEnabled(false);

    double when = 0.5;
    for (Card* card : fw::randomList(cards, _args.stars)) after(when += 0.5, [this, card] { touchOnCard(*card); });
}

// Turns a card over and puts the item on its face. Without an item, or with one that has no
// template, the card still turns but gets no icon or name.
void TurnRewardView::turnOver(Card& card, const Dungeons::Item* item, bool won) {
    card.flipped = true;
    card.back->setTouchEnabled(false);
    card.back->runAction(pf::sequence(turning(*card.back, 0.3, 0, 106), pf::hide()));
    card.face->setVisible(true);
    card.face->runAction(pf::sequence(turning(*card.face, 0.5, 180, 360), pf::scaleTo(0.05, 1)));
    if (!item || !Pack::CheckItem::findTemplate(item->tid)) return;

    const auto icon = card.face->add<Util::UIItemIcon>(true);
    icon->setPosition(card.face->size().center() + pf::Vec2(0, 5));
    icon->setItemId(item->tid);
    icon->setCount(item->count);
    icon->setHasTip(true);
    // The layout's label, not one of the second style: at its 22 points a long name would run past the card, where
    // this one shrinks to fit, and its outline keeps the quality colours legible on the dark face.
    const auto name = card.face->child<pf::Label>("name");
    name->setText(Pack::CheckItem::checkName(item->tid));
    name->setTextColor(Util::colorWithQualityId(Pack::CheckItem::checkQuality(item->tid).value_or(1)));
    card.face->child("getflag")->setVisible(won);
}

void TurnRewardView::breakStar(int number) {
    const auto star = starAt(number);
    star->setVisible(false);
    // Takes away the looping effect that fillData added. The burst goes on the parent because the
    // star itself is now hidden.
    star->removeAllChildren();
    Plugin::Effect::addTo(*star->parent(), "50030_a", star->position())->playOnce();
}

void TurnRewardView::endFlipping() {
    for (auto& card : _cards) card.back->setTouchEnabled(false);
    // A face needs 0.05 + 0.5 + 0.05 = 0.6 seconds to settle, so the others turn after the last
    // chosen card has come to rest.
    after(0.8, &TurnRewardView::revealOthers);
    after(1.3, [this] {
        part("ImageFP")->setVisible(false);
        showDoublePanel();
        // Bound this late so that a stray tap during the flips doesn't close the screen.
        onTap("frame", [this] {
            if (!_awaitsDouble) closeView();
        });
    });
}

void TurnRewardView::revealOthers() {
    prompts().playSound("effect_card_open");
    int next = 0;
    for (auto& card : _cards) {
        // The counter skips flipped cards: with 2 of 5 flipped it runs through 1, 2 and 3.
        if (!card.flipped) turnOver(card, fw::elementAt(_division.shown, ++next), false);
    }
}

// The double reward.

void TurnRewardView::showDoublePanel() {
    part("Panel_double")->setVisible(true);
    if (offersDouble(_args.levelId)) return;
    const auto ok = part("Panel_double/Button_ok");
    const auto doubleButton = part("Panel_double/Button_double");
    part("Panel_double/Label_double")->setVisible(false);
    doubleButton->setVisible(false);
    // OK moves to the middle between the two buttons, less 10: from 200 and 400 to 290.
    ok->setX((ok->x() + doubleButton->x()) / 2 - 10);
}

void TurnRewardView::buyDouble() {
    if (_awaitsDouble) return;
    const auto crystals = fw::getDataProxy<Character::CharacterDataProxy>().getDiamondCount();
    if (static_cast<double>(crystals) < doublePrice()) return prompts().queryRecharge();
    _awaitsDouble = true;
    sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_FP_DOUBLE, {1});
}

void TurnRewardView::onDoubleAnswer(const p16::sc_16019& answer) {
    _awaitsDouble = false;
    // A result above 0 is a refusal: the view stays open, and with the flag cleared the button
    // works again.
    if (answer.result() > 0) return prompts().toast("领取双倍奖励失败！");
    Util::UITextEffect::play(*getState()->getLayer(Layer::Popup), "50077", {.effectId = "50070_a"});
    closeView();
}

fw::View::Targets TurnRewardView::getGuideTargetByChildIndex(const GuideInfo& info) {
    // A missing card leaves an empty first place, so the OK button keeps its number 2.
    const Card* card = hasCards() ? fw::elementAt(_cards, info.paramNumber()) : nullptr;
    return getTargetListByIndexList(info, {card ? card->back : nullptr, part("Panel_double/Button_ok")});
}

}  // namespace gm
