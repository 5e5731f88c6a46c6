// The base of the main view's parts: each dresses one piece of the view's layout and hears the state's events.
#pragma once

#include "framework/events/event_listener.h"
#include "framework/game/state.h"
#include "platform/widgets/label.h"

namespace gm::Main {

class HudPart : public fw::EventListener {
public:
    explicit HudPart(pf::WidgetPtr root) : _root(std::move(root)) { setEventDispatcher(&fw::currentState()); }

    virtual void initialize() = 0;

protected:
    template <class T = pf::Widget>
    std::shared_ptr<T> child(std::string_view path) const {
        return _root->child<T>(path);
    }

    void setText(std::string_view path, std::string text) const { child<pf::Label>(path)->setText(std::move(text)); }

    template <class Handler>
    void onTap(std::string_view path, Handler handler) {
        child(path)->setOnTap(makeHandle(std::move(handler)));
    }

    pf::WidgetPtr _root;
};

}  // namespace gm::Main
