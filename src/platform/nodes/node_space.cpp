// The node's geometry and drawing.
#include "platform/nodes/node.h"
#include "platform/render/renderer.h"

namespace pf {

void Node::setPosition(Vec2 position) {
    _props.position = position;
    _transformStale = true;
}

void Node::setSize(Size size) {
    // An equal size returns early, so `onSizeChanged` runs only on a real change.
    if (_props.size == size) return;
    _props.size = size;
    _transformStale = true;
    onSizeChanged();
}

void Node::setAnchor(Vec2 anchor) {
    _props.anchor = anchor;
    _transformStale = true;
}

void Node::setScale(double scaleX, double scaleY) {
    _props.scale = {scaleX, scaleY};
    _transformStale = true;
}

void Node::setRotation(double degrees) {
    _props.rotation = degrees;
    _transformStale = true;
}

void Node::setSkew(Vec2 degrees) {
    _props.skew = degrees;
    _transformStale = true;
}

const Transform& Node::transform() const {
    if (_transformStale) {
        _transform = Transform::of(_props.position, _props.rotation, _props.scale, _props.skew);
        // Moves the origin so that the anchor lands on the position. At position (100, 50), with
        // size 40x20, anchor (0.5, 0.5) and scale 2, the point (-20, -10) goes to (60, 30), the
        // new origin; the centre (20, 10) then falls on (100, 50).
        const Vec2 origin = _transform.apply(Vec2(-_props.anchor.x * width(), -_props.anchor.y * height()));
        _transform.tx = origin.x;
        _transform.ty = origin.y;
        _transformStale = false;
    }
    return _transform;
}

Transform Node::worldTransform() const {
    // The right-hand transform applies first: own space to parent, then upwards to the screen.
    // Only `transform()` is cached, so a moved ancestor needs no notice to its subtree.
    return _parent ? _parent->worldTransform() * transform() : transform();
}

Vec2 Node::toLocal(Vec2 world) const {
    const auto inverse = worldTransform().inverse();
    // Without an inverse, as at scale 0, the answer is the origin; `containsWorldPoint` answers
    // false then.
    return inverse ? inverse->apply(world) : Vec2();
}

Vec2 Node::worldPosition() const {
    // The position is already the anchor's place in the parent's space, so the node's own
    // transform is not needed.
    return _parent ? _parent->toWorld(position()) : position();
}

bool Node::containsWorldPoint(Vec2 world) const {
    const auto inverse = worldTransform().inverse();
    return inverse && !size().isEmpty() && Rect({}, size()).contains(inverse->apply(world));
}

bool Node::isClippedAt(Vec2 world) const {
    for (const Node* above = _parent; above; above = above->_parent) {
        if (above->clipsChildren() && !above->containsWorldPoint(world)) return true;
    }
    return false;
}

bool Node::isShown() const {
    return isVisible() && (!_parent || _parent->isShown());
}

void Node::visit(Renderer& renderer, const DrawState& parentState) {
    if (!_props.visible) return;
    DrawState state{parentState.transform * transform(), parentState.color * _props.color,
                    _props.blend == BlendMode::AlphaPremultiplied ? parentState.blend : _props.blend,
                    parentState.grey || _props.grey};

    // A node that does not pass its own tint or opacity on still lets its ancestors' through.
    const Color tint = _props.cascadeColor ? state.color : parentState.color;
    // Taken before the flips below, so these mirror only the node's own look and its parts.
    DrawState childState{state.transform, tint, BlendMode::AlphaPremultiplied, state.grey};
    childState.color.a = _props.cascadeOpacity ? state.color.a : parentState.color.a;

    // Mirrors within the size: at width 40, x = 10 becomes -10 + 40 = 30.
    if (_props.flippedX) state.transform = state.transform * Transform{-1, 0, 0, 1, width(), 0};
    if (_props.flippedY) state.transform = state.transform * Transform{1, 0, 0, -1, 0, height()};

    if (!_props.clips) return drawTree(renderer, state, childState);
    renderer.drawClipped(Rect({}, size()), childState.transform, [&] { drawTree(renderer, state, childState); });
}

void Node::drawTree(Renderer& renderer, const DrawState& state, const DrawState& childState) {
    keepInOrder();
    size_t next = 0;
    // Relies on the sorted list: the loop stops at the first child at 0 or above, and the last
    // loop goes on from there.
    for (; next < _children.size() && _children[next]->zOrder() < 0; ++next)
        _children[next]->visit(renderer, childState);
    draw(renderer, state);
    for (size_t i = 0; i < _parts.size(); ++i) _parts[i]->visit(renderer, state);
    for (; next < _children.size(); ++next) _children[next]->visit(renderer, childState);
}

}  // namespace pf
