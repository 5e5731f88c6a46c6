/*
 * Runs a window of four tabs over the lists held by the friend proxy. Choosing a tab sets _kind;
 * friends and recommendations are then requested by event and shown when an update of that kind
 * arrives, while invitations and blocked players are shown at once from the proxy. Showing a kind
 * settles the tip text first and builds the row list from a timer afterwards. The bulk buttons
 * send events or change the proxy, then have the current tab shown again if it is the one
 * affected.
 */
#include "screens/friend/friend_view.h"

#include <fmt/core.h>

#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/friend/friend_data_proxy.h"
#include "model/friend/friend_routes.h"
#include "platform/widgets/label.h"
#include "ui/choices/tab_group.h"
#include "ui/popup_layers.h"
#include "ui/ui_factory.h"

namespace gm::Friend {
namespace {

constexpr char INFO[] = "frame_layer/friend_layer/info_layer/";

FriendDataProxy& friends() {
    return fw::getDataProxy<FriendDataProxy>();
}

bool friendListFull() {
    return friends().getFriendNumber() >= friends().getLimitFriendByLevelAndVipLevel();
}

// The timeout closes the notice itself, so a request that is never answered does not leave it up.
void showFreezing() {
    prompts().showBusy({.onTimeout = [] { prompts().closeBusy(); }, .delay = 0.5, .waitDuration = 3.5});
}

/// The entry at a place of a list counted from 1, or none.
template <class List>
const typename List::value_type* entryAt(const List& list, int index) {
    // Rows count from 1, so in a list of three, index 3 gives the last entry while 0 and 4 give
    // none. The pointer leads into the list passed in and is good only until that list changes.
    return index >= 1 && index <= std::ssize(list) ? &list[index - 1] : nullptr;
}

}  // namespace

FriendView::FriendView(const FriendViewArgs& args)
    : View(std::string(FRIEND_VIEW.name), FullScreen), _startTab(args.tab) {}

void FriendView::initialize() {
    widgetFromJsonFile("ui/new_friend_panel.json");
    popupParent(Layer::Game)->addChild(getLayer());
    _tabs = child("frame_layer/friend_layer/tabs")
                ->add<TabGroup>(TabGroup::Names{"全部好友", "推荐好友", "好友申请", "屏蔽名单"});
    // The callback and the update handler are in place before the first tab is picked at the end
    // of initialize, so neither that choice nor the answer to its request is missed.
    _tabs->setCheckBoxClickFunc(makeHandle(&FriendView::switchTab));
    addEventHandler(GLOBAL_EVENT.UPDATE_FRIEND_LIST, &FriendView::onUpdateFromCommand);

    const std::string info = INFO;
    onTap(getCloseBtn(), &FriendView::closeView);
    onTap(info + "bottom1/search_btn", [] { FRIEND_SEARCH.open(); });
    onTap(info + "bottom2/all_agree", &FriendView::agreeAll);
    onTap(info + "bottom2/all_deny", &FriendView::denyAll);
    onTap(info + "bottom3/all_add", &FriendView::addAll);
    onTap(info + "bottom3/all_ignore", &FriendView::ignoreAll);
    onTap(info + "bottom4/all_remove", &FriendView::removeAll);
    writeCount();
    // The tab comes from whoever opened the window; a number outside the tabs falls back to the
    // friends tab.
    changeTabPanel(_startTab >= ALL_FRIEND && _startTab <= BLACK_LIST ? _startTab : ALL_FRIEND);
}

pf::NodePtr FriendView::getPopAnimationNode() {
    return child("frame_layer");
}

pf::WidgetPtr FriendView::getCloseBtn() {
    return child<pf::Widget>("frame_layer/friend_layer/closebtn");
}

void FriendView::finalize() {
    friends().cacheData();
    // A createList still waiting on the timer would use this view, so it is called off before the
    // list is taken down.
    _pendingList.invalidate();
    removeList();
}

void FriendView::changeTabPanel(int index) {
    _tabs->setSelectedIndex(index);
}

void FriendView::switchTab(int index) {
    showFreezing();
    const std::string info = INFO;
    for (int bar = 1; bar <= BLACK_LIST; ++bar) {
        // The bars are not numbered in tab order: recommendations are the second tab but use
        // bottom3, and invitations are the third but use bottom2.
        const int shownBar = index == ALL_FRIEND ? 1 : index == RECOMMEND_FRIEND ? 3 : index == INVITE_FRIEND ? 2 : 4;
        child(info + "bottom" + std::to_string(bar))->setVisible(bar == shownBar);
    }
    child(info + "top1")->setVisible(index == ALL_FRIEND);
    child(info + "top2")->setVisible(index != ALL_FRIEND);
    removeList();
    switch (index) {
        // _kind is set before the request goes out, because onUpdateFromCommand shows an update
        // only when its kind equals _kind.
        case ALL_FRIEND: _kind = FriendList::ALL_FRIEND; return fw::sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_LIST);
        case RECOMMEND_FRIEND:
            _kind = FriendList::ALL_FRIEND_RECOMMEND;
            return fw::sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_RECOMMEND);
        case INVITE_FRIEND: _kind = FriendList::ALL_FRIEND_INVITE; return showKind(*_kind);
        default: _kind = FriendList::BLACK_LIST; return showKind(*_kind);
    }
}

