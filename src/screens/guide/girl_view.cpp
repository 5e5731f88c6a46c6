#include "screens/guide/girl_view.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/widgets/image.h"
#include "screens/guide/guide_pictures.h"
#include "ui/dialogs/floating_text.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

constexpr pf::Size BOX{560, 172};
constexpr pf::Size INNER{536, 148};
constexpr pf::Insets INSETS{25, 25, 2, 2};
constexpr double TEXT_WIDTH = 250;
constexpr double TEXT_SIZE = 24;
/// Where the inner panel's border ends.
constexpr double NAME_LEFT = 22;
/// In a box cut down to its words, they begin this far right of its left edge, clear of the portrait, and end this far
/// left of its right edge, as far as a full line does in the whole box.
constexpr double NARROW_TEXT_LEFT = 144;
constexpr double NARROW_TEXT_RIGHT = 36;

std::shared_ptr<pf::Image> sliced(const char* frame, pf::Size size) {
    const auto image = std::make_shared<pf::Image>(frame);
    image->setNineSlice(INSETS);
    image->setSize(size);
    return image;
}

}  // namespace

GirlView::GirlView(const std::shared_ptr<pf::Node>& parent, std::string desc, std::optional<double> x)
    : _desc(std::move(desc)), _x(x.value_or(pf::DESIGN_SIZE.width / 2 - 240)) {
    createDialog();
    if (parent) parent->addChild(_bg);
}

void GirlView::createDialog() {
    using namespace GuideResourceFactory;
    _bg = sliced(GUIDE_GIRL_BG, BOX);
    _bg->setName("guide_girl");
    // Gains that float meanwhile leave her words, and her head above them, to be read.
    _bg->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    _bg->setPosition(_x, BOX.height / 2 + 50);

    _inner = sliced(GUIDE_GIRL_BG1, INNER);
    _inner->setAnchor(pf::anchor::BottomLeft);
    _inner->setPosition(12, 14);
    _bg->addChild(_inner);

    const auto portrait = _bg->add<pf::Image>(GUIDE_GIRL);
    portrait->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    portrait->setAnchor(pf::anchor::BottomLeft);
    portrait->setPosition(-7, 10);

    const auto name = _bg->add<RichTextField>();
    name->setText(GUIDE_GIRL_NAME, RichTextField::DEF_WIDTH, RichTextField::DEF_FONTSIZE, LCColor::BLACK);
    // Centred under the portrait, but inside the frame: the name is wider than the portrait's foot.
    name->setPosition(std::max(NAME_LEFT, 55 - name->usedWidth() / 2), 62 + name->getSize().height);

    _text = _bg->add<RichTextField>();
    _text->setText(_desc, TEXT_WIDTH, TEXT_SIZE, LCColor::BLACK);
    placeText();
}

void GirlView::placeText() {
    const double y = (BOX.height + _text->getSize().height) / 2 + 10;
    if (_bg->width() < BOX.width) {
        _text->setPosition(NARROW_TEXT_LEFT, y);
        return;
    }
    // Centred in its column: put half its width right of 263, as the rule reads, a full line would leave the box.
    _text->setPosition(263 + (TEXT_WIDTH - _text->usedWidth()) / 2, y);
}

double GirlView::narrowWidth() const {
    return std::min(BOX.width, NARROW_TEXT_LEFT + _text->usedWidth() + NARROW_TEXT_RIGHT);
}

// A departure from the box's one size, for a screen with no room for it: what the box holds stays as it is, only the
// empty middle between the girl and her words goes.
void GirlView::setWidth(std::optional<double> width) {
    const double cut = std::clamp(width.value_or(BOX.width), narrowWidth(), BOX.width);
    _bg->setSize({cut, BOX.height});  // about its middle, its anchor
    _inner->setSize({cut - (BOX.width - INNER.width), INNER.height});
    placeText();
}

void GirlView::finalize() {
    if (_bg) _bg->removeFromParent();
}

}  // namespace gm
