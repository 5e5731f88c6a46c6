#include "screens/hero/hero_portrait.h"

#include "model/core/context.h"
#include "model/hero/hero_data_proxy.h"
#include "platform/widgets/image.h"
#include "tables/t_partner_template_table.h"
#include "ui/gauges/stars.h"

namespace gm {
namespace {

/// The stars hang from the race icon's bottom left corner, which moves with the size of the race's picture, so no
/// layout mark can hold their place.
constexpr double STARS_BELOW_RACE = 20;

}  // namespace

void fillPortrait(const fw::View& view, std::string_view prefix, int templateId, std::shared_ptr<Util::UIStar>& stars) {
    const std::string at(prefix);
    const auto* hero = fw::getDataProxy<Hero::HeroDataProxy>().getHeroInfoByTemplateId(templateId);
    const auto race = view.child<pf::Image>(at + "bg/raceImg");
    race->setPicture(hero ? Context::getHeroRaceIcon(hero->race).value_or("") : "");
    if (stars) stars->removeFromParent();
    const int star = hero ? hero->star : 0;
    stars = view.child(at + "bg")->add<Util::UIStar>(star);
    stars->setOpen(star);
    stars->setPosition(race->position() +
                       pf::Vec2(-race->size().width / 2, -race->size().height / 2 - STARS_BELOW_RACE));
    view.child<pf::Image>(at + "bg/nameImg")->setPicture(Context::getHeroNameTextureById(templateId));
    view.child<pf::Image>(at + "drawImg")->setPicture(Context::getDrawTextureById(templateId));
}

}  // namespace gm
