/*
 * Builds the picture for a cup count, and rebuilds it on each setSource(). initialize() makes the
 * badge only if asked; setSource() then hangs the grade on it and writes the count, while without
 * a badge the grade sits on the node itself. So initialize() must come before the first count when
 * the badge is wanted.
 */
#include "ui/icons/arena_icon.h"

#include "model/arena/arena_data_proxy.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/ui_style.h"

namespace gm::Arena {
namespace {

constexpr double CUP_INSET = 20;
constexpr double COUNT_SIZE = 20;

}  // namespace

void AreanIcon::initialize() {
    if (!_showSource) return;
    const auto background = add<pf::Image>("arena_cupCount_bg.png");
    background->setAnchor(pf::anchor::Center);
    const pf::Size size = background->size();
    const auto cup = background->add<pf::Image>("arena_cup.png");
    cup->setAnchor({0, 0.5});
    cup->setPosition(CUP_INSET, size.height / 2);
    _count = background->add<pf::Label>(
        "", pf::TextStyle{.fontSize = COUNT_SIZE, .color = Util::colorWithId(FONT_COLOR::WHITE)});
    _count->setAnchor(pf::anchor::Center);
    _count->setPosition(size.width / 2, size.height / 2);
    _badge = background;
    setSize(size);
}

void AreanIcon::setSource(int cups) {
    _cups = cups;
    const Grade grade = ArenaDataProxy::getGradeIdxByCupCount(cups);
    if (_grade) _grade->removeFromParent();
    _grade = pf::make<pf::Image>(ArenaDataProxy::getGradePicPathByIdx(grade.grade));
    _grade->setAnchor(pf::anchor::Center);
    _grade->setScale(GRADE_SCALE);
    const pf::Size picture = _grade->size();
    const auto mark = _grade->add<pf::Image>(ArenaDataProxy::getGradeLvlPicPathByIdx(grade.lvl));
    mark->setAnchor(pf::anchor::Center);
    mark->setPosition(picture.width / 2, picture.height / 2);
    // Undoes the parent's half scale: 0.5 times 2 shows the mark at its own size.
    mark->setScale(1 / GRADE_SCALE);
    if (_badge) {
        // The grade is centred on the middle of the badge's right edge.
        _grade->setPosition(_badge->width(), _badge->height() / 2);
        _badge->addChild(_grade);
        _count->setText(std::to_string(cups));
        return;
    }
    addChild(_grade);
    // The node takes the size after scaling: a 100 x 80 picture makes it 50 x 40.
    setSize({picture.width * GRADE_SCALE, picture.height * GRADE_SCALE});
}

}  // namespace gm::Arena
