// Scenes, the layers that fill them and the transitions between them.
#pragma once

#include "platform/nodes/node.h"

namespace pf {

/// A plain node as large as the screen.
class Layer : public Node {
public:
    Layer() { Node::setSize(DESIGN_SIZE); }

protected:
    NodePtr cloneSelf() const override { return std::make_shared<Layer>(*this); }
};

/// A rectangle of one colour. The colour's alpha is the node's opacity, which its children do not take.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color color, Size size = DESIGN_SIZE);

protected:
    NodePtr cloneSelf() const override { return std::make_shared<ColorLayer>(*this); }
    void draw(Renderer& renderer, const DrawState& state) override;
};

/// The root of a display tree; see `Engine::replaceScene`. It hears `NodeEvent::Entered` when its transition is over.
class Scene : public Layer {};

struct Transition {
    enum class Kind { None, Fade, CrossFade };  ///< `Fade` goes through black.

    Kind kind = Kind::None;
    double seconds = 0;
};

}  // namespace pf
