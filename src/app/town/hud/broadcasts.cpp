/*
 * Shows the announcements that wait in the chat proxy's two queues, and floats a third kind at
 * once as toasts. Each queue has its own loop: the front is drawn while it stays in the queue,
 * then a timer drops it and calls the same show method again. An empty queue hides the strip and
 * ends the loop until the next event.
 */
#include "app/town/hud/broadcasts.h"

#include "model/chitchat/chitchat_data_proxy.h"
#include "model/core/markup.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "platform/actions/actions.h"
#include "ui/text/rich_text_field.h"

namespace gm::Main {
namespace {

constexpr double FONT_SIZE = 20;
constexpr double UNBROKEN_WIDTH = 10000;
constexpr double SCROLL_SPEED = 110;
constexpr double TIP_SECONDS = 3;

Chitchat::ChitchatDataProxy& chat() {
    return fw::getDataProxy<Chitchat::ChitchatDataProxy>();
}

/// The parameters may be players' names.
std::string markupOf(const SystemBroadcast& broadcast) {
    TextArgs parameters;
    // Without the escape, markup typed into a name would style or break the whole line.
    for (const std::string& parameter : broadcast.params) parameters.emplace_back(escapeMarkup(parameter));
    return Util::textWithUniqueID(broadcast.msgid, parameters);
}

}  // namespace

void Broadcasts::initialize() {
    addEventHandler(MAIN_STATE_EVENT.SCROLL_BROADCAST_MESSAGE, &Broadcasts::scrollNext);
    addEventHandler(MAIN_STATE_EVENT.TIP_BROADCAST_MESSAGE, &Broadcasts::showNextTip);
    addEventHandler(MAIN_STATE_EVENT.FLOATING_TEXT_MESSAGE,
                    [](const SystemBroadcast& broadcast) { prompts().toastWithColor(markupOf(broadcast)); });
    // Some may have come during the log-in.
    scrollNext();
    showNextTip();
}

void Broadcasts::scrollNext() {
    const auto line = showFront(chat().scrollBroadCastQueue, *child("scroll"));
    if (!line) return;
    const double room = line->parent()->width();
    // The line travels the strip's width plus its own, from just outside the right edge to just
    // outside the left: with 550 of room and a line of 220 it takes 770 / 110 = 7 seconds.
    const double seconds = (room + line->width()) / SCROLL_SPEED;
    line->setX(room);
    line->runAction(pf::moveTo(seconds, {-line->width(), line->y()}));
    _scrollTimer = advanceAfter(seconds, chat().scrollBroadCastQueue, &Broadcasts::scrollNext);
}

void Broadcasts::showNextTip() {
    const auto line = showFront(chat().tipBroadCastQueue, *child("tip"));
    if (!line) return;
    const pf::Size room = line->parent()->size();
    line->setAnchor(pf::anchor::Center);
    line->setPosition(room.width / 2, room.height / 2);
    // Only shrinks: 600 of text in 400 of room is drawn at two thirds, while a shorter one keeps
    // its size.
    if (line->width() > room.width) line->setScale(room.width / line->width());
    _tipTimer = advanceAfter(TIP_SECONDS, chat().tipBroadCastQueue, &Broadcasts::showNextTip);
}

pf::NodePtr Broadcasts::showFront(const Queue& queue, pf::Widget& strip) const {
    const auto window = strip.child("window");
    window->removeAllChildren();
    strip.setVisible(!queue.empty());
    if (queue.empty()) return nullptr;

    const auto line = window->add();
    const auto text = line->add<RichTextField>();
    text->setText(markupOf(queue.front()), UNBROKEN_WIDTH, FONT_SIZE, LCColor::WHITE, 1, 0);
    text->setY((window->height() + RichTextField::DEF_LINE_HEIGHT) / 2);
    line->setSize({text->usedWidth(), window->height()});
    return line;
}

fw::Timer Broadcasts::advanceAfter(double seconds, Queue& queue, void (Broadcasts::*showNext)()) {
    return after(seconds, [this, &queue, showNext] {
        // The queue may have been emptied elsewhere while the timer ran, and pop_front on an empty
        // deque is undefined.
        if (!queue.empty()) queue.pop_front();
        (this->*showNext)();
    });
}

}  // namespace gm::Main
