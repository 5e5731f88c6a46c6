// The contents of the chat window's tabs: the lines of a public channel, and the private chat.
#pragma once

#include "framework/scope.h"
#include "model/chitchat/chat_line.h"
#include "screens/chitchat/chat_item.h"
#include "ui/lists/row_list.h"

namespace gm {
class BaseScrollBar;
}

namespace gm::Chitchat {

/// What the window asks of each tab's panel. A hidden panel keeps its lists current.
class ChatPanel : public fw::Scope {
public:
    virtual ~ChatPanel() = default;
    /// A shown panel sets the window's notice of an empty list.
    virtual void setVisible(bool visible) = 0;
    /// Moves the list one row on, after the window has changed layers.
    virtual void refresh() = 0;
};

/// The world, guild, team or apple-garden lines, newest at the top.
class ChannelChat : public ChatPanel {
public:
    static constexpr int WORLD_CHAT_LOWEST_LEVEL = 8;

    /// Takes a WIRE_CHANNEL other than private.
    ChannelChat(pf::Widget& root, int wireChannel);
    ~ChannelChat() override;

    void setVisible(bool visible) override;
    void refresh() override;

    Common::RowList<ChatItem>& list() const { return *_list; }

private:
    const ChatLines& lines() const;
    void update();
    void setNotice() const;

    pf::Widget& _root;
    int _channel;
    bool _shown = false;
    std::shared_ptr<Common::RowList<ChatItem>> _list;
    std::shared_ptr<BaseScrollBar> _scrollBar;
};

/// The partners on the left, the conversation with the chosen one on the right.
class PrivateChat : public ChatPanel {
public:
    PrivateChat(pf::Widget& root, const std::optional<ChaterInfo>& chaterInfo);
    ~PrivateChat() override;

    void setVisible(bool visible) override;
    void refresh() override;
    void onButtonChoose();

private:
    void makeConversation(pf::Node& conversationHolder);
    void makeChaterList(pf::Node& holder);
    ChatLines conversation() const;
    void onChaterChanged();
    void rebuildConversation();
    void rebuildChaters();
    void setPrompt() const;
    void setNotice() const;

    pf::Widget& _root;
    bool _shown = false;
    int _curFriendIndex = 0;
    std::shared_ptr<Common::RowList<ChatItem>> _conversation;
    std::shared_ptr<Common::RowList<ChaterItem>> _chaters;
    std::shared_ptr<BaseScrollBar> _scrollBar;
};

/// Moves a list so that the row after its first shown one comes first, within its last full page.
void stepOneRow(Common::CircleListView& list);

}  // namespace gm::Chitchat
