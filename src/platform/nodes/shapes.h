// A node that draws plain discs, lines and rectangles.
#pragma once

#include "platform/nodes/node.h"

namespace pf {

/// Shapes are given in the node's own space, and drawn in the order they were added.
class Shapes : public Node {
public:
    void addDisc(Vec2 center, double radius, Color color);
    void addLine(Vec2 from, Vec2 to, double width, Color color);
    void addRect(const Rect& rect, Color color);
    void clear() { _quads.clear(); }

protected:
    NodePtr cloneSelf() const override { return std::make_shared<Shapes>(*this); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Quad {
        Vec2 corners[4];
        Color color;
    };

    std::vector<Quad> _quads;
};

}  // namespace pf
