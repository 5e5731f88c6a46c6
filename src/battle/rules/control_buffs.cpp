/*
 * Does the work of buffs that act on units and skills rather than on the numbers of a hit. The
 * base class drives them through onStart, onRound and onEnd, and their parameters come from the
 * row's value list. What a transform lends is remembered, so that its end takes back just that,
 * while a scheduled revive or a summoned unit outlasts the call that caused it.
 */
#include "battle/rules/control_buffs.h"

#include "battle/rules/battlefield.h"
#include "battle/rules/unit_kinds.h"
#include "framework/error.h"
#include "framework/util/math.h"
#include "framework/util/strings.h"
#include "protocol/p13.pb.h"
#include "tables/t_monster_battle_template_table.h"

namespace gm::FightBuffer {

using namespace Fight::Config;

namespace {

/// Longer than the fade of a death.
constexpr double REVIVE_DELAY = 1.1;

}  // namespace

void BuffControl::onStart() {
    // A buff that a unit puts on itself, or that initReInTeamBuff rebuilds, has no attack whose
    // hit would show it later.
    if (&owner() == &effector()) playEffect();
}

void BuffPurge::onStart() {
    const bool endsBenefits = type() == BUFF_TYPE_DISPERSE;
    // Walks a copy, as buffs end on the way, and skips itself, since this buff is in the list too.
    for (const auto& buff : std::vector(effector().buffList())) {
        if (buff.get() != this && buff->vo().isAddBuff == endsBenefits) buff->finalize();
    }
    playEffect();
}

void BuffRelive::onRound() {
    Units comrades = FightPlugin::unitsOf(effector().field().getSideUnitList(effector().side()));
    // A unit that fled counts as dead, yet no revive may bring it back onto the field.
    std::erase_if(comrades, [](const UnitPtr& unit) { return unit->hasFinal() || unit->vo().escape; });
    if (!revive(comrades)) heal(comrades);
}

// Picks the dead comrade with the most maxHp, the first one on a tie. False sends onRound on to
// heal.
bool BuffRelive::revive(const Units& comrades) {
    Unit* chosen = nullptr;
    for (const auto& unit : comrades) {
        if (unit->isDead() && (!chosen || unit->vo().maxHp() > chosen->vo().maxHp())) chosen = unit.get();
    }
    if (!chosen) return false;

    // The timer is the dead unit's own: it outlives this buff, and ends if that unit leaves the field.
    chosen->after(REVIVE_DELAY, [chosen, share = numberAt(1), healer = effector().shared_from_this()] {
        // Read when the timer fires, so both marks carry the round of the return itself. The hp
        // comes from the healer's magic attack at that moment: a share of 0.5 and 2000 give 1000.
        const int round = chosen->field().vo().curRound;
        chosen->relive(share * healer->vo().baseAttr.matk);
        chosen->setMyTryRound(round);
        chosen->vo().curRound = round;
    });
    return true;
}

void BuffRelive::heal(const Units& comrades) {
    Unit* chosen = nullptr;
    for (const auto& unit : comrades) {
        if (!unit->isDead() && (!chosen || unit->vo().hpRate() < chosen->vo().hpRate())) chosen = unit.get();
    }
    if (chosen) chosen->vo().changeHp(numberAt(2) * effector().vo().baseAttr.matk);
}

void BuffSummon::onStart() {
    Units summoned;
    for (const auto& entry : vo().value.items()) {
        fw::guarded("summon " + std::to_string(vo().id), [&] {
            if (auto unit = summon(entry.text())) summoned.push_back(std::move(unit));
        });
    }
    restartVisual(summoned);
}

UnitPtr BuffSummon::summon(const std::string& entry) {
    const auto pieces = fw::split(entry, "_");
    if (pieces.size() != 3) throw fw::Error("an entry is monster_row_column, not " + entry);
    // The entry 1203_2_3 is monster 1203 in row 2, column 3. A piece that is no number becomes 0.
    const auto whole = [&](std::size_t piece) { return fw::toInt(fw::toNumber(pieces[piece]).value_or(0)); };

    auto& field = owner().field();
    // A summoned monster has no level, crit resistance or block break.
    auto detail = FightUnit::monsterUnit(tables::get(&tables::MonsterBattleTemplate::id, whole(0)));
    detail.set_id(field.nextSummonId());
    detail.set_camp(field.vo().shownCamp(owner().vo().camp));
    detail.set_line(whole(1));
    detail.set_column(whole(2));
    return field.plugUnitList().createSummonUnit(detail);
}

UnitPtr BuffTransform::receiver() const {
    const auto& field = owner().field();
    if (owner().side() == SIDE_RIGHT && owner().vo().type != UNIT_TYPE_MONSTER) {
        for (const auto& unit : FightPlugin::unitsOf(field.getSideUnitList(SIDE_RIGHT))) {
            if (dynamic_cast<FightUnit::FightUnitUser*>(unit.get())) return unit;
        }
    }
    return field.playerUnit() ? field.playerUnit() : effector().shared_from_this();
}

void BuffTransform::onStart() {
    // One record is shared by all the skills, and onEnd removes it by pointer, so another record
    // of the same id stays. The skills are kept as they were at the start, in case the unit's list
    // changes.
    _lent = std::make_shared<FightVo::FightUnitBuffVo>(fw::toInt(numberAt(1)));
    _skills = receiver()->vo().skillList;
    for (const auto& skill : _skills) skill->buffList.push_back(_lent);
}

void BuffTransform::onEnd() {
    for (const auto& skill : std::exchange(_skills, {})) std::erase(skill->buffList, _lent);
}

}  // namespace gm::FightBuffer
