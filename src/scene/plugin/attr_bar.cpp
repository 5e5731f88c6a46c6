/*
 * Builds a role's bars from sprites, each wrapped in a progress bar and a queue, and divides the
 * fury between one bar or two. The last values given are stored, because a new maximum is handed
 * to a bar together with its current value. Without a fury bar the fury setters return before
 * storing anything. The first fury bar's step callback switches the glow on and off.
 */
#include "scene/plugin/attr_bar.h"

#include <algorithm>
#include <cmath>

#include "model/core/context.h"
#include "platform/nodes/sprite.h"
#include "platform/widgets/image.h"
#include "ui/gauges/progress_bar.h"
#include "ui/models/effect.h"
#include "ui/motion/queue_pool.h"

namespace gm::Plugin {

namespace {

constexpr double BAR_X = 10;
constexpr double BAR_GAP = 5;

double half(double maxFury) {
    return std::floor(maxFury / 2);
}

}  // namespace

AttrBar::AttrBar(bool showFury) : _layer(pf::make()) {
    // An image is made here only to measure its height, which sets the hit-point row off from the
    // fury row at 0, whether or not there is a fury bar.
    const double hpY = pf::make<pf::Image>(PATH_HP)->height() + BAR_GAP;
    _layer->add<pf::Image>(PATH_DI)->setPosition(BAR_X, hpY);
    _hpProgress = addBar("hp", PATH_HP, hpY);
    if (!showFury) return;
    _layer->add<pf::Image>(PATH_DI)->setPosition(BAR_X, 0);
    _furyProgress = addBar("fury", PATH_FURY, 0, makeHandle(&AttrBar::showFullFury));
}

AttrBar::Bar AttrBar::addBar(const char* name, const char* picture, double y, std::function<void(bool)> onStep) {
    const auto skin = _layer->add<pf::Sprite>(picture);
    skin->setName(name);
    skin->setPosition(BAR_X, y);
    return std::make_shared<Fight::QueuePool>(std::make_shared<Common::ProgressBar>(skin), false, std::move(onStep));
}

void AttrBar::setMaxHp(double maxHp) {
    _hpProgress->initValue(_currHp, maxHp);
}

void AttrBar::setCurHp(double hp) {
    _currHp = hp;
    _hpProgress->pushUpdateValue(hp);
}

void AttrBar::useDoubleFuryProgress() {
    // The second test keeps a repeated call from adding another bar.
    if (_furyProgress && !_furyProgressExt) _furyProgressExt = addBar("fury_ext", PATH_FURY_EXT, 0);
}

double AttrBar::firstBarFury() const {
    // With a maximum of 1000, a fury of 700 gives 500 here and leaves 200 for the second bar; a
    // fury of 300 gives 300 and leaves 0.
    return _furyProgressExt ? std::min(_currFury, half(_maxFury)) : _currFury;
}

void AttrBar::setMaxFury(double maxFury) {
    if (!_furyProgress) return;
    _maxFury = maxFury;
    _furyProgress->initValue(firstBarFury(), _furyProgressExt ? half(maxFury) : maxFury);
    if (_furyProgressExt) _furyProgressExt->initValue(_currFury - firstBarFury(), half(maxFury));
}

void AttrBar::setCurFury(double fury) {
    if (!_furyProgress) return;
    // Stored before the pushes, since firstBarFury reads it.
    _currFury = fury;
    _furyProgress->pushUpdateValue(firstBarFury());
    if (_furyProgressExt) _furyProgressExt->pushUpdateValue(fury - firstBarFury());
}

void AttrBar::showFullFury(bool full) {
    // The effect is made the first time the fury is full and then kept, so a role that never fills
    // its bar never loads it.
    if (full && !_fullFuryEff) {
        _fullFuryEff = Effect::addTo(*_layer, PATH_FULL_FURY, {BAR_X, 0});
        _fullFuryEff->ui()->setName("full_fury");
        _fullFuryEff->setBlenMode(pf::BlendMode::Additive);
    }
    if (!_fullFuryEff) return;
    full ? _fullFuryEff->play() : _fullFuryEff->pause();
    _fullFuryEff->ui()->setVisible(full);
}

void AttrBar::setStyle(int style) {
    if (!_styleIcon) {
        _styleIcon = _layer->add<pf::Image>();
        _styleIcon->setPosition(-35, 8);
        _styleIcon->setScale(0.8);
    }
    _styleIcon->setPicture(Context::getHeroTypePath(style));
}

void AttrBar::finalize() {
    endScope();
    // Either fury bar may be null.
    for (const auto& bar : {_hpProgress, _furyProgress, _furyProgressExt}) {
        if (bar) bar->dispose();
    }
    if (_fullFuryEff) _fullFuryEff->finalize();
}

}  // namespace gm::Plugin
