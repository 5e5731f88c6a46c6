#include "screens/marry/marry_frame.h"

#include "ui/text/rich_text_field.h"

namespace gm::Marry {
namespace {

constexpr int CONTAINERS = 5;
const pf::Vec2 AWAY{9999, 9999};
constexpr double TEXT_SIZE = 18;

}  // namespace

std::string showContainer(pf::Widget& root, int shown) {
    for (int index = 1; index <= CONTAINERS; ++index) {
        const auto container = root.child("framePanel/container" + std::to_string(index));
        if (index == shown) continue;
        container->setVisible(false);
        // Off the screen as well, so that the hidden containers take no touches meant for the shown one.
        container->setPosition(AWAY);
    }
    return "framePanel/container" + std::to_string(shown) + "/";
}

std::shared_ptr<RichTextField> addText(pf::Widget& holder, const std::string& markup, double width) {
    const auto text = RichTextField::addTo(holder, markup, TEXT_SIZE, LCColor::WHITE);
    text->setText(markup, width, TEXT_SIZE, LCColor::WHITE);
    return text;
}

}  // namespace gm::Marry
