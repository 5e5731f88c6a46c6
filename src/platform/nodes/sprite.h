// A node that shows a picture: whole, stretched, nine-sliced, repeated or partly uncovered.
#pragma once

#include "platform/nodes/node.h"
#include "platform/render/sprite_frame.h"

namespace pf {

/// Anchored at its centre. The picture fills the node's size.
class Sprite : public Node {
public:
    enum class Fill : std::uint8_t { Stretch, NineSlice, Repeat };

    Sprite();
    explicit Sprite(std::string_view picture);
    explicit Sprite(FramePtr frame);

    /// Shows a sheet's frame or a picture file (see `Pictures::get`); a missing one is reported and shows nothing,
    /// as an empty name does. With `Fill::Stretch` the node takes the picture's size; otherwise only if it has none.
    void setPicture(std::string_view picture);
    void setFrame(FramePtr frame);
    /// The name last asked for.
    const std::string& picture() const { return _picture; }
    const FramePtr& frame() const { return _frame; }
    /// The picture's own size; zero without one.
    Size pictureSize() const { return _frame ? _frame->size : Size(); }

    Fill fill() const { return _fill; }
    void setFill(Fill fill) { _fill = fill; }
    /// Stretches only the middle. Without insets it keeps the borders that the sheet gives, or else a third each.
    void setNineSlice(std::optional<Insets> insets = std::nullopt);
    /// With `Fill::Repeat`: how far the pattern is scrolled to the left and downwards.
    void setRepeatOffset(Vec2 offset) { _repeatOffset = offset; }
    Vec2 repeatOffset() const { return _repeatOffset; }

    /// Shows only this part, in fractions of the size: {0, 0, 0.3, 1} is the left 30 percent.
    void setShownPart(const Rect& fractions) { _shownPart = fractions; }
    const Rect& shownPart() const { return _shownPart; }

    /// Draws the whole picture in a call of its own, clipped to its ink (`Renderer::drawFrameWithinItsInk`): for a
    /// picture that moves across a still scene with much clear space around its ink, such as a map's cloud.
    void setDrawnWithinItsInk(bool within) { _withinInk = within; }

protected:
    NodePtr cloneSelf() const override { return std::make_shared<Sprite>(*this); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::string _picture;
    FramePtr _frame;
    Fill _fill = Fill::Stretch;
    std::optional<Insets> _insets;
    Vec2 _repeatOffset;
    Rect _shownPart{0, 0, 1, 1};
    bool _withinInk = false;
};

}  // namespace pf
