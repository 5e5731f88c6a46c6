// A widget that holds others, on a colour, a picture or nothing.
#pragma once

#include "platform/widgets/image.h"

namespace pf {

/// Anchored at its bottom left. Its size does not follow its picture. See also `Node::setClipsChildren`.
class Panel : public Image {
public:
    explicit Panel(Size size = {});

    /// Its alpha does not pass to the children, as the panel's opacity does.
    Color backgroundColor() const { return _background; }
    void setBackgroundColor(Color color) { _background = color; }

protected:
    NodePtr cloneSelf() const override { return std::make_shared<Panel>(*this); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color _background = colors::Transparent;
};

}  // namespace pf
