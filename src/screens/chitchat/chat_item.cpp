/*
 * Turns a chat line into marked-up text and draws it into a row widget, and draws the rows of
 * private partners. senderPartOf composes the name part, rowTextOf puts it before the words, and
 * ChatItem::show measures the result to size the bubble and places badge, head, emblem and time
 * around it. A row can be shown many times with different lines, so show first clears what the
 * last line left behind. Both row classes keep a raw pointer to their widget, which must outlive
 * them.
 */
#include "screens/chitchat/chat_item.h"

#include <fmt/core.h>

#include "model/chitchat/chitchat_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/markup.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/union/union_data_proxy.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/chitchat/chat_speech.h"
#include "ui/icons/arena_icon.h"
#include "ui/icons/union_icon.h"
#include "ui/icons/user_icon.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm::Chitchat {
namespace {

constexpr int TEXT_TAG = 1008613;
constexpr int EMBLEM_TAG = 2012;
// Blank lead of the sender markup over which show lays the union badge, so it has to stay the
// first part of the markup.
constexpr char BADGE_ROOM[] = "      ";
constexpr double HEAD_SCALE = 0.7;
constexpr double HEAD_ROOM = 76;    ///< from the row's edge to the bubble, beside a head
constexpr double EDGE_ROOM = 8;     ///< the same without one
constexpr double EMBLEM_ROOM = 64;  ///< the emblem's end of the row, which another player's bubble leaves free
constexpr pf::Vec2 TEXT_PAD{14, 8};
constexpr double BADGE_SIZE = 30;
constexpr double EMBLEM_SCALE = 0.7;
constexpr double NOTICE_ON_HEAD = 50;  ///< the partner row's notice mark, over its head's upper right corner

bool isOwnLine(const ChatLine& line) {
    return Util::getCharacterVO().isMe(line.roleId);
}

}  // namespace

SenderPart senderPartOf(const ChatLine& line) {
    SenderPart part;
    const auto& guild = fw::getDataProxy<Union::UnionDataProxy>();
    // In the union channel the badge comes from the player's own union, not from the line. Without
    // a union the line's own values serve, and a missing icon becomes 0, which means no badge.
    if (line.type == WIRE_CHANNEL::UNION && guild.hasUnion()) {
        part.badgeId = guild.myUnion()->iconId();
        part.badgeText = guild.myUnion()->shortName();
    } else {
        part.badgeId = line.unionIconId.value_or(0);
        part.badgeText = line.unionShortName.value_or("");
    }
    if (part.badgeId > 0) part.markup += BADGE_ROOM;
    if (line.level.value_or(0) > 0) part.markup += fmt::format(" #TLv.{}#n", *line.level);
    if (!line.nickName.empty()) {
        part.markup += fmt::format(" @U@3@@3_{}_{}@{}@e", line.roleId.low, line.roleId.high, nameMarkup(line.nickName));
    }
    if (line.type == WIRE_CHANNEL::UNION) {
        // Escaped so that a job name with markup characters shows as plain text.
        part.markup += " #T" + escapeMarkup(line.unionJob) + "#n";
    } else if (line.type == WIRE_CHANNEL::APPLE && line.para) {
        part.markup += " #T" + Context::getAppleIdentity(*line.para) + "#n";
    }
    if (line.gmLv == 1) part.markup += "#28";
    return part;
}

// The sender part is used only for other players. An own voice line gives "#G我#n：#29" and then its
// content.
std::string rowTextOf(const ChatLine& line, const SenderPart& sender, bool isOwn) {
    std::string text;
    if (isOwn) {
        text = "#G我#n";
    } else if (line.isSystem()) {
        text = line.type == WIRE_CHANNEL::APPLE ? "#O【苹果园】#n" : "#R【系统】#n";
    } else {
        text = sender.markup;
    }
    text += "：";
    if (line.isVoice()) text += "#29";
    return text + line.content;
}

ChatItem::ChatItem(pf::Widget& item)
    : _item(&item), _sendBg(item.child<pf::Image>("sendbg")), _recvBg(item.child<pf::Image>("recvbg")) {
    if (const auto laidOut = item.findChild("Label_sendtime")) laidOut->removeFromParent();
    _sendTime = UiFactory::createUiText("", FONT_SIZE, FONT_COLOR::WHITE);
    _sendTime->setName("Label_sendtime");
    _sendTime->setAnchor({1, 0});
    item.addChild(_sendTime, 2);
    if (const auto laidOut = item.findChild("userIcon")) laidOut->setVisible(false);
    _head = item.add<Util::UIUserIcon>();
    _head->setName("userIcon");
    _head->setScale(HEAD_SCALE);
}

ChatItem::~ChatItem() = default;

// Resets both bubbles, since the last line may have used the other one. Without the cleared tap
// handler, a text line in a row that held a voice line would still play the recording. The emblem
// hangs on the row itself, not on a bubble, so it is removed by its tag.
void ChatItem::clear() {
    _text = nullptr;
    for (const auto& bubble : {_sendBg, _recvBg}) {
        bubble->removeAllChildren();
        bubble->setOnTap({});
        bubble->setTouchEnabled(false);
    }
    _item->removeChildByTag(EMBLEM_TAG);
}

