/*
 * Fills the chat window's tabs: ChannelChat lists the lines of one channel, PrivateChat the lines
 * with one partner next to the list of partners. The data stays in the chat proxy; the row lists
 * ask for counts and lines through callbacks, and bindings on the proxy's lists make them rebuild.
 * The chosen partner is held in the proxy as curChaterInfo, and _curFriendIndex is its 1-based
 * place in the partner list, derived again whenever the conversation is rebuilt. Both panels write
 * to the same notice widget, so only a shown panel may touch it.
 */
#include "screens/chitchat/chat_panels.h"

#include "model/chitchat/chitchat_data_proxy.h"
#include "model/core/prompts.h"
#include "model/core/unlocks.h"
#include "model/friend/friend_routes.h"
#include "ui/lists/scroll_bar.h"

namespace gm::Chitchat {
namespace {

constexpr int FRIENDS_SYSTEM = 500;
constexpr pf::Vec2 HIDDEN_PLACE{-9999, -9999};

ChitchatDataProxy& proxy() {
    return fw::getDataProxy<ChitchatDataProxy>();
}

std::shared_ptr<BaseScrollBar> scrollBarOf(Common::CircleListView& list) {
    auto bar = pf::make<BaseScrollBar>(pf::Vec2{2, 0}, pf::ScrollDirection::Horizontal, true);
    bar->setTarget(std::static_pointer_cast<pf::ScrollView>(list.shared()));
    bar->updateScrollBar();
    return bar;
}

/// The notice keeps the place the layout gives it, centred over the list for every tab; a fixed x set here would
/// move it off the centre of this window's list.
void showNotice(pf::Widget& root, bool shown) {
    root.child("fg/container/nomessage")->setVisible(shown);
}

/// The list's place inside its holder, which `cover` gave it; hidden, it goes off the screen, out of reach of touches.
void putBack(Common::CircleListView& list, bool shown) {
    list.setPosition(shown ? pf::Vec2(0, list.parent()->height()) : HIDDEN_PLACE);
}

}  // namespace

void stepOneRow(Common::CircleListView& list) {
    list.jumpToItemByIndex(list.getCurShowIndex() + 1);
}

ChannelChat::ChannelChat(pf::Widget& root, int wireChannel) : _root(root), _channel(wireChannel) {
    _list =
        Common::RowList<ChatItem>::addTo(*root.child("fg/container/list_area"),
                                         {
                                             .layout = "ui/new_chatitem.json",
                                             .count = [this] { return static_cast<int>(lines().size()); },
                                             .fill =
                                                 [this](ChatItem& row, int index) {
                                                     // Row indexes start at 1, the lines at 0.
                                                     const ChatLinePtr& line = lines().at(index - 1);
                                                     // Drawing a world line counts as reading it; the
                                                     // other channels are not marked here.
                                                     if (_channel == WIRE_CHANNEL::WORLD) proxy().setRead(*line, true);
                                                     row.show(*line, {.showsTime = _channel != WIRE_CHANNEL::WORLD});
                                                 },
                                             .gap = 0,
                                         });
    _scrollBar = scrollBarOf(*_list);
    const auto& model = proxy();
    // Has to pick the same list as lines(), or the panel would redraw on the changes of a channel
    // it does not show. An unlisted channel value means world in both.
    const auto& source = _channel == WIRE_CHANNEL::UNION   ? model.unionMessageList
                         : _channel == WIRE_CHANNEL::TEAM  ? model.teamMessageList
                         : _channel == WIRE_CHANNEL::APPLE ? model.appleMessageList
                                                           : model.worldMessageList;
    bind(
        source, [this] { update(); }, fw::CallNow::No);
}

// The lists may outlive their panel by a frame; `finalize` stops their row making, which reads the panel.
ChannelChat::~ChannelChat() {
    _scrollBar->finalize();
    _list->finalize();
}

const ChatLines& ChannelChat::lines() const {
    const auto& model = proxy();
    switch (_channel) {
        case WIRE_CHANNEL::UNION: return model.unionMessageList();
        case WIRE_CHANNEL::TEAM: return model.teamMessageList();
        case WIRE_CHANNEL::APPLE: return model.appleMessageList();
        default: return model.worldMessageList();
    }
}

// Runs for a hidden panel too, so its rows are current when it is shown; only the notice is left
// alone then. The scroll bar comes last, as it follows the rebuilt content.
void ChannelChat::update() {
    if (_shown) setNotice();
    _list->rebuild();
    _list->refresh();
    _scrollBar->updateScrollBar();
}

void ChannelChat::setNotice() const {
    showNotice(_root, lines().empty());
}

// Hiding leaves the notice as it is, for the next shown panel to set.
void ChannelChat::setVisible(bool visible) {
    _shown = visible;
    _list->setVisible(visible);
    _scrollBar->setVisible(visible);
    putBack(*_list, visible);
    if (visible) setNotice();
}

void ChannelChat::refresh() {
    stepOneRow(*_list);
}

PrivateChat::PrivateChat(pf::Widget& root, const std::optional<ChaterInfo>& chaterInfo) : _root(root) {
    auto& model = proxy();
    if (chaterInfo) {
        // Done before the index is looked up and the bindings are made: the partner must be in the
        // list to have an index, and this panel need not react to its own set-up.
        model.curChaterInfo = chaterInfo;
        model.addToFriendList(chaterInfo->roleId, chaterInfo->nickName, 0);
    }
    const auto panel = root.child("fg/container/chatpanel");
    panel->child("selectfriendbtn")->setZOrder(2);
    // Needed before the lists are made, as their row callbacks read it.
    _curFriendIndex = model.getChaterIndex(model.curChaterInfo());
    makeConversation(*panel->child("private_list"));
    makeChaterList(*panel->child("friend_list"));
    _scrollBar = scrollBarOf(*_conversation);
    for (const char* button : {"btn_openfriend", "selectfriendbtn"}) {
        panel->child<pf::Widget>(button)->setOnTap(makeHandle([this] { onButtonChoose(); }));
    }
    bind(
        model.curChaterInfo, [this] { onChaterChanged(); }, fw::CallNow::No);
    bind(
        model.rebuildChaterList, [this] { rebuildChaters(); }, fw::CallNow::No);
    bind(
        model.privateMessageList,
        [this] {
            // The conversation goes first, because it derives _curFriendIndex, which the partner
            // rows compare with to mark the chosen one.
            rebuildConversation();
            rebuildChaters();
        },
        fw::CallNow::No);
    setPrompt();
}

/// The lines with the chosen partner, marked read as they are drawn.
void PrivateChat::makeConversation(pf::Node& conversationHolder) {
    const double rowWidth = conversationHolder.size().width;  // rows are set up before the list is returned
    _conversation = Common::RowList<ChatItem>::addTo(
        conversationHolder, {
                                .layout = "ui/new_chatitem.json",
                                .count = [this] { return static_cast<int>(conversation().size()); },
                                .fill =
                                    [this](ChatItem& row, int index) {
                                        const ChatLines lines = conversation();
                                        // A row past the end, as when the conversation has become
                                        // shorter, is left as it was and marks nothing read.
                                        if (index > std::ssize(lines)) return;
                                        proxy().setRead(*lines[index - 1], true);
                                        row.show(*lines[index - 1], {.showsHead = false});
                                    },
                                .setUp = [rowWidth](ChatItem& row) { row.setWidth(rowWidth); },
                                .gap = 0,
                            });
}

/// The partners with unread lines; a tap chooses one.
void PrivateChat::makeChaterList(pf::Node& holder) {
    _chaters = Common::RowList<ChaterItem>::addTo(
        holder, {
                    .layout = "ui/new_chatfrienditem.json",
                    .count = [] { return static_cast<int>(proxy().privateUnreadMsgCount().size()); },
                    .fill =
                        [this](ChaterItem& row, int index) {
                            const auto& partners = proxy().privateUnreadMsgCount();
                            if (index > std::ssize(partners)) return;
                            // A copy, since the tap handler keeps it after the proxy's list may
                            // have changed.
                            const PrivatePartner partner = partners[index - 1];
                            row.show(partner, index, _curFriendIndex, [this, index, partner] {
                                _curFriendIndex = index;
                                // Assigning it sets off onChaterChanged, which redraws the
                                // conversation and the selection mark.
                                proxy().curChaterInfo = ChaterInfo{partner.roleid, partner.name};
                            });
                        },
                    .gap = 4,
                });
}

PrivateChat::~PrivateChat() {
    // The row callbacks of both lists read this panel, so both lists are stopped here.
    _scrollBar->finalize();
    _conversation->finalize();
    _chaters->finalize();
}

ChatLines PrivateChat::conversation() const {
    const auto& partners = proxy().privateUnreadMsgCount();
    // Index 2 reads partners[1]. Index 0 or one past the end gives an empty conversation, which
    // also brings up the notice in a shown panel.
    if (_curFriendIndex < 1 || _curFriendIndex > std::ssize(partners)) return {};
    return proxy().getChatMessage(partners[_curFriendIndex - 1].roleid);
}

void PrivateChat::onChaterChanged() {
    // Order matters: rebuildConversation finds the new index, and the refresh of the partner rows
    // then moves the selection mark to it.
    rebuildConversation();
    setPrompt();
    _chaters->refresh();
}

void PrivateChat::rebuildConversation() {
    _curFriendIndex = proxy().getChaterIndex(proxy().curChaterInfo());
    if (_shown) setNotice();
    _conversation->rebuild();
    _conversation->refresh();
    _scrollBar->updateScrollBar();
}

void PrivateChat::rebuildChaters() {
    setPrompt();
    _chaters->reload();
}

void PrivateChat::setPrompt() const {
    const auto prompt = _root.child<pf::Widget>("fg/container/chatpanel/selectfriendbtn");
    // Offered only while the panel is shown and there is no partner to choose. Visibility follows
    // the enabled state, so a hidden prompt is disabled as well.
    prompt->setEnabled(_shown && proxy().privateUnreadMsgCount().empty());
    prompt->setVisible(prompt->isEnabled());
}

void PrivateChat::setNotice() const {
    showNotice(_root, conversation().empty());
}

void PrivateChat::onButtonChoose() {
    if (!Util::isSystemOpened(FRIENDS_SYSTEM)) {
        // The tip is optional: for a closed system without one, the tap does nothing.
        if (const auto tip = Util::getSystemOpenTip(FRIENDS_SYSTEM)) prompts().toast(*tip);
        return;
    }
    FRIEND_VIEW.open({.tab = Friend::ALL_FRIEND});
}

void PrivateChat::setVisible(bool visible) {
    _shown = visible;
    const auto panel = _root.child("fg/container/chatpanel");
    panel->setVisible(visible);
    _scrollBar->setVisible(visible);
    if (visible) setNotice();
    // Comes after _shown is set, since setPrompt reads it; called on hiding as well, so that the
    // prompt is switched off.
    setPrompt();
}

void PrivateChat::refresh() {
    stepOneRow(*_conversation);
    stepOneRow(*_chaters);
}

}  // namespace gm::Chitchat
