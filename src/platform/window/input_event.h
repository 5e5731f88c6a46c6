// Raw input as the window hands it to the engine. Positions are design points from the bottom left.
#pragma once

#include <string>
#include <variant>

#include "platform/geometry/geometry.h"

namespace pf {

/// The one finger, or the mouse while its left button is down.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    Vec2 position;
};

struct WheelEvent {
    Vec2 position;
    Vec2 notches;  ///< Positive away from the user and to the right.
};

/// Text that was typed, chosen in an input method or pasted.
struct TextEvent {
    std::string text;
};

/// What the input method is composing now; empty when it has finished.
struct CompositionEvent {
    std::string text;
};

struct KeyEvent {
    enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Tab };

    Key key = Key::Enter;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, TextEvent, CompositionEvent, KeyEvent>;

}  // namespace pf
