// Routes raw input to nodes: touches and the wheel to the topmost taker, text and keys to the one with the focus.
#pragma once

#include "platform/engine.h"
#include "platform/input/touch_target.h"

namespace pf {

/// What a node adds to itself to be typed into.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    virtual void onText(const std::string& text) = 0;
    virtual void onComposition(const std::string& text) = 0;
    virtual void onKey(KeyEvent::Key key) = 0;
    virtual void onFocusLost() = 0;
};

/// Reached by `Engine::service<Input>()`.
class Input : public Service {
public:
    using TargetPtr = std::shared_ptr<TouchTarget>;

    explicit Input(Engine& engine) : _engine(engine) {}

    /// The nodes that a touch at that screen point would be offered to, topmost first.
    std::vector<TargetPtr> targetsAt(Vec2 point) const;
    /// Ends the touch in progress, if any, as cancelled.
    void cancelTouch();

    /// `receiver` must live as long as `node`. The focus is lost by a touch elsewhere, or when the node is not shown.
    void setFocus(Node& node, TextReceiver& receiver);
    void clearFocus();
    NodePtr focus() const { return _focus.lock(); }

    void update(double dt) override;
    void onInput(const InputEvent& event) override;
    void onBackground() override { cancelTouch(); }

private:
    void handle(const PointerEvent& event);
    void handle(const WheelEvent& event);
    void handle(const TextEvent& event);
    void handle(const CompositionEvent& event);
    void handle(const KeyEvent& event);

    void begin(Vec2 point);
    void move();
    void release();
    TargetPtr dragTaker(const TouchTarget& owner) const;
    void deliver(TouchTarget& target, TouchPhase phase) const;

    Engine& _engine;
    Touch _touch;
    std::vector<std::weak_ptr<TouchTarget>> _owners;
    std::weak_ptr<Node> _focus;
    TextReceiver* _receiver = nullptr;
};

}  // namespace pf
