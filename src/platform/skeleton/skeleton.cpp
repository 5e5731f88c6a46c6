/*
 * Turns elapsed time into a fractional frame number, from which drawing and the boxes work out the
 * bones' poses afresh. Each start, jump or stop raises `_run`. `onFrame` stores the new position
 * before it calls any handler, then compares that count, so that a handler which plays something
 * else has the last word.
 */
#include "platform/skeleton/skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/base/error.h"
#include "platform/render/renderer.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeletons.h"

namespace pf {
namespace {

/// Steps of a thirtieth of a second do not add up exactly.
constexpr double FRAME_TOLERANCE = 1e-6;
// Keeps an infinite factor out of `onFrame`, where `fmod` of infinity would make the frame NaN.
constexpr double HIGHEST_SPEED = 1000;

}  // namespace

Skeleton::Skeleton(std::string_view file) : Skeleton(Engine::current().service<Skeletons>().load(file)) {}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

void Skeleton::initialize() {
    setFrameCalls(true);
    if (!_data) return;
    setSize(_data->size);
    // Until it is played it shows the first frame, not the rest pose, in which an effect's parts all lie open.
    if (!_data->movements.empty()) _movement = &_data->movements.front();
}

// The copy shares the data, so its `_movement` still points into something it owns.
NodePtr Skeleton::cloneSelf() const {
    auto copy = std::make_shared<Skeleton>(*this);
    copy->_onMovement = nullptr;
    copy->_onFrameEvent = nullptr;
    return copy;
}

void Skeleton::onCloned(const Node& /*original*/) {
    setFrameCalls(true);
}

std::string Skeleton::file() const {
    return _data ? _data->file : std::string();
}

std::string Skeleton::skeletonName() const {
    return _data ? _data->name : std::string();
}

bool Skeleton::hasMovement(std::string_view movement) const {
    return _data && _data->findMovement(movement);
}

std::vector<BonePose> Skeleton::pose() const {
    return _data ? _data->pose(_movement, _frame) : std::vector<BonePose>();
}

Rect Skeleton::poseBox() const {
    return boxAround(&Bone::pictureBox);
}

Rect Skeleton::inkBox() const {
    return boxAround(&Bone::inkBox);
}

// Bones faded to nothing count too, though `draw` skips them. Without the early return, an empty
// draw order would leave infinite corners.
Rect Skeleton::boxAround(Rect Bone::*picture) const {
    if (!_data || _data->drawOrder.empty()) return {};
    const auto poses = pose();
    Vec2 low(HUGE_VAL, HUGE_VAL), high = -low;
    for (const std::size_t bone : _data->drawOrder) {
        const Rect box = poses[bone].transform.apply(_data->bones[bone].*picture);
        low = {std::min(low.x, box.x), std::min(low.y, box.y)};
        high = {std::max(high.x, box.x + box.width), std::max(high.y, box.y + box.height)};
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
}

void Skeleton::play(std::string_view movement, int loop) {
    const Movement* found = _data ? _data->findMovement(movement) : nullptr;
    if (_data && !found) report(fmt::format("skeleton {}: there is no movement \"{}\"", _data->file, movement));
    start(found, std::string(movement), loop);
}

void Skeleton::playIndex(int index, int loop) {
    if (_data && index >= 0 && index < std::ssize(_data->movements)) return play(_data->movements[index].name, loop);
    if (_data) report(fmt::format("skeleton {}: there is no movement {}", _data->file, index));
    start(nullptr, {}, loop);
}

// A null movement never loops, so its length of 0 cannot reach `fmod` in `onFrame`.
void Skeleton::start(const Movement* movement, std::string name, int loop) {
    _movement = movement;
    _movementName = std::move(name);
    _loops = movement && (loop < 0 ? movement->loops : loop > 0);
    gotoAndPlay(0);
}

// The raised count also silences the events still due when a handler calls this.
void Skeleton::stop() {
    _playing = false;
    ++_run;
}

void Skeleton::gotoAndPlay(int frame) {
    _frame = std::clamp(frame, 0, frameCount());
    _playing = true;
    _held = false;
    ++_run;
}

// The pause comes second because the jump clears `_held`.
void Skeleton::gotoAndPause(int frame) {
    gotoAndPlay(frame);
    pause();
}

// Zero, negative and NaN factors all freeze the movement at 0 without ending it.
void Skeleton::setSpeed(double factor) {
    _speed = factor > 0 ? std::min(factor, HIGHEST_SPEED) : 0;
}

// A sum that lands on 2.9999999 reads as frame 3, not 2.
int Skeleton::currentFrame() const {
    return static_cast<int>(_frame + FRAME_TOLERANCE);
}

int Skeleton::frameCount() const {
    return _movement ? static_cast<int>(_movement->frames) : 0;
}

void Skeleton::onFrame(double dt) {
    if (!isPlaying()) return;
    // Keeps the node alive if a handler removes it.
    const NodePtr self = shared();
    const unsigned run = _run;
    const double length = _movement ? _movement->frames : 0;
    const double from = _frame, to = from + dt * _speed * SKELETON_FRAMES_PER_SECOND;
    if (to < length - FRAME_TOLERANCE) {
        _frame = to;
        return announceFrames(from, to);
    }
    // With length 30, a looping step from 29 to 31 lands on 1: events from 29 on come first, then
    // `LoopComplete`, then those before 1. A step from 29 to 95 lands on 5 and still announces one
    // loop.
    _frame = _loops ? std::fmod(std::max(0.0, to - length), length) : length;
    _playing = _loops;
    announceFrames(from, HUGE_VAL);
    if (_run == run) announce(_loops ? MovementEvent::LoopComplete : MovementEvent::Complete);
    if (_run == run && _loops) announceFrames(0, _frame);
}

// `from` is included and `to` is not, so an event where two steps meet fires once, in the later
// one.
void Skeleton::announceFrames(double from, double to) {
    if (!_movement) return;
    const unsigned run = _run;
    for (const auto& event : _movement->events) {
        if (_run != run) return;
        // A copy, because a handler may replace itself.
        if (event.frame >= from && event.frame < to && _onFrameEvent) FrameHandler{_onFrameEvent}(event.name);
    }
}

// The name is copied because a handler that plays another movement overwrites `_movementName`
// while still holding its argument.
void Skeleton::announce(MovementEvent event) {
    if (_onMovement) MovementHandler{_onMovement}(event, std::string(_movementName));
}

void Skeleton::draw(Renderer& renderer, const DrawState& state) {
    if (!_data) return;
    const auto poses = pose();
    DrawState boneState = state;
    for (const std::size_t index : _data->drawOrder) {
        // Opacity is rounded to a channel value first, so a bone too faint to show costs no draw.
        boneState.color.a = toChannel(state.color.a * poses[index].alpha);
        if (boneState.color.a == 0) continue;
        boneState.transform = state.transform * poses[index].transform;
        const Bone& bone = _data->bones[index];
        if (bone.drawsSmall(boneState.transform, renderer.pixelsPerPoint())) {
            renderer.drawFrame(*bone.smallInkPicture, bone.smallInkBox, boneState);
        } else {
            renderer.drawFrame(*bone.inkPicture, bone.inkBox, boneState);
        }
    }
}

}  // namespace pf
