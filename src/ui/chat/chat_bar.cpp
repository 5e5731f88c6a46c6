#include "ui/chat/chat_bar.h"

#include <ranges>

#include "framework/game/state.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/texts.h"
#include "platform/layout/layout.h"
#include "ui/text/rich_text_field.h"

namespace gm {
namespace {

using Chitchat::ChatLine;
namespace WIRE = Chitchat::WIRE_CHANNEL;

// The compact box is lower than the full one by as much as the text starts lower, and holds three of its lines.
constexpr double COMPACT_WIDE = 0.85;
constexpr double COMPACT_HIGH = 0.75;
constexpr double COMPACT_Y_OFFSET = 1 - COMPACT_HIGH;
constexpr pf::Vec2 COMPACT_CORNER{0.82, 0.67};
constexpr pf::Vec2 TEXT_INSET{6, 3};
constexpr char NOVICE_GUIDE_MARK[] = "#28";
constexpr char VOICE_MARK[] = "#29";

struct Tag {
    std::string_view textId;
    std::string_view color;
};

Tag tagOf(const ChatLine& line) {
    if (line.isSystem()) {
        return line.type == WIRE::APPLE ? Tag{"TEXT_CHITCHAT_CHANNEL_APPLE", "#O"}
                                        : Tag{"TEXT_CHITCHAT_CHANNEL_SYSTEM", "#R"};
    }
    switch (line.type) {
        case WIRE::UNION: return {"TEXT_CHITCHAT_CHANNEL_UNION", "#G"};
        case WIRE::PRIVATE: return {"TEXT_CHITCHAT_CHANNEL_PRIVATE", "#P"};
        case WIRE::TEAM: return {"TEXT_CHITCHAT_CHANNEL_TEAM", "#B"};
        case WIRE::APPLE: return {"TEXT_CHITCHAT_CHANNEL_APPLE", "#O"};
        default: return {"TEXT_CHITCHAT_CHANNEL_WORLD", "#W"};
    }
}

std::string entryOf(const ChatLine& line) {
    const Tag tag = tagOf(line);
    std::string entry = std::string(tag.color) + Util::textWithStringID(tag.textId) + "#n";
    if (line.isSystem()) {
        entry += "#R#n";
    } else {
        entry += "#B" + Chitchat::nameMarkup(line.nickName) + "#n" + (line.gmLv == 1 ? NOVICE_GUIDE_MARK : "") + ": ";
    }
    if (line.isVoice()) entry += VOICE_MARK;
    return entry + line.content + "<br>";
}

}  // namespace

void ChatPlugin::initialize() {
    const pf::WidgetPtr layer = pf::loadLayout("ui/new_chatplugin.json");
    addChild(layer);
    setSize(layer->size());
    _chatPanel = layer->child("panel/chatpanel");
    const auto background = _chatPanel->child("chat_bg");
    const pf::Size laidOut = background->size();
    double yOffset = 0;
    if (!_options.isMainView) {
        background->setScale(COMPACT_WIDE, COMPACT_HIGH);
        yOffset = COMPACT_Y_OFFSET * laidOut.height;
        _chatPanel->child("chat_jiao")
            ->setPosition(COMPACT_CORNER.x * laidOut.width, COMPACT_CORNER.y * laidOut.height);
    }
    _textOrigin = {background->x() + TEXT_INSET.x, background->y() + laidOut.height - yOffset - TEXT_INSET.y};
    _scope.bind(fw::getDataProxy<Chitchat::ChitchatDataProxy>().recentReceiveMsgList, [this] { updateChatView(); });
    _chatPanel->child<pf::Widget>("chat_bg")->setOnTap([this] { openChatWindow(); });
}

void ChatPlugin::openChatWindow() const {
    if (CHITCHAT_VIEW.isOpen()) return;
    CHITCHAT_VIEW.open({.tabIndex = _options.tabIndex, .chaterInfo = _options.chaterInfo});
}

std::string ChatPlugin::composeLines(const Chitchat::ChatLines& oldestFirst) {
    std::string entries;
    for (const auto& line : oldestFirst | std::views::reverse) entries += entryOf(*line);
    return entries;
}

void ChatPlugin::updateChatView() {
    const auto& recent = fw::getDataProxy<Chitchat::ChitchatDataProxy>().getRecentReceiveMsgList();
    if (recent.empty()) return;
    if (_label) _label->removeFromParent();
    _label = _chatPanel->add<RichTextField>();
    _label->setPosition(_textOrigin);
    _label->setText(composeLines(recent), _options.isMainView ? MAIN_WIDTH : COMPACT_WIDTH, FONT_SIZE, LCColor::WHITE,
                    _options.isMainView ? MAIN_LINES : COMPACT_LINES, LEADING);
}

}  // namespace gm
