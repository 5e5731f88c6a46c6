// The rows of every chat list: a line of chat, and a partner of the private chat.
#pragma once

#include "model/chitchat/chat_line.h"
#include "platform/widgets/widget.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

namespace gm {
class RichTextField;
namespace Util {
class UIUserIcon;
}
}  // namespace gm

namespace gm::Chitchat {

/// The composed name part of another player's line; the badge is a widget and only leaves room in the text.
struct SenderPart {
    std::string markup;
    int badgeId = 0;
    std::string badgeText;
};
SenderPart senderPartOf(const ChatLine& line);
/// The whole text of a row: who said it, the voice mark and the words.
std::string rowTextOf(const ChatLine& line, const SenderPart& sender, bool isOwn);

/// One line of chat, in the player's own bubble or in the bubble of everyone else, from "ui/new_chatitem.json".
class ChatItem {
public:
    struct Look {
        bool showsHead = true;
        bool showsTime = true;
    };

    static constexpr double TEXT_WIDTH = 490;
    static constexpr double FONT_SIZE = 18;
    static constexpr int MAX_LINES = 3;

    explicit ChatItem(pf::Widget& item);
    ChatItem(ChatItem&&) = default;
    ~ChatItem();

    void show(const ChatLine& line, const Look& look);
    /// For a list narrower than the layout.
    void setWidth(double width);

private:
    void clear();
    void placeBubble(pf::Image& bubble, bool isOwn, bool showsHead) const;

    pf::Widget* _item;
    std::shared_ptr<pf::Image> _sendBg;
    std::shared_ptr<pf::Image> _recvBg;
    std::shared_ptr<pf::Label> _sendTime;
    std::shared_ptr<Util::UIUserIcon> _head;
    std::shared_ptr<RichTextField> _text;
};

/// A partner of the private chat, with the unread count, from "ui/new_chatfrienditem.json".
class ChaterItem {
public:
    explicit ChaterItem(pf::Widget& item);

    /// `index` from 1 in the partner list; `selected` is that of the conversation shown.
    void show(const PrivatePartner& partner, int index, int selected, std::function<void()> onChoose);

private:
    pf::Widget* _item;
    std::shared_ptr<pf::Label> _name;
    std::shared_ptr<pf::Widget> _countBg;
    std::shared_ptr<pf::Label> _count;
    std::shared_ptr<pf::Widget> _selected;
    std::shared_ptr<Util::UIUserIcon> _head;
};

}  // namespace gm::Chitchat