void FriendView::setTip(const std::string& text) {
    child<pf::Label>(std::string(INFO) + "Tips")->setText(text);
}

// Friends need no tip here, since noFriendStep sets theirs once an update has been handled. For
// the other kinds a tip replaces the list when there is nothing to show.
void FriendView::showKind(FriendList kind) {
    const auto& model = friends();
    const auto empty = [this](const std::string& tip) {
        // The rows of what the tab held before go with it.
        _pendingList.invalidate();
        removeList();
        setTip(tip);
        prompts().closeBusy();
    };
    switch (kind) {
        case FriendList::ALL_FRIEND: break;
        case FriendList::ALL_FRIEND_INVITE:
            if (model.getFriendInviteNumber() == 0) return empty("暂无好友申请，可以通过好友推荐添加好友");
            setTip("");
            break;
        case FriendList::BLACK_LIST:
            if (model.getFriendBlackListLength() == 0) return empty("暂无屏蔽对象");
            setTip("");
            break;
        case FriendList::ALL_FRIEND_RECOMMEND:
            // A full friend list is reported ahead of missing recommendations, so a player at the
            // limit sees that reason even when both hold.
            if (friendListFull()) return empty("当前好友已达上限！无法再添加咯~");
            if (model.getFriendRecommendNumber() == 0) {
                empty("暂无符合条件的好友推荐");
            } else {
                setTip("");
            }
            break;
    }
    // The list is built from a zero-delay timer rather than inside this call. The handle is kept
    // so that an empty kind or the closing window can still call it off.
    _pendingList = after(0, [this, kind] { createList(kind); });
}

