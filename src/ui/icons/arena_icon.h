// The arena grade of a cup count: the picture of its band with the mark of its level inside, and optionally a small
// badge that also shows the count. The chat rows, the player card and the arena's own screens show it.
#pragma once

#include "platform/nodes/node.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

namespace gm::Arena {

/// A node whose origin is its centre. Without the badge it holds the grade picture at half scale; a caller that wants
/// another size scales the node, which keeps its place and scale when the count changes.
class AreanIcon : public pf::Node {
public:
    static constexpr double GRADE_SCALE = 0.5;

    explicit AreanIcon(bool showSource = false) : _showSource(showSource) {}

    /// -1 before the first count.
    int source() const { return _cups; }
    void setSource(int cups);

protected:
    void initialize() override;

private:
    bool _showSource;
    int _cups = -1;
    std::shared_ptr<pf::Node> _badge;
    std::shared_ptr<pf::Label> _count;
    std::shared_ptr<pf::Image> _grade;
};

}  // namespace gm::Arena
