// The guide girl's box: her portrait, her name and what she says, for every guide that gives a hint.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace pf {
class Image;
class Node;
}  // namespace pf

namespace gm {

class GirlView {
public:
    /// `desc` is rich-text markup; `x` the box's horizontal centre. Without a parent, the caller adds `bg()` where it
    /// wants.
    GirlView(const std::shared_ptr<pf::Node>& parent, std::string desc, std::optional<double> x = std::nullopt);

    /// The root of the box.
    const std::shared_ptr<pf::Image>& bg() const { return _bg; }
    /// Takes the box off its parent; again does nothing.
    void finalize();

private:
    void createDialog();

    std::string _desc;
    double _x;
    std::shared_ptr<pf::Image> _bg;
};

}  // namespace gm