// The list fills its 820-wide holder, not 790: the rows and the column captions above them are laid out to that width.
void FriendView::createList(FriendList kind) {
    // One list stands at a time; without this a second one would be added to the same holder.
    removeList();
    auto& holder = *child(std::string(INFO) + "list");
    switch (kind) {
        case FriendList::ALL_FRIEND:
            // The callbacks ask the proxy each time they run, so a later refresh or reload of this
            // list picks up changed data without building it again.
            _list = Common::RowList<FriendRow>::addTo(
                holder,
                {
                    .layout = "ui/new_friend_lists.json",
                    .count = [] { return friends().getFriendNumber(); },
                    .fill = [](FriendRow& row, int index) { row.show(entryAt(friends().getFriendList(), index)); },
                    .gap = 4,
                });
            break;
        case FriendList::ALL_FRIEND_INVITE:
            _list = Common::RowList<InviteRow>::addTo(
                holder, {
                            .layout = "ui/new_friend_lists_invite.json",
                            .count = [] { return friends().getFriendInviteNumber(); },
                            .fill = [](InviteRow& row,
                                       int index) { row.show(entryAt(friends().getFriendInviteList(), index)); },
                            .gap = 4,
                        });
            break;
        case FriendList::ALL_FRIEND_RECOMMEND:
        case FriendList::BLACK_LIST: {
            // Recommendations and blocked players share a layout and a row class. The flag is
            // captured by value, as the callbacks outlive this call, and it picks both the source
            // list and the button's role.
            const bool blocked = kind == FriendList::BLACK_LIST;
            _list = Common::RowList<RecommendRow>::addTo(
                holder, {
                            .layout = "ui/new_friend_lists_recommend.json",
                            .count =
                                [blocked] {
                                    return blocked ? friends().getFriendBlackListLength()
                                                   : friends().getFriendRecommendNumber();
                                },
                            .fill =
                                [blocked](RecommendRow& row, int index) {
                                    // The two lists hold different record types, so each entry
                                    // goes to its own overload of show.
                                    if (blocked) return row.show(entryAt(friends().friendBlackList(), index));
                                    row.show(entryAt(friends().getFriendRecommendList(), index));
                                },
                            .setUp =
                                [blocked](RecommendRow& row) {
                                    if (blocked) row.setBlocked();
                                },
                            .gap = 4,
                        });
            break;
        }
    }
}

void FriendView::removeList() {
    // The variant may hold no list at all, and monostate has no pointer to test, so that case is
    // left out at compile time. Resetting to monostate afterwards makes a second call harmless.
    std::visit(
        [](auto& list) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(list)>, std::monostate>) {
                if (list) list->removeFromParent();
            }
        },
        _list);
    _list = std::monostate{};
}

// Runs after showKind for the friends tab, so the tip it sets is the one that stays. With no
// friends the captions go and the recommendation tab gets a notice mark.
void FriendView::noFriendStep() {
    const bool none = friends().getFriendNumber() == 0;
    child(std::string(INFO) + "top1")->setVisible(!none);
    if (none) {
        setTip("你还没有好友，点击“推荐好友”按钮前往添加");
        prompts().closeBusy();
    } else {
        setTip("");
    }
    UiFactory::handleNoticeWidget(_tabs->getBtnByIndex(RECOMMEND_FRIEND), none);
}

// Handles a change of one of the proxy's lists. The notice mark is brought up to date whichever
// list changed, but rows are touched only when the changed kind is on show. A standing friends
// list is refreshed for CHANGED and otherwise reloaded at its current index, which keeps the
// player's place; the other kinds are taken down and built again.
void FriendView::onUpdateFromCommand(FriendList kind) {
    auto& model = friends();
    UiFactory::handleNoticeWidget(_tabs->getBtnByIndex(RECOMMEND_FRIEND), model.getFriendNumber() == 0);
    if (!_kind) return;
    if (kind == *_kind) {
        if (kind == FriendList::ALL_FRIEND) {
            if (const auto* list = std::get_if<std::shared_ptr<Common::RowList<FriendRow>>>(&_list); list && *list) {
                if (model.friendUpdateType == FriendUpdate::CHANGED) {
                    (*list)->refresh();
                } else {
                    (*list)->reload((*list)->getCurShowIndex());
                }
            } else {
                showKind(kind);
            }
            noFriendStep();
        } else {
            removeList();
            showKind(kind);
        }
    }
    // Cleared even when another tab is open, so that an old update type does not decide how the
    // next friends update is shown.
    if (kind == FriendList::ALL_FRIEND) model.friendUpdateType.reset();
    writeCount();
}

// Written as count over limit, such as 12/50.
void FriendView::writeCount() {
    child<pf::Label>(std::string(INFO) + "friendnumlabel")
        ->setText(fmt::format("{}/{}", friends().getFriendNumber(), friends().getLimitFriendByLevelAndVipLevel()));
}

