// Plays the player's hand: real touches, drags and typing, sent to the current engine as a window would send them.
#pragma once

#include <functional>
#include <string_view>

#include "platform/nodes/node.h"
#include "platform/window/input_event.h"

namespace pilot {

/// Taps the middle of what `findOnScreen` finds; whatever lies on top there gets the touch. Throws when it finds
/// nothing. No time passes in a tap.
void tap(std::string_view what);
void tap(const pf::Node& node);
void tapAt(pf::Vec2 point);

/// The parts of a touch, for holding and for drags with stops on the way.
void pressAt(pf::Vec2 point);
void moveTo(pf::Vec2 point);
void releaseAt(pf::Vec2 point);

/// Runs one frame of the game; empty stands for `Engine::step`.
using Step = std::function<void()>;
/// Takes half a second, and ends with the finger at rest, so that nothing coasts.
void drag(pf::Vec2 from, pf::Vec2 to, const Step& step = {});
/// Lets go while the finger still moves.
void fling(pf::Vec2 from, pf::Vec2 to, const Step& step = {});
/// Positive notches scroll towards the top.
void turnWheel(pf::Vec2 point, double notches);

/// Types into the edit box that has the focus, "\n" being the Enter key. Throws when none has it.
void type(std::string_view text);
void pressKey(pf::KeyEvent::Key key);

}  // namespace pilot
