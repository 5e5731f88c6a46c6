/*
 * Fills a hero's record from the server's message, and looks up its formation place and guild work
 * separately.
 */
#include "model/core/hero_vo.h"

#include "model/core/feature_links.h"
#include "model/core/util.h"
#include "protocol/p17.pb.h"
#include "tables/t_partner_template_table.h"

namespace gm {

void HeroVO::setData(const p17::PInfo& info) {
    id = Id64::from(info.id());
    templateId = info.template_id();
    exp = info.exp();
    estimate = info.estimate();
    level = info.lv();
    quality = info.quality();
    baseEstimate = info.base_estimate();
    // Needs the `templateId` set above.
    abilitytpl = Util::getHeroInfo(templateId);
    star = info.star();
    // A record can be filled again, and the loop only appends, so the old skills would otherwise
    // stay beside the new.
    skills.clear();
    for (const auto& skill : info.skill()) skills.push_back({skill.skill_id(), skill.skill_exp()});
    attribute = BattleAttribute::from(info.attribute());
    contractList = idsFrom(info.contract());
    contractOwner = Id64::from(info.contract_owner());
    trainAttr = TrainAttribute::from(info.train_attr());
    trainResult = TrainAttribute::from(info.train_result());
    position = 0;
}

// With a zero id `first(0)` passes an empty span, which leaves no place to match.
void HeroVO::setStarMapPosition(std::span<const FormationPlace> formation, int race) {
    // The record that stands for the player has no id, and must not take the player's place.
    takePlace(id.isZero() ? formation.first(0) : formation, id, race);
}

// Asked anew on each call; the record keeps no copy that could go stale.
bool HeroVO::isWorking() const {
    return featureLinks().isHeroWorking(id);
}

bool attacksPhysically(const tables::PartnerTemplate* kind) {
    return kind && kind->attack_type == PHYSICAL_ATTACK;
}

}  // namespace gm
