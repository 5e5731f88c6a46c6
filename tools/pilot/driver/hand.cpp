/*
 * Turns gestures and typing into input events and dispatches them to the current engine. Touches
 * are built from a press, moves and a release; drags and flings share `stroke` and differ only in
 * how long the finger rests. Only `stroke` runs frames, so the other calls send their events and
 * return without letting game time pass.
 */
#include "pilot/driver/hand.h"

#include <fmt/format.h>

#include "pilot/driver/screen.h"
#include "platform/base/error.h"
#include "platform/input/input.h"

namespace pilot {
namespace {

using namespace pf;

constexpr int MOVING_FRAMES = 8;
constexpr int RESTING_FRAMES = 7;

void send(const InputEvent& event) {
    Engine::current().dispatch(event);
}

void stroke(Vec2 from, Vec2 to, int restingFrames, const Step& step) {
    pressAt(from);
    // The finger moves an eighth of the way before each of the first 8 frames: from 0 to 80 it
    // goes to 10, 20 and so on. Resting frames run without a move, so the speed can die down
    // before the release.
    for (int frame = 1; frame <= MOVING_FRAMES + restingFrames; ++frame) {
        if (frame <= MOVING_FRAMES) moveTo(mix(from, to, static_cast<double>(frame) / MOVING_FRAMES));
        step ? step() : Engine::current().step();
    }
    releaseAt(to);
}

}  // namespace

void tap(std::string_view what) {
    const NodePtr node = findOnScreen(what);
    if (!node) {
        throw Error(
            fmt::format("nothing on the screen is \"{}\"; it shows: {}", what, fmt::join(visibleTexts(), " | ")));
    }
    tap(*node);
}

void tap(const Node& node) {
    const Rect box = visibleBox(node);
    // A node with no visible area is still touched, at the middle of its full box.
    tapAt(box.isEmpty() ? node.worldBox().center() : box.center());
}

void tapAt(Vec2 point) {
    pressAt(point);
    releaseAt(point);
}

void pressAt(Vec2 point) {
    send(PointerEvent{PointerEvent::Phase::Down, point});
}

void moveTo(Vec2 point) {
    send(PointerEvent{PointerEvent::Phase::Move, point});
}

void releaseAt(Vec2 point) {
    send(PointerEvent{PointerEvent::Phase::Up, point});
}

void drag(Vec2 from, Vec2 to, const Step& step) {
    stroke(from, to, RESTING_FRAMES, step);
}

void fling(Vec2 from, Vec2 to, const Step& step) {
    stroke(from, to, 0, step);
}

void turnWheel(Vec2 point, double notches) {
    send(WheelEvent{point, {0, notches}});
}

void type(std::string_view text) {
    if (!Engine::current().service<Input>().focus()) throw Error("no edit box is being edited");
    const size_t enter = text.find('\n');
    // Without a newline `enter` is npos, so the whole text is sent and no Enter follows.
    send(TextEvent{std::string(text.substr(0, enter))});
    if (enter != text.npos) pressKey(KeyEvent::Key::Enter);
}

void pressKey(KeyEvent::Key key) {
    send(KeyEvent{key});
}

}  // namespace pilot
