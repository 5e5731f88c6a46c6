/*
 * Runs the popup card of another player: it shows the summary held in a PlayerCard and passes each
 * button's action on to the friend, chat, guild, team or capture code. After loading the layout,
 * initialize measures it, sets the titles and buttons, and starts the pop-in animation, whose end
 * unlocks most taps through _poppedIn. updateActiveButton packs the optional buttons into the
 * measured slots and runs again when the player's own guild changes. Friendship and blocking are
 * read from the friend proxy at the tap, not stored in the card.
 */
#include "screens/friend/friend_detail.h"

#include <fmt/core.h>

#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/head_plugin.h"
#include "model/core/prompts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/friend/friend_data_proxy.h"
#include "model/friend/friend_lines.h"
#include "model/team/team_command.h"
#include "model/team/team_data_proxy.h"
#include "model/union/union_command.h"
#include "model/union/union_data_proxy.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "screens/chitchat/chitchat_view.h"
#include "ui/icons/arena_icon.h"
#include "ui/icons/user_icon.h"
#include "ui/node_helpers.h"
#include "ui/popup_layers.h"

namespace gm::Friend {
namespace {

constexpr int FRIENDS_SYSTEM = 500;
constexpr int APPLE_GARDEN_SYSTEM = 503;
constexpr int CAPTURE_SYSTEM = 504;
constexpr int TEAM_BUTTON_SYSTEM = 6306;
constexpr char CARD[] = "frame_layer/info_layer/";
// The order is a contract: updateActiveButton pairs each name with the entry of shows at the same
// index, and _slots is filled in this order too. A new button needs its condition at the same
// place there.
constexpr const char* OPTIONAL_BUTTONS[] = {"button_catch_slave", "button_apply", "button_invite", "button_gmHead"};

FriendDataProxy& friends() {
    return fw::getDataProxy<FriendDataProxy>();
}

// Reaching the limit already counts as full: with a limit of 50, 49 friends leave room for one
// more and 50 leave none.
bool listFull() {
    return friends().getFriendNumber() >= friends().getLimitFriendByLevelAndVipLevel();
}

}  // namespace

void FriendDetail::open(const PlayerCard& card) {
    if (Util::getCharacterVO().isMe(card.user_id)) return prompts().toast(friendText(FRIEND_LINE::OWN_CARD));
    Util::addView(std::make_shared<FriendDetail>(card));
}

FriendDetail::FriendDetail(const PlayerCard& card) : View(std::string(FRIEND_DETAIL.name)), _card(card) {}

void FriendDetail::initialize() {
    widgetFromJsonFile("ui/new_friend_info.json");
    popupParent(Layer::Game)->addChild(getLayer());
    const std::string card = CARD;
    // The background size and button positions are read from the untouched layout, before
    // updateActiveButton stretches and moves things. Measured again at a refresh, the background
    // would grow each time.
    _background = child(card + "bg_image")->size();
    for (const char* name : OPTIONAL_BUTTONS) _slots.push_back(child(card + name)->position());

    showCard();
    setTitle("button_add_remove", isFriend()                                       ? "删除好友"
                                  : friends().searchOneFriendInvite(_card.user_id) ? "同意申请"
                                                                                   : "添加好友");
    setTitle("button_black_list", isBlocked() ? "取消屏蔽" : "屏蔽聊天");
    updateActiveButton();
    // CallNow::No, because updateActiveButton has just run directly. The binding repeats it when
    // the player's guild changes, since that decides whether button_apply is shown.
    bind(fw::getDataProxy<Union::UnionDataProxy>().myUnion, &FriendDetail::updateActiveButton, fw::CallNow::No);

    addButtons();
    Util::runPopupAnimation(getPopAnimationNode(), makeHandle([this] { _poppedIn = true; }));
}

/// The player's level, name, power, head and arena emblem.
void FriendDetail::showCard() {
    const std::string card = CARD;
    child<pf::Label>(card + "level_value")->setText(fmt::format("Lv.{}", _card.user_level));
    child<pf::Label>(card + "user_name")->setText(_card.player_nick);
    child<pf::Label>(card + "power_bg/power_value")->setText(std::to_string(_card.estimate));
    const auto head = Util::addCentred<Util::UIUserIcon>(*child(card + "user_icon"), _card.user_id, true);
    head->setQuality(_card.quality);
    const auto emblem = child(card + "power_bg")->add<Arena::AreanIcon>();
    emblem->setSource(_card.score);
    emblem->setScale(0.6);
    emblem->setPosition(child(card + "power_bg")->width() - 24, child(card + "power_bg")->height() / 2);
}

void FriendDetail::addButtons() {
    const std::string card = CARD;
    // Until the card has popped in, only the team and report buttons answer.
    onTap(card + "button_detial", [this] {
        if (_poppedIn) FRIEND_HERO_INFO_VIEW.open(_card.user_id);
    });
    onTap(card + "button_add_remove", [this] {
        if (_poppedIn) onFriendButton();
    });
    onTap(card + "button_black_list", [this] {
        if (_poppedIn) onBlockButton();
    });
    onTap(card + "button_send", [this] {
        if (_poppedIn) onChatButton();
    });
    onTap(card + "button_catch_slave", [this] {
        if (_poppedIn) onCatchButton();
    });
    onTap(card + "button_apply", [this] {
        if (_poppedIn) fw::getDataProxy<Union::UnionDataProxy>().net().send33003(1, _card.union_id);
    });
    onTap(card + "button_invite", &FriendDetail::onTeamButton);
    onTap(card + "button_gmHead", &FriendDetail::onReportButton);
    onTap("frame_layer", [this] {
        if (_poppedIn) closeWithPopOut();
    });
}

void FriendDetail::finalize() {
    // A block or an unblock from the card reaches the phone when the card closes.
    friends().cacheData();
}

pf::NodePtr FriendDetail::getPopAnimationNode() {
    return child("frame_layer/info_layer");
}

bool FriendDetail::isFriend() const {
    return friends().searchOneFriend(_card.user_id) != nullptr;
}

bool FriendDetail::isBlocked() const {
    return friends().isInBlackList(_card.user_id);
}

void FriendDetail::setTitle(std::string_view button, std::string title) const {
    child<pf::Button>(std::string(CARD) + std::string(button))->setTitle(std::move(title));
}

// Can be repeated freely: it rebuilds _active and starts from the measured _background and _slots,
// not from where an earlier run left the widgets.
void FriendDetail::updateActiveButton() {
    const std::string card = CARD;
    const CharacterVO& me = Util::getCharacterVO();
    const auto& guild = fw::getDataProxy<Union::UnionDataProxy>();
    const bool inTeam = fw::getDataProxy<Team::TeamDataProxy2>().inTeam();
    const auto head = fw::HeadPlugin::getInstance().checkHead(_card.user_id);

    child<pf::Label>(card + "unionname")->setText(_card.union_id == 0 ? "暂无公会" : _card.guild_name);
    // One entry for each name in OPTIONAL_BUTTONS, in that order. Capture goes by the player's own
    // level, and applying needs a guild on the other side and none on this one. The team button
    // needs its system open and at least one of the two players outside a team. The report button
    // needs checkHead to yield a string.
    const bool shows[] = {
        me.level >= Util::getSystemOpenLevel(APPLE_GARDEN_SYSTEM),
        _card.union_id != 0 && !guild.hasUnion(),
        Util::isSystemOpened(TEAM_BUTTON_SYSTEM) && (_card.team_id == 0 || !inTeam),
        head && std::holds_alternative<std::string>(*head),
    };
    if (shows[2]) setTitle("button_invite", _card.team_id == 0 ? "邀请入队" : "申请入队");
    _active.clear();
    for (std::size_t index = 0; index < std::size(OPTIONAL_BUTTONS); ++index) {
        const auto button = child<pf::Widget>(card + OPTIONAL_BUTTONS[index]);
        button->setEnabled(shows[index]);
        button->setVisible(shows[index]);
        if (shows[index]) _active.push_back(button);
    }
    // The integer division counts rows of two, rounded up: 3 buttons give (3 + 1) / 2 = 2 rows, so
    // 2 * 60 = 120 more height. 4 buttons give the same, and 0 give no extra height.
    const auto pairs = static_cast<double>((_active.size() + 1) / 2);
    child(card + "bg_image")->setSize({_background.width, _background.height + SLOT_ROW * pairs});
    // Shown buttons close up from the first slot. If only button_apply and button_gmHead are
    // shown, they stand where the layout had button_catch_slave and button_apply.
    for (std::size_t slot = 0; slot < _active.size(); ++slot) _active[slot]->setPosition(_slots[slot]);
}

// Deleting is handled before the test for a full list, so a full list can still be thinned out.
// Accepting a request comes after it, because that adds a friend just as a new request may.
void FriendDetail::onFriendButton() {
    if (!Util::isSystemOpened(FRIENDS_SYSTEM)) {
        if (const auto tip = Util::getSystemOpenTip(FRIENDS_SYSTEM)) prompts().toast(*tip);
        return;
    }
    if (isFriend()) {
        // A spouse cannot be deleted as a friend: the alert ends the tap before the question is
        // asked.
        if (_card.couple_id == Util::getCharacterVO().id) return prompts().alert(friendText(FRIEND_LINE::COUPLE));
        return prompts().ask(friendText(FRIEND_LINE::DELETE_QUESTION), makeHandle([this] {
                                 fw::sendGlobalEvent(GLOBAL_EVENT.SEND_DELETE_FRIEND, _card.user_id);
                                 closeWithPopOut();
                             }));
    }
    if (listFull()) return prompts().toast(friendText(FRIEND_LINE::LIST_FULL));
    if (friends().searchOneFriendInvite(_card.user_id)) {
        fw::sendGlobalEvent(GLOBAL_EVENT.RESPOND_ADD_FRIEND, {{_card.user_id}, true});
    } else {
        fw::sendGlobalEvent(GLOBAL_EVENT.SEND_ADD_FRIEND, _card.user_id);
    }
    closeWithPopOut();
}

void FriendDetail::onBlockButton() {
    if (isBlocked()) {
        friends().removeFromBlackList(_card.user_id);
        setTitle("button_black_list", "屏蔽聊天");
        return fw::sendStateEvent(GLOBAL_EVENT.UPDATE_FRIEND_LIST, FriendList::BLACK_LIST);
    }
    // Blocking asks first, while lifting a block does not. Both ways set the title themselves, as
    // updateActiveButton leaves button_black_list alone.
    prompts().ask(friendText(FRIEND_LINE::BLOCK_QUESTION), makeHandle([this] {
                      friends().addToBlackList(
                          {_card.user_id, _card.player_nick, _card.user_level, _card.estimate, _card.couple_id});
                      setTitle("button_black_list", "取消屏蔽");
                      fw::sendStateEvent(GLOBAL_EVENT.UPDATE_FRIEND_LIST, FriendList::BLACK_LIST);
                  }));
}

void FriendDetail::onChatButton() {
    if (isBlocked()) return prompts().toast(friendText(FRIEND_LINE::BLOCKED));
    const Chitchat::ChaterInfo partner{_card.user_id, _card.player_nick};
    // An open chat window is reused: the partner is added to its data and the tab is switched.
    // Otherwise the partner travels in the opening parameters.
    if (auto* window = CHITCHAT_VIEW.find<Chitchat::ChitchatView>()) {
        fw::getDataProxy<Chitchat::ChitchatDataProxy>().addToFriendList(partner.roleId, partner.nickName, 0);
        window->changeTabPanel(ChitchatConst::CHANNEL_CHAT);
    } else {
        CHITCHAT_VIEW.open({.tabIndex = ChitchatConst::CHANNEL_CHAT, .chaterInfo = partner});
    }
    FRIEND_VIEW.close();
    FRIEND_SEARCH.close();
    closeView();
}

void FriendDetail::onCatchButton() {
    // The button was shown for the player's own level; here the other player's level counts. If
    // the system opens at 30, a level 29 gets the toast and the card stays open, while a level 30
    // goes on.
    const int lowest = Util::getSystemOpenLevel(CAPTURE_SYSTEM);
    if (_card.user_level < lowest) {
        return prompts().toast(friendText(FRIEND_LINE::TOO_LOW_TO_CATCH, {lowest}));
    }
    closeView();
    fw::getDataProxy<AppleGarden::DataProxy>().appleGardenNet().send_24003(_card.user_id);
}

void FriendDetail::onTeamButton() {
    auto& team = fw::getDataProxy<Team::TeamDataProxy2>();
    // The same test on team_id chose the button's title. A player with a team is approached
    // through the team's id; one without is addressed by user id, with a message that depends on
    // whether this player has a team.
    if (_card.team_id != 0) {
        team.net().send41020(_card.team_id);
    } else if (team.inTeam()) {
        team.net().send41005(_card.user_id);
    } else {
        team.net().send41001(_card.user_id);
    }
    closeView();
}

void FriendDetail::onReportButton() {
    prompts().ask(friendText(FRIEND_LINE::REPORT_QUESTION), makeHandle([this] {
                      fw::getDataProxy<Chitchat::ChitchatDataProxy>().net().sendProto18007(_card.user_id);
                  }));
}

void FriendDetail::closeWithPopOut() {
    // The first call gets false and sets the flag; later calls get true and stop. A second tap
    // during the animation therefore cannot start it again.
    if (std::exchange(_closing, true)) return;
    Util::runPopupReverseAnimation(getPopAnimationNode(), makeHandle([this] { closeView(); }));
}

}  // namespace gm::Friend
