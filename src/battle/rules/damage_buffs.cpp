/*
 * Turns the values of a buff's row into the numbers that the hit calculation asks for. Shields and
 * links keep state between calls, the pool left and the linked units; the other answers are worked
 * out afresh from the row. A missing value throws, whereas an unknown value kind in a shield or a
 * reflection is logged and counts as zero.
 */
#include "battle/rules/damage_buffs.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/rules/target_rules.h"
#include "framework/error.h"
#include "framework/util/math.h"
#include "framework/util/strings.h"
#include "platform/base/log.h"
#include "tables/cell.h"

namespace gm::FightBuffer {

namespace {

constexpr int IMMUNE_TO_BOTH = 3;

void logUnknownKind(const BufferBase& buff, std::string_view kind) {
    pf::log("battle", fmt::format("【错误】buff {} has the unknown value kind {}", buff.vo().id, kind));
}

FightVo::TargetRule linkRule(const std::string& value) {
    const auto pieces = fw::split(value, "|");
    if (pieces.size() != 3) throw fw::Error("a link's value is rule|count|limit, not " + value);
    const auto whole = [](const std::string& text) { return fw::toInt(fw::toNumber(text).value_or(0)); };
    return {pieces[0], whole(pieces[1]), whole(pieces[2])};
}

}  // namespace

void BuffShield::onStart() {
    const auto& kind = textAt(1);
    const auto& record = effector().vo();
    if (kind == "v") {
        _pool = numberAt(2);
    } else if (kind == "%" || kind == "patk" || kind == "matk") {
        // Fixed at the start: a factor of 0.2 on 5000 maxHp gives 1000, whatever the unit's
        // attributes do later.
        _pool = fw::round(*record.attribute(kind == "%" ? "maxHp" : kind) * numberAt(2));
    } else {
        logUnknownKind(*this, kind);
    }
    playEffect();
}

// A pool of 100 stops 30 and keeps 70; against 130 it ends and lets 30 through. An exact match
// also ends it, with 0 let through.
double BuffShield::caculateDamage(double damage) {
    if (_pool > damage) {
        _pool -= damage;
        return 0;
    }
    finalize();
    return damage - _pool;
}

int BuffUnbeatable::caculateUnbeatable(const Unit& attacker, const FightVo::FightUnitSkillVo& skill) const {
    const double race = numberAt(3, 0);
    if (race != 0 && race != attacker.vo().race) return 0;
    if (fw::random(0, 100) > numberAt(2)) return 0;
    const int kind = fw::toInt(numberAt(1));
    return kind == IMMUNE_TO_BOTH || kind == skill.attackType ? kind : 0;
}

double BuffRaceDamage::caculateDamageDesc(const Unit& other, double percent, Side side) const {
    if (numberAt(4) != static_cast<int>(side) || numberAt(1) != other.vo().race) return percent;
    return textAt(2) == "v" ? percent + numberAt(3) : fw::round(percent + numberAt(3));
}

double BuffOppHurt::caculateOppHurt(const Unit& attacker, double damage) const {
    const double amount = numberAt(3) + (numberAt(1) == attacker.vo().race ? numberAt(4, 0) : 0);
    if (textAt(2) == "v") return amount;
    // With damage 800, 500 hp left, a factor of 0.2 and 0.1 extra for the race, this reflects 500
    // * 0.3 = 150.
    if (textAt(2) == "%") return fw::round(std::min(damage, effector().vo().curHp()) * amount);
    logUnknownKind(*this, textAt(2));
    return 0;
}

double BuffSuckBlood::caculateSuckBlood(double damage) const {
    return fw::round(damage * numberAt(1));
}

void BuffLink::onStart() {
    // The links made below for other units have a different effector and stop here; without this
    // each would search and link in turn.
    if (&owner() != &effector()) return;
    const Units linked = FightPlugin::LocateBeAttacker::getBeAttackersByRule(owner(), linkRule(vo().value.text()));
    if (linked.empty()) {
        finalize();
        return;
    }
    _linkUnitList.assign(linked.begin(), linked.end());
    for (const auto& unit : linked) {
        if (unit.get() == &owner()) continue;
        const auto link = std::make_shared<BuffLink>(owner(), *unit, _vo);
        link->_linkUnitList = _linkUnitList;
        link->start();
    }
    playEffect();
}

double BuffLink::dealLink(const FightVo::FightCaculateVo& result) const {
    // A loss is negative, so changeHp lowers the hp: -900 among three gives -300 each. The size
    // still counts units that have gone, whose share nobody takes.
    const double share = result.lostHp / static_cast<double>(_linkUnitList.size());
    for (const auto& linked : _linkUnitList) {
        if (const auto unit = linked.lock()) unit->vo().changeHp(share);
    }
    return share;
}

}  // namespace gm::FightBuffer
