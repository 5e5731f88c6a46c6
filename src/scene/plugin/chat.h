// The speech bubble over a figure: one rich-text message for a few seconds.
#pragma once

#include <optional>
#include <string>

#include "framework/scope.h"
#include "platform/nodes/node.h"
#include "ui/ui_style.h"

namespace pf {
class Image;
}

namespace gm {
class RichTextField;
}

namespace gm::Plugin {

class Chat : public fw::Scope {
public:
    /// Draws on `layer`, which it does not keep alive.
    explicit Chat(const pf::NodePtr& layer);

    /// The message that shows.
    const std::optional<std::string>& msg() const { return _msg; }
    /// The bubble that shows it; null while none does.
    const std::shared_ptr<pf::Image>& bubble() const { return _bubble; }
    /// Takes markup. The message that already shows is not shown for longer.
    void setMsg(const std::string& message);
    /// Moves the bubble that shows; the next one starts above the head again.
    void setPosition(pf::Vec2 position);
    void clear();
    void finalize();

    // Both hold from the next message on.
    double interval = 4;
    int textColor = LCColor::BLACK;

private:
    void popBubble(pf::Node& layer);

    std::weak_ptr<pf::Node> _layer;
    std::shared_ptr<pf::Image> _bubble;
    std::shared_ptr<RichTextField> _text;
    std::optional<std::string> _msg;
    fw::Timer _hideTimer;
};

}  // namespace gm::Plugin
