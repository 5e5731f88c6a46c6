/*
 * Turns list item widgets into rows of people: a row object wraps one item, wires its buttons once
 * when it is built, and is then filled by show with whichever record it is handed. A null record
 * blanks the row and disables its buttons, so a row can go from filled to blank and back. The tap
 * handlers read _id when tapped, not when wired, so show stores the record's id before the buttons
 * are enabled.
 */
#include "screens/friend/friend_rows.h"

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/markup.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/friend/friend_data_proxy.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/icons/user_icon.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Friend {
namespace {

constexpr int LINK_COLOR = 9;
constexpr double NAME_SIZE = 18;

FriendDataProxy& friends() {
    return fw::getDataProxy<FriendDataProxy>();
}

/// The friend row's separator is "line_0"; the other rows' is "line".
void showSeparator(pf::Widget& box, bool shown) {
    for (const char* name : {"line", "line_0"}) {
        if (const auto line = box.findChild(name)) line->setVisible(shown);
    }
}

// Reaching the limit counts as full: with a limit of 50, 50 friends are full and 49 are not.
bool friendListFull() {
    return friends().getFriendNumber() >= friends().getLimitFriendByLevelAndVipLevel();
}

}  // namespace

// The id is written low half first. With a nick that needs no escaping, low 5, high 0 and nick Bob
// give @U@9@@3_5_0@Bob@e.
std::string nameLinkOf(Id64 id, const std::string& nick) {
    return fmt::format("@U@{}@@3_{}_{}@{}@e", LINK_COLOR, id.low, id.high, escapeMarkup(nick));
}

std::string marriageWord(Id64 coupleId) {
    return coupleId.isZero() ? "单身" : "已婚";
}

// The icon from the layout is only hidden; the row adds a head of its own and keeps it in _head
// for later calls. Derived rows capture this in their tap handlers, so a row must stay at its
// address while its buttons can be tapped.
FriendRowBase::FriendRowBase(pf::Widget& item) : _item(&item), _box(item.child<pf::Widget>("friend_item")) {
    if (const auto laidOut = item.findChild("userIcon")) laidOut->setVisible(false);
    _head = _box->add<Util::UIUserIcon>();
    _head->setName("userIcon");
    _head->setScale(0.7);
    _head->setPosition(44, item.height() / 2);
    _head->setZOrder(2);
}

std::shared_ptr<pf::Label> FriendRowBase::label(std::string_view name) const {
    return _box->child<pf::Label>(name);
}

void FriendRowBase::showPerson(Id64 id, const std::string& nick, int level, Id64 coupleId) {
    const auto name = _box->child("name");
    name->removeAllChildren();
    const auto link = name->add<RichTextField>();
    link->setText(nameLinkOf(id, nick), name->width(), NAME_SIZE, LCColor::BROWN);
    // The y is the holder's middle plus half the link's height: a link 20 high in a holder 30 high
    // goes to 15 + 10 = 25.
    link->setPosition(0, name->height() / 2 + link->getSize().height / 2);
    label("level")->setText(std::to_string(level));
    label("marrystate")->setText(marriageWord(coupleId));
    _head->setVisible(true);
    _head->setUserId(id);
    showSeparator(*_box, true);
    for (const auto& button : _buttons) button->setEnabled(true);
}

void FriendRowBase::showBlank() {
    _box->child("name")->removeAllChildren();
    // The kinds of row carry different labels (state and estimate on a friend, power on the
    // others), so the lookup allows for a missing one.
    for (const char* name : {"level", "marrystate", "state", "estimate", "power"}) {
        if (const auto text = _box->findChild<pf::Label>(name)) text->setText("");
    }
    _head->setVisible(false);
    showSeparator(*_box, false);
    if (const auto spouse = _box->findChild("bg")) spouse->setVisible(false);
    for (const auto& button : _buttons) button->setEnabled(false);
}

FriendRow::FriendRow(pf::Widget& item) : FriendRowBase(item) {}

void FriendRow::show(const FriendVO* record) {
    if (!record) return showBlank();
    showPerson(record->id, record->nick, record->level, record->coupleId);
    const auto state = label("state");
    state->setText(record->friendstate.text);
    state->setTextColor(Util::colorWithId(record->friendstate.color));
    label("estimate")->setText(std::to_string(record->estimate));
    // Marks the friend who is married to the player: that friend's coupleId is the player's own
    // id.
    _box->child("bg")->setVisible(record->coupleId == Util::getCharacterVO().id);
}

InviteRow::InviteRow(pf::Widget& item) : FriendRowBase(item) {
    _buttons = {_box->child<pf::Widget>("agree"), _box->child<pf::Widget>("deny")};
    _buttons[0]->setOnTap([this] {
        if (friendListFull()) return prompts().toast(Util::textWithStringID("TEXT_FRIEND_MY_NUMBER_LIMIT"));
        fw::sendGlobalEvent(GLOBAL_EVENT.RESPOND_ADD_FRIEND, {{_id}, true});
    });
    // The invitation leaves the proxy before the event goes out, because the list shown in answer
    // counts what the proxy holds. The event stays last: FriendView answers it by dropping the
    // list this row belongs to.
    _buttons[1]->setOnTap([this] {
        fw::sendGlobalEvent(GLOBAL_EVENT.RESPOND_ADD_FRIEND, {{_id}, false});
        friends().removeFriendInvite(_id);
        fw::sendStateEvent(GLOBAL_EVENT.UPDATE_FRIEND_LIST, FriendList::ALL_FRIEND_INVITE);
    });
}

void InviteRow::show(const FriendPreVO* record) {
    if (!record) return showBlank();
    _id = record->id;
    showPerson(record->id, record->nick, record->level, record->coupleId);
    label("power")->setText(std::to_string(record->estimate));
}

void RecommendRow::setBlocked() {
    _blocked = true;
    _box->child<pf::Button>("add")->setTitle("移除");
}

RecommendRow::RecommendRow(pf::Widget& item) : FriendRowBase(item) {
    const auto add = _box->child<pf::Button>("add");
    _buttons = {add};
    add->setOnTap([this] {
        // A blocked row changes the proxy itself and then reports it; the limit and the friend
        // check apply to adding alone.
        if (_blocked) {
            friends().removeFromBlackList(_id);
            return fw::sendStateEvent(GLOBAL_EVENT.UPDATE_FRIEND_LIST, FriendList::BLACK_LIST);
        }
        if (friendListFull()) return prompts().toast(Util::textWithStringID("TEXT_FRIEND_MY_NUMBER_LIMIT"));
        if (friends().searchOneFriend(_id))
            return prompts().toast(Util::textWithStringID("TEXT_FRIEND_ALREADY_FRIEND"));
        fw::sendGlobalEvent(GLOBAL_EVENT.SEND_ADD_FRIEND, _id);
    });
}

void RecommendRow::show(const FriendPreVO* record) {
    if (!record) return showBlank();
    _id = record->id;
    showPerson(record->id, record->nick, record->level, record->coupleId);
    label("power")->setText(std::to_string(record->estimate));
}

void RecommendRow::show(const BlockedPlayer* record) {
    if (!record) return showBlank();
    _id = record->roleId;
    showPerson(record->roleId, record->nickName, record->level, record->coupleId);
    label("power")->setText(std::to_string(record->estimate));
}

}  // namespace gm::Friend
