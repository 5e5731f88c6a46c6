// The small chat box that other screens embed: the newest lines of all channels, and a tap opens the chat window.
//
//     layer.add<ChatPlugin>(ChatPlugin::Options{.isMainView = true});  // ends with `layer`
#pragma once

#include "framework/scope.h"
#include "model/chitchat/chat_line.h"
#include "platform/nodes/node.h"

namespace gm {

class RichTextField;

/// A full-screen node without touches of its own: its box sits in the bottom left corner, within 400 x 110.
class ChatPlugin : public pf::Node {
public:
    struct Options {
        bool isMainView = false;      ///< the full size, else the compact one
        std::optional<int> tabIndex;  ///< the window's tab to open, a `ChitchatConst::CHANNEL_*`; else world
        std::optional<Chitchat::ChaterInfo> chaterInfo;
    };

    static constexpr int MAIN_LINES = 4;
    static constexpr int COMPACT_LINES = 3;
    static constexpr double MAIN_WIDTH = 330;
    static constexpr double COMPACT_WIDTH = 270;
    static constexpr double FONT_SIZE = 18;
    static constexpr double LEADING = 2;

    explicit ChatPlugin(Options options) : _options(std::move(options)) {}

    /// Rebuilds the text from the chat's recent lines; the chat proxy calls it at most twice a second.
    void updateChatView();
    /// The markup of the lines, newest first, for a bar of that width.
    static std::string composeLines(const Chitchat::ChatLines& oldestFirst, double width = MAIN_WIDTH);

    RichTextField* messageLabel() const { return _label.get(); }

protected:
    void initialize() override;

private:
    void openChatWindow() const;

    Options _options;
    pf::NodePtr _chatPanel;
    pf::Vec2 _textOrigin;  ///< the top left corner of the text
    std::shared_ptr<RichTextField> _label;
    fw::Scope _scope;
};

}  // namespace gm
