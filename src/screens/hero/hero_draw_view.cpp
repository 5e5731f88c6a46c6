/*
 * Shows one hero's portrait, turning and growing it from its place in the layout, and plays the
 * same movement backwards before the view closes. An unknown template closes the view before the
 * layout is loaded.
 */
#include "screens/hero/hero_draw_view.h"

#include "model/hero/hero_data_proxy.h"
#include "platform/actions/actions.h"
#include "screens/hero/hero_portrait.h"
#include "ui/gauges/stars.h"

namespace gm {

HeroDrawView::HeroDrawView(const HeroDrawArgs& args)
    : View(std::string(HERO_DRAW_VIEW.name), FullScreen), _templateId(args.templateId) {}

void HeroDrawView::initialize() {
    // A portrait needs its template's pictures.
    if (!fw::getDataProxy<Hero::HeroDataProxy>().getHeroInfoByTemplateId(_templateId)) return closeView();
    loadLayout("ui/new_hero_draw_view.json");
    // Must be read before playAction moves the group, as closeTurningBack returns to it.
    _home = child("frame/draw")->position();
    onTap("frame/draw/drawBg", &HeroDrawView::closeTurningBack);
    updateDrawPanel();
    playAction();
}

void HeroDrawView::updateDrawPanel() {
    std::shared_ptr<Util::UIStar> stars;
    fillPortrait(*this, "frame/draw/", _templateId, stars);
}

void HeroDrawView::playAction() {
    const auto group = child("frame/draw");
    const pf::Size frame = child("frame/draw/bg")->size();
    // After the quarter turn the frame's width lies along the screen's height, so the sides are
    // divided crosswise. The smaller ratio keeps both sides within bounds.
    const double scale = std::min(pf::DESIGN_SIZE.height / (frame.width - FRAME_MARGIN),
                                  pf::DESIGN_SIZE.width / (frame.height - FRAME_MARGIN));
    group->runAction(pf::spawn(pf::moveTo(TURN_SECONDS, TURNED_POSITION), pf::rotateTo(TURN_SECONDS, -90),
                               pf::scaleTo(TURN_SECONDS, scale)));
}

void HeroDrawView::closeTurningBack() {
    // A second tap would restart the way back.
    if (_closing) return;
    _closing = true;
    const auto group = child("frame/draw");
    group->stopAllActions();
    group->runAction(pf::sequence(
        pf::spawn(pf::moveTo(TURN_SECONDS, _home), pf::rotateTo(TURN_SECONDS, 0), pf::scaleTo(TURN_SECONDS, 1)),
        pf::call(makeHandle([this] { closeView(); }))));
}

}  // namespace gm
