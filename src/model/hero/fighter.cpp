/*
 * Reads from the held hero or, when that pointer is null, from the live player record or a
 * constant. A hero without a template row still gets a name, a style and a race from fixed
 * fallbacks.
 */
#include "model/hero/fighter.h"

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "tables/t_partner_template_table.h"

namespace gm::Hero {

using Util::getCharacterVO;

Id64 Fighter::id() const {
    return _hero ? _hero->id : getCharacterVO().id;
}

std::string Fighter::name() const {
    if (!_hero) return getCharacterVO().name;
    return _hero->abilitytpl ? _hero->abilitytpl->name : "英雄";
}

int Fighter::style() const {
    return _hero && _hero->abilitytpl ? _hero->abilitytpl->style : 1;
}

int Fighter::race() const {
    if (!_hero) return PLAYER_RACE;
    // 0 is neither a hero race nor PLAYER_RACE, so a hero without a template matches no race
    // filter.
    return _hero->abilitytpl ? _hero->abilitytpl->race : 0;
}

int Fighter::level() const {
    return _hero ? _hero->level : getCharacterVO().level();
}

int Fighter::quality() const {
    return _hero ? _hero->quality : getCharacterVO().quality;
}

int Fighter::star() const {
    return _hero ? _hero->star : getCharacterVO().starLevel;
}

int Fighter::estimate() const {
    return _hero ? _hero->estimate : getCharacterVO().estimate();
}

int Fighter::position(int race) const {
    return _hero ? _hero->positionIn(race) : getCharacterVO().positionIn(race);
}

// This is a reference into the record, so copy the list before doing anything that may change the
// contracts.
const std::vector<Id64>& Fighter::contractList() const {
    return _hero ? _hero->contractList : getCharacterVO().contractList;
}

}  // namespace gm::Hero
