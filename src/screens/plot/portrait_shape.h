// The parts of a portrait's picture that it draws, for what keeps clear of the dialog over a scene.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry/geometry.h"
#include "platform/nodes/node.h"

namespace pf {
class Image;
struct Pixels;
}  // namespace pf

namespace gm::Plugin {

/// A portrait's picture fills its frame mostly with clear corners. This lays empty nodes over the bands of rows that
/// it draws, each as wide as its drawn pixels there, so that a name of the scene below keeps off the figure, not off
/// the frame. The nodes follow the portrait as it grows in, and hide with it.
class PortraitShape {
public:
    /// The nodes, hidden until `outline`, inside `portrait`.
    explicit PortraitShape(std::shared_ptr<pf::Image> portrait);

    /// Over what the portrait now shows, mirrored when it is.
    void outline();
    const std::vector<pf::NodePtr>& bands() const { return _bands; }

private:
    /// Of `picture`, in its pixels from the bottom left: read once. None for a picture that cannot be read.
    const std::vector<pf::Rect>& drawnBands(const std::string& picture);

    std::shared_ptr<pf::Image> _portrait;
    std::vector<pf::NodePtr> _bands;
    std::map<std::string, std::vector<pf::Rect>> _known;
};

/// An RGBA picture cut into `count` bands of rows, each the box, in pixels from the bottom left, of its pixels that are
/// at least a quarter opaque; empty for a band that holds none.
std::vector<pf::Rect> drawnBandsOf(const pf::Pixels& picture, int count);

}  // namespace gm::Plugin