void ChatItem::show(const ChatLine& line, const Look& look) {
    const bool isOwn = isOwnLine(line);
    const bool isOther = !isOwn && !line.isSystem();
    const SenderPart sender = isOther ? senderPartOf(line) : SenderPart{};
    clear();

    const auto& bubble = isOwn ? _sendBg : _recvBg;
    _sendBg->setVisible(isOwn);
    _recvBg->setVisible(!isOwn);
    bubble->setPicture(isOwn ? "chat_diban2.png" : line.isSystem() ? "chat_diban3.png" : "chat_diban1.png");
    if (line.isVoice()) {
        bubble->setTouchEnabled(true);
        // Captures copies, as the tap comes later and the line may be gone by then.
        bubble->setOnTap([channel = line.type, sender = line.roleId, voiceId = *line.voiceId,
                          length = line.voiceLength.value_or(0)] {
            ChatSpeech::getInstance().playRecord(channel, sender, voiceId, length);
        });
    }

    // Not pooled: an idle label would keep its faces playing after the window has closed.
    _text = pf::make<RichTextField>();
    _text->setText(rowTextOf(line, sender, isOwn), TEXT_WIDTH, FONT_SIZE, LCColor::WHITE, MAX_LINES, 0);
    _text->setTag(TEXT_TAG);
    // Never narrower than a badge. Text 20 wide and 22 high counts as 30 by 22, giving a bubble of
    // 58 by 38 with the padding, unless the row height less 4 is smaller.
    const pf::Size textSize{std::max(_text->usedWidth(), BADGE_SIZE), _text->getSize().height};
    bubble->setSize({textSize.width + 2 * TEXT_PAD.x, std::min(textSize.height + 2 * TEXT_PAD.y, _item->height() - 4)});
    // The text hangs down from its y: in that bubble 19 + 11 = 30, which leaves the padding of 8
    // above it.
    _text->setPosition(TEXT_PAD.x, bubble->height() / 2 + textSize.height / 2);
    bubble->addChild(_text);
    if (sender.badgeId > 0) {
        const auto badge = bubble->add<Union::UnionIcon>(false);
        badge->setIconId(sender.badgeId);
        badge->setDesc(sender.badgeText);
        badge->setPosition(TEXT_PAD.x + badge->iconSize().width / 2, _text->y() - badge->iconSize().height / 2 + 4);
    }

    const bool showsHead = look.showsHead && !line.isSystem();
    _head->setVisible(showsHead);
    if (showsHead) {
        _head->setUserId(line.roleId);
        const double headX = HEAD_ROOM / 2;
        _head->setPosition(isOwn ? _item->width() - headX : headX, _item->height() / 2);
    }
    placeBubble(*bubble, isOwn, showsHead);

    if (isOther) {
        const auto emblem = pf::make<Arena::AreanIcon>();
        emblem->setSource(line.score.value_or(0));
        emblem->setTag(EMBLEM_TAG);
        emblem->setScale(EMBLEM_SCALE);
        emblem->setPosition(_item->width() - EMBLEM_ROOM / 2, _item->height() / 2 + 8);
        _item->addChild(emblem, 3);
    }
    _sendTime->setPosition(_item->width() - EDGE_ROOM, 4);
    _sendTime->setVisible(look.showsTime);
    if (look.showsTime) _sendTime->setText(TimeText::timeToString2(line.sendTime));
}

// Moves nothing by itself: show computes positions from the row width, so the width has to be set
// before it.
void ChatItem::setWidth(double width) {
    _item->setSize({width, _item->height()});
}

void ChatItem::placeBubble(pf::Image& bubble, bool isOwn, bool showsHead) const {
    const double room = showsHead ? HEAD_ROOM : EDGE_ROOM;
    // The anchor is the side the bubble clings to, so it grows inwards. In a row 600 wide, an own
    // bubble beside a head ends at 524, and another player's without a head begins at 8.
    bubble.setAnchor({isOwn ? 1.0 : 0.0, 0.5});
    bubble.setPosition(isOwn ? _item->width() - room : room, _item->height() / 2);
}

ChaterItem::ChaterItem(pf::Widget& item)
    : _item(&item),
      _name(item.child<pf::Label>("chatitem/name")),
      _countBg(item.child<pf::Widget>("chatitem/countbg")),
      _count(item.child<pf::Label>("chatitem/countbg/count")),
      _selected(item.child<pf::Widget>("chatitem/selectedpic")) {
    if (const auto laidOut = item.findChild("userIcon")) laidOut->setVisible(false);
    // In the row's panel, so that the unread count can lie over the head's corner.
    const auto panel = item.child<pf::Widget>("chatitem");
    _head = panel->add<Util::UIUserIcon>();
    _head->setName("userIcon");
    _head->setScale(0.6);
    _head->setPosition(34, panel->height() / 2);
    // The head is added after the layout's widgets and would otherwise cover the count.
    _countBg->setZOrder(1);
}

void ChaterItem::show(const PrivatePartner& partner, int index, int selected, std::function<void()> onChoose) {
    _head->setUserId(partner.roleid);
    _name->setText(partner.name);
    _countBg->setVisible(partner.count > 0);
    // The count on the head's upper left corner, the mark on its right: the name runs to the row's right edge.
    UiFactory::handleNoticeWidget(_item->shared<pf::Widget>(), partner.count > 0,
                                  pf::Vec2(NOTICE_ON_HEAD, _item->height() - 10));
    if (partner.count > 0) _count->setText(unreadCountText(partner.count));
    // Indexes start at 1, so a selected value of 0 marks no row.
    _selected->setVisible(index == selected);
    _item->setOnTap(std::move(onChoose));
}

}  // namespace gm::Chitchat