void FriendView::agreeAll() {
    const auto& invites = friends().getFriendInviteList();
    if (invites.empty()) return prompts().toast("暂无好友申请~");
    if (friendListFull()) return prompts().toast(Util::textWithStringID("TEXT_FRIEND_MY_NUMBER_LIMIT"));
    // All the ids travel in one response, followed by one batch notice. The test above asks only
    // whether the list is already full: at 49 of 50 with three invitations, all three ids are
    // sent.
    FriendResponse response{.agree = true};
    for (const auto& invite : invites) response.userId.push_back(invite.id);
    fw::sendGlobalEvent(GLOBAL_EVENT.RESPOND_ADD_FRIEND, response);
    fw::sendGlobalEvent(GLOBAL_EVENT.ENTER_BATCH_FRIENDS);
}

void FriendView::denyAll() {
    const auto& invites = friends().getFriendInviteList();
    if (invites.empty()) return prompts().toast("暂无好友申请~");
    FriendResponse response{.agree = false};
    // The ids are gathered before clearFriendInvite, because invites refers to the proxy's list
    // and not to a copy.
    for (const auto& invite : invites) response.userId.push_back(invite.id);
    fw::sendGlobalEvent(GLOBAL_EVENT.RESPOND_ADD_FRIEND, response);
    friends().clearFriendInvite();
    fw::sendStateEvent(GLOBAL_EVENT.UPDATE_FRIEND_LIST, FriendList::ALL_FRIEND_INVITE);
}

void FriendView::addAll() {
    // A copy, so that handlers of the events sent in the loop may change the proxy's list without
    // disturbing the iteration.
    const auto recommended = friends().getFriendRecommendList();
    if (recommended.empty()) return prompts().toast("暂无推荐好友~");
    if (friendListFull()) return prompts().toast(Util::textWithStringID("TEXT_FRIEND_MY_NUMBER_LIMIT"));
    // Each request of the batch is followed by its own batch notice.
    for (const auto& player : recommended) {
        fw::sendGlobalEvent(GLOBAL_EVENT.SEND_ADD_FRIEND, player.id);
        fw::sendGlobalEvent(GLOBAL_EVENT.ENTER_BATCH_FRIENDS);
    }
    friends().clearFriendRecommend();
    if (_kind == FriendList::ALL_FRIEND_RECOMMEND) showKind(*_kind);
}

// Clears the recommendations in the proxy and sends nothing itself, so the tab has to be shown
// again from here.
void FriendView::ignoreAll() {
    if (friends().getFriendRecommendNumber() == 0) return prompts().toast("暂无推荐好友~");
    friends().clearFriendRecommend();
    if (_kind == FriendList::ALL_FRIEND_RECOMMEND) showKind(*_kind);
}

void FriendView::removeAll() {
    if (friends().getFriendBlackListLength() == 0) return prompts().toast("你的屏蔽名单中暂无玩家~");
    prompts().confirm({.text = "确定要将所有玩家移出屏蔽名单吗？",
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = makeHandle([this](const Answer& answer) {
                           if (answer.button != 1) return;
                           friends().cleanBlackList();
                           // The question may be answered after the player has moved to another
                           // tab, so the kind is checked again here.
                           if (_kind == FriendList::BLACK_LIST) showKind(*_kind);
                       })});
}

// Guide steps pick from this list by position, so the order must hold: bulk add, close button,
// then the tab named by the step's parameter, with the friends tab as default.
fw::View::Targets FriendView::getGuideTargetByChildIndex(const GuideInfo& info) {
    return getTargetListByIndexList(info, {child<pf::Widget>(std::string(INFO) + "bottom3/all_add"), getCloseBtn(),
                                           _tabs->getBtnByIndex(info.paramNumber(ALL_FRIEND))});
}

}  // namespace gm::Friend
