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

class RichTextField;

class GirlView {
public:
    /// `desc` is rich-text markup; `x` the box's horizontal centre. Without a parent, the caller adds `bg()` where it
    /// wants.
    GirlView(const std::shared_ptr<pf::Node>& parent, std::string desc, std::optional<double> x = std::nullopt);

    /// The root of the box.
    const std::shared_ptr<pf::Image>& bg() const { return _bg; }
    /// Takes the box off its parent; again does nothing.
    void finalize();

    /// The width of a box cut down to what it holds: the portrait, the name and the words, which then follow the
    /// name. Narrower than the whole box only when the words are shorter than their column.
    double narrowWidth() const;
    /// Cuts the box to `width`, from `narrowWidth()` to the whole box's width; none makes it whole again. It keeps its
    /// centre.
    void setWidth(std::optional<double> width);

private:
    void createDialog();
    void placeText();

    std::string _desc;
    double _x;
    std::shared_ptr<pf::Image> _bg;
    std::shared_ptr<pf::Image> _inner;
    std::shared_ptr<RichTextField> _text;
};

}  // namespace gm
