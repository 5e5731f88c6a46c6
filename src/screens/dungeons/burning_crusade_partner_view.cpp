/*
 * Leads from a friend to one of that friend's heroes and sends the request to hire it. A tapped
 * friend cell sends SWITCH_FRIEND; onSwitchFriend() marks the row and asks for that friend's
 * heroes, and onUpdatePartnerHeros() lists the answer. Tapping a hero ends in hire(), which sends
 * the request and closes the view. _currentIndex ties these steps together: it is a position in
 * the friend list, counted from 1, and is looked up anew each time.
 */
#include "screens/dungeons/burning_crusade_partner_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/friend/friend_data_proxy.h"
#include "model/friend/friend_routes.h"
#include "model/hero/hero_events.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "protocol/p17.pb.h"
#include "tables/t_partner_template_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/node_helpers.h"

namespace gm::BurningCrusade {
namespace {

constexpr int FRIENDS_SYSTEM = 500;
constexpr char HERO_LIST[] = "frame_layer/partner_hero_layer/list_view";

// Asks the proxy at each call, so a position is only meaningful against the list as it is now.
std::vector<Friend::FriendVO> friendsForHiring() {
    return fw::getDataProxy<Friend::FriendDataProxy>().getFriendListByCondition();
}

void openRecommendedFriends() {
    if (Util::checkSystemOpened(FRIENDS_SYSTEM)) FRIEND_VIEW.open({Friend::RECOMMEND_FRIEND});
}

}  // namespace

BurningCrusadePartnerView::BurningCrusadePartnerView() : View(std::string(BURNING_CRUSADE_PARTNER_VIEW.name)) {}

void BurningCrusadePartnerView::initialize() {
    const auto& events = BurningCrusadeConst::STATE_EVENT;
    addEventHandler(events.SWITCH_FRIEND, &BurningCrusadePartnerView::onSwitchFriend);
    addEventHandler(events.UPDATE_PARTNER_HEROS, &BurningCrusadePartnerView::onUpdatePartnerHeros);
    addEventHandler(events.REQUEST_PARTNER_RESPONSE, &BurningCrusadePartnerView::onRequestPartnerResponse);
    // Changes to the other friend lists do not touch this view.
    addEventHandler(GLOBAL_EVENT.UPDATE_FRIEND_LIST, [this](FriendList changed) {
        if (changed == FriendList::ALL_FRIEND) onRebuildFriends();
    });
    loadLayout("ui/burning_crusade_partner.json");
    setModal(true);

    onTap("frame_layer/partner_layer/close_btn", &BurningCrusadePartnerView::closeView);
    onTap("frame_layer/partner_layer/tips", &openRecommendedFriends);
    // A tap beside the heroes drops the selection and hides their layer.
    onTap("frame_layer/partner_hero_layer/bg", [this] {
        select(0);
        setHeroLayerEnabled(false);
    });
    buildFriendList();
    // Needs the list built above, because haveOrNotFriend() switches its touch on or off.
    setHeroLayerEnabled(haveOrNotFriend());
}

void BurningCrusadePartnerView::buildFriendList() {
    const auto fill = [this](BurningCrusadePartnerCard& cell, int position) {
        cell.setDataToItem(friendsForHiring()[position - 1], position, position == _currentIndex);
    };
    _friendList = Common::RowList<BurningCrusadePartnerCard>::addTo(
        *child("frame_layer/partner_layer/list"), {.layout = BurningCrusadePartnerCard::LAYOUT,
                                                   .count = [] { return static_cast<int>(friendsForHiring().size()); },
                                                   .fill = fill});
}

// The bounds matter when the list has shrunk since the choice: position 3 with 2 friends left
// gives nullopt, not a read past the end.
std::optional<Friend::FriendVO> BurningCrusadePartnerView::selectedFriend() const {
    const auto friends = friendsForHiring();
    if (_currentIndex < 1 || _currentIndex > std::ssize(friends)) return std::nullopt;
    return friends[_currentIndex - 1];
}

// Position 0 matches no row and so clears every highlight.
void BurningCrusadePartnerView::select(int position) {
    _currentIndex = position;
    _friendList->forEachRow([&](BurningCrusadePartnerCard& cell, int index) { cell.refreshSelect(index == position); });
}

bool BurningCrusadePartnerView::haveOrNotFriend() {
    const bool hasFriends = !friendsForHiring().empty();
    child("frame_layer/partner_layer/tips")->setVisible(!hasFriends);
    _friendList->setTouchEnabled(hasFriends);
    return hasFriends;
}

void BurningCrusadePartnerView::setHeroLayerEnabled(bool enabled) {
    child("frame_layer/partner_hero_layer")->setVisible(enabled);
}

void BurningCrusadePartnerView::onSwitchFriend(int position) {
    select(position);
    // Nothing is requested when the position no longer fits the list.
    if (const auto chosen = selectedFriend()) sendGlobalEvent(HEROS_EVENT.GET_OTHER_USER_HERO_INFO, chosen->id);
}

// The heroes on show may belong to a friend who has moved or gone, so their layer is hidden until
// the next answer.
void BurningCrusadePartnerView::onRebuildFriends() {
    _friendList->reload();
    setHeroLayerEnabled(false);
    haveOrNotFriend();
}

// The answer is credited to the friend selected when it arrives. Old heroes are removed first, so
// they are gone even if the answer is empty or nobody is selected.
void BurningCrusadePartnerView::onUpdatePartnerHeros(const p17::sc_17022& answer) {
    child<pf::ListView>(HERO_LIST)->removeAllItems();
    const auto owner = selectedFriend();
    setHeroLayerEnabled(owner && answer.fpinfo_size() > 0);
    if (!owner) return;
    if (answer.fpinfo().empty()) return prompts().toast(fmt::format("您的好友 {} 无上阵的英雄", owner->nick));

    child<pf::Label>("frame_layer/partner_hero_layer/friend_heros")->setText(owner->nick + "的英雄");
    std::vector<p17::FriendPInfo> heroes(answer.fpinfo().begin(), answer.fpinfo().end());
    // Highest level first, then highest estimate: (40, 900) comes before (40, 800), and both
    // before (39, 5000). Equal heroes keep the answer's order.
    std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
        return std::pair(a.lv(), a.estimate()) > std::pair(b.lv(), b.estimate());
    });
    for (const auto& hero : heroes) addHeroCell(hero, owner->id);
}

