// What the item, hero and skill icons share: a node whose origin is the icon's centre, with layers made on demand.
#pragma once

#include <string_view>

#include "platform/nodes/node.h"

namespace pf {
class Image;
class Label;
struct Touch;
}  // namespace pf

namespace gm::Util {

class IconBase : public pf::Node {
protected:
    using ImagePtr = std::shared_ptr<pf::Image>;
    using LabelPtr = std::shared_ptr<pf::Label>;

    struct Place {
        pf::Vec2 position{};
        int order = 0;
        pf::Vec2 anchor = pf::anchor::Center;
    };

    ImagePtr addPicture(std::string_view picture, const Place& place);
    /// Outlined, so that it reads on any picture.
    LabelPtr addText(const Place& place, double fontSize = 18, pf::Color color = pf::colors::White);
    /// The name under an icon, in the colour of texts on parchment.
    LabelPtr addCaption(pf::Vec2 top, int order);

    /// Adds the mark unless it is there, or takes it away.
    void showMark(ImagePtr& mark, bool shown, std::string_view picture, const Place& place);

    template <class T>
    static void drop(std::shared_ptr<T>& layer) {
        if (layer) layer->removeFromParent();
        layer.reset();
    }
};

}  // namespace gm::Util
