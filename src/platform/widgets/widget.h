// The base of all widgets: a node that can be touched, tapped and switched off.
#pragma once

#include "platform/input/touch_target.h"

namespace pf {

/// Holds a callback that copies of its widget do not get, and that may replace itself while it runs.
template <class Signature>
class Handler {
public:
    Handler() = default;
    Handler(const Handler& /*other*/) {}
    Handler& operator=(const Handler&) = delete;

    void set(std::function<Signature> function) { _function = std::move(function); }
    explicit operator bool() const { return static_cast<bool>(_function); }

    /// Does nothing while it is empty.
    template <class... Args>
    auto operator()(Args&&... args) const {
        const auto function = _function;
        return function ? function(std::forward<Args>(args)...) : typename std::function<Signature>::result_type();
    }

private:
    std::function<Signature> _function;
};

/// Anchored at its centre. Each `setOn...` replaces the handler set before; a clone has no handlers.
class Widget : public TouchTarget {
public:
    Widget();

    /// Runs when a touch that began on the widget ends on it.
    void setOnTap(std::function<void()> handler) { _onTap.set(std::move(handler)); }
    /// Hears all four phases; at `Ended` it runs before the tap handler.
    void setOnTouch(std::function<void(const Touch&)> handler) { _onTouch.set(std::move(handler)); }
    /// Asked when a touch begins on the widget: true claims the touch, false passes it on to what lies under.
    void setTouchFilter(std::function<bool(const Touch&)> filter) { _filter.set(std::move(filter)); }
    bool hasTapHandler() const { return _onTap || _onTouch; }

    /// Does what the end of a tap does, whether or not the widget could be touched now.
    void activate();

    /// Until this is set, controls and any widget with a handler take touches, and others do not.
    bool isTouchEnabled() const;
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    /// A hidden widget takes no touches unless this is on. Nothing inside a hidden node takes any.
    void setTouchableWhenHidden(bool touchable) { _touchableWhenHidden = touchable; }
    bool takesTouches() const override;

    /// Only the look: a widget that is not bright is grey, or shows its picture for that.
    bool isBright() const { return _bright; }
    void setBright(bool bright);
    /// Bright and touchable, or neither. It stays visible.
    bool isEnabled() const { return _bright && isTouchEnabled(); }
    void setEnabled(bool enabled);

    /// While a touch that it owns is on it.
    bool isPressed() const { return _pressed; }

    /// The words that the widget itself shows, without markup, for tests and the pilot.
    virtual std::string shownText() const { return {}; }
    /// True when `shownText` includes what the children show, as for a rich text made of many labels.
    virtual bool speaksForChildren() const { return false; }

protected:
    NodePtr cloneSelf() const override { return std::make_shared<Widget>(*this); }
    void onCloned(const Node& original) override;
    bool claims(const Touch& touch) override { return !_filter || _filter(touch); }
    void handleTouch(const Touch& touch) override;

    /// Whether it takes touches even without a handler.
    virtual bool isControl() const { return false; }
    /// Runs after the handlers of a tap.
    virtual void onTapped() {}
    /// Runs when the widget is pressed or let go, or its brightness is set.
    virtual void onStateChanged() {}
    virtual void onBrightChanged() { setGrey(!_bright); }

    template <class T, class... Args>
    std::shared_ptr<T> makePart(int zOrder, Args&&... args) {
        auto part = make<T>(std::forward<Args>(args)...);
        addPart(part, zOrder);
        return part;
    }
    /// For `onCloned`: swaps the pointer copied from the original for a part of the clone's own.
    template <class T>
    void clonePart(std::shared_ptr<T>& part) {
        if (!part) return;
        part = part->template cloneAs<T>();
        addPart(part, part->zOrder());
    }

private:
    void setPressed(bool pressed);

    Handler<void()> _onTap;
    Handler<void(const Touch&)> _onTouch;
    Handler<bool(const Touch&)> _filter;
    std::optional<bool> _touchEnabled;
    bool _touchableWhenHidden = false;
    bool _bright = true;
    bool _pressed = false;
};

using WidgetPtr = std::shared_ptr<Widget>;

/// A screen-sized layer that takes every touch that nothing above it took, wherever it falls: what makes a view modal.
class TouchLayer : public Widget {
public:
    TouchLayer();

    bool hitTest(Vec2 /*world*/) const override { return true; }

protected:
    NodePtr cloneSelf() const override { return std::make_shared<TouchLayer>(*this); }
    bool isControl() const override { return true; }
};

}  // namespace pf