void BurningCrusadePartnerView::addHeroCell(const p17::FriendPInfo& hero, Id64 friendId) {
    const auto cell = pf::loadLayout("ui/burning_crusade_hero_item.json");
    // A template without a row leaves the name blank; the other fields come from the answer
    // itself.
    const tables::PartnerTemplate* row = Util::getHeroInfo(hero.template_id());
    cell->child<pf::Label>("item/name")->setText(row ? row->name : "");
    cell->child<pf::Label>("item/level")->setText(fmt::format("Lv.{}", hero.lv()));
    cell->child<pf::Label>("item/power_level")->setText(std::to_string(hero.estimate()));
    Util::addCentred<Util::UIHeroIcon>(*cell->child("item/icon"), hero.template_id())->setQuality(hero.quality());
    // The hero is captured by value, since the answer it comes from need not outlive this call.
    onTap(cell, [this, hero, friendId] { hire(hero, friendId); });
    child<pf::ListView>(HERO_LIST)->addItem(cell);
}

// White heroes are turned down here without a request, and the view stays open for another choice.
// For the others, SELECT_HERO announces the hero before the request goes out.
void BurningCrusadePartnerView::hire(const p17::FriendPInfo& hero, Id64 friendId) {
    if (hero.quality() == Util::UIItemIcon::QUALITY::WHITE) return prompts().toast("白色品质英雄无法被雇佣");
    sendStateEvent(BurningCrusadeConst::STATE_EVENT.SELECT_HERO, hero);
    sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_BURNING_CRUSADE_PARTNER, {friendId, Id64::from(hero.id())});
    closeView();
}

// A failure leaves the view as it is, success closes it, and any other code is ignored.
void BurningCrusadePartnerView::onRequestPartnerResponse(int code) {
    enum { FAILED = 0, HIRED = 1 };
    if (code == FAILED) prompts().toast("雇佣失败");
    if (code != HIRED) return;
    prompts().toast("雇佣成功");
    closeView();
}

}  // namespace gm::BurningCrusade
