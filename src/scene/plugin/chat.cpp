#include "scene/plugin/chat.h"

#include <algorithm>
#include <utility>

#include "platform/actions/actions.h"
#include "platform/widgets/image.h"
#include "ui/text/rich_phrase_lines.h"
#include "ui/text/rich_text_field.h"

namespace gm::Plugin {

namespace {

constexpr double FONT_SIZE = 18;
constexpr double MIN_TEXT_WIDTH = 53;
constexpr double MAX_TEXT_WIDTH = 280;
constexpr int BUBBLE_DEPTH = 101;
/// Leaves a stretch of 15 x 7 in the 73 x 64 picture, above and beside its tail.
constexpr pf::Insets BUBBLE_BORDERS{.left = 18, .top = 19, .right = 40, .bottom = 38};

}  // namespace

Chat::Chat(const pf::NodePtr& layer) : _layer(layer) {}

void Chat::setMsg(const std::string& message) {
    const auto layer = _layer.lock();
    if (!layer || hasEnded() || _msg == message) return;
    _msg = message;
    if (!_bubble) popBubble(*layer);

    // Where the width would cut a word, a line ends after its phrase mark ("…终于开出好东西 / 了。" read as a fault),
    // and the bubble is as wide as the longest line of that.
    const std::string lines = breakRichTextBetweenPhrases(message, MAX_TEXT_WIDTH, FONT_SIZE);
    _text->setText(lines, MAX_TEXT_WIDTH, FONT_SIZE, textColor);
    _text->setRichTextTouchEnable(false);
    const double height = _text->getSize().height;
    const double width = RichTextField::getWordSize(lines, FONT_SIZE).width;
    _text->setPosition(8, 28 + height);
    _bubble->setSize({std::clamp(width, MIN_TEXT_WIDTH, MAX_TEXT_WIDTH) + 15, height + 30});
    _hideTimer = after(interval, &Chat::clear);
}

void Chat::popBubble(pf::Node& layer) {
    _bubble = pf::make<pf::Image>("73_64_shuohua.png");
    _bubble->setName("bubble");
    _bubble->setAnchor(pf::anchor::Bottom);
    _bubble->setNineSlice(BUBBLE_BORDERS);
    _bubble->setPosition(0, 135);
    _bubble->setScale(0.1);
    _bubble->runAction(pf::scaleTo(0.1, 1));
    layer.addChild(_bubble, BUBBLE_DEPTH);
    _text = _bubble->add<RichTextField>();
}

void Chat::setPosition(pf::Vec2 position) {
    if (_bubble) _bubble->setPosition(position);
}

void Chat::clear() {
    _hideTimer.remove();
    _msg.reset();
    _text = nullptr;
    if (const auto bubble = std::exchange(_bubble, nullptr)) bubble->removeFromParent();
}

void Chat::finalize() {
    clear();
    endScope();
}

}  // namespace gm::Plugin
