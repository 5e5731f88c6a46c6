/*
 * Changes unit attributes by name, on a schedule or in answer to deaths, lost hp or hits on a
 * given race. BuffAttr works out its amount once at the start, then adds it at each application
 * and sums what it added, so that onEnd can take back exactly that. The other buffs write through
 * the same named attributes but keep no such sum.
 */
#include "battle/rules/attribute_buffs.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/rules/battlefield.h"
#include "framework/util/math.h"
#include "platform/base/log.h"
#include "scene/plugin/popup.h"
#include "scene/role/role_base.h"

namespace gm::FightBuffer {

using namespace Fight::Config;
using Plugin::Popup;

namespace {

void warn(const BufferBase& buff, std::string_view attribute) {
    pf::log("battle", fmt::format("【警告】buff {} names the unknown attribute {}", buff.vo().id, attribute));
}

// An unknown name is logged and changes nothing, so a wrong table entry does not stop the battle.
void addToAttribute(const BufferBase& buff, const std::string& name, double amount) {
    auto& vo = buff.effector().vo();
    const auto value = vo.attribute(name);
    if (!value) return warn(buff, name);
    vo.setAttribute(name, *value + amount);
}

void (Popup::*popUpOf(std::string_view attribute))(double) {
    if (attribute == "curFury") return &Popup::popFury;
    if (attribute == "curHp") return &Popup::popHeath;
    if (attribute == "cri") return &Popup::popCrit;
    if (attribute == "block") return &Popup::popBlock;
    if (attribute == "pdef") return &Popup::popPdef;
    if (attribute == "mdef") return &Popup::popMdef;
    if (attribute == "patk" || attribute == "matk") return &Popup::popAtk;
    return nullptr;
}

}  // namespace

void BuffAttr::onStart() {
    readValues();
    apply();
}

void BuffAttr::readValues() {
    // The target must be read before amountOf runs, because the limit on hp losses depends on it.
    _target = textAt(3);
    _amount = amountOf(textAt(1));
    _applicationsLeft = numberAt(5, vo().maxRound);
}

double BuffAttr::amountOf(const std::string& kind) const {
    const double written = numberAt(4);
    if (kind == "v") return written;

    // "%%" reads the source attribute from the owner, and every other kind but "v" reads it from
    // the effector.
    const auto source = (kind == "%%" ? owner() : effector()).vo().attribute(textAt(2));
    if (!source) {
        warn(*this, textAt(2));
        return written;
    }
    const double amount = fw::round(*source * written);
    if (_target != "curHp" || amount >= 0) return amount;

    const auto& caster = owner().vo();
    const double attack = caster.atkType == ATK_TYPE_ATT ? caster.baseAttr.patk : caster.baseAttr.matk;
    // A loss of hp is limited to half the owner's attack. With a source of 1000, a written -0.3
    // and an attack of 400, the amount is -300 and the limit -200, so -200 is returned. Gains are
    // not limited.
    return fw::round(std::max(amount, -0.5 * attack));
}

void BuffAttr::apply() {
    // The start uses up one application. With a count of 3 and rounds left going 2, 1, 0, the
    // changes fall at the start, at 2 and at 1, and the call at 0 ends here.
    if (_applicationsLeft <= 0) return;
    --_applicationsLeft;
    const bool doubled = _target == "curHp" && effector().haveTypeBuff(BUFF_TYPE_MULTIPLE);
    const double change = doubled ? _amount * 2 : _amount;
    _applied += change;
    addToAttribute(*this, _target, change);
    show();
}

void BuffAttr::show() {
    if (numberAt(6, 1) != 1) return;
    const auto pop = popUpOf(_target);
    if (!pop) {
        pf::log("battle", fmt::format("【警告】buff {} has no pop-up for {}", vo().id, _target));
        return;
    }
    const auto* role = effector().role();
    if (!role) return;
    (*role->plugPopUp.*pop)(_amount);
    replayVisual();
}

void BuffAttr::onEnd() {
    // Hp and fury keep their change, and a dead or finished effector is left as it is. Otherwise
    // three applications of 50 are taken back as one change of -150.
    const bool stays = _target == "curHp" || _target == "curFury" || effector().isDead() || effector().hasFinal();
    if (!stays && _applied != 0) addToAttribute(*this, _target, -_applied);
    _applied = 0;
}

void BuffAttr::applyAtDeaths(bool ofComrades) {
    readValues();
    bind(effector().field().unitDied, [this, ofComrades](const Unit* dead) {
        // Applying the change can end this buff and drop its last owner, so the reference holds it
        // until the handler returns.
        const auto keep = shared_from_this();
        if ((dead->side() == effector().side()) == ofComrades) apply();
    });
}

void BuffAngry::onStart() {
    _referenceHp = effector().vo().curHp;
    bind(effector().vo().curHp, &BuffAngry::onHpChanged, fw::CallNow::No);
    playEffect();
}

void BuffAngry::onHpChanged(double hp) {
    // The bonus may itself go to curHp, and without this guard that write would enter the handler
    // again.
    if (_applying) return;
    // The reference moves at every change, gains included, so small losses never add up to reach
    // the threshold.
    const double lost = std::exchange(_referenceHp, hp) - hp;
    if (lost <= 0) return;
    // With a max hp of 1000, a fall from 800 to 650 measures 150 in points or 15 in percent. If
    // that reaches the threshold, a "%" bonus of 20 adds 30, a fifth of the loss.
    const double measure = textAt(1) == "v" ? lost : fw::round(lost / effector().vo().maxHp() * 100);
    if (measure < numberAt(2)) return;

    const double bonus = textAt(4) == "%" ? std::abs(lost * numberAt(5) / 100) : numberAt(5);
    const auto keep = shared_from_this();
    _applying = true;
    addToAttribute(*this, textAt(3), bonus);
    _applying = false;
}

void BuffRestraint::dealRestraint(const Unit& beAttackUnit) {
    if (hasFinal() || beAttackUnit.vo().race != numberAt(1)) return;
    auto& record = effector().vo();
    if (const auto value = record.attribute(textAt(2))) {
        // "v" adds the amount, and anything else multiplies by it: 500 with a factor of 1.2
        // becomes 600. Each hit builds on the value that the last one left.
        record.setAttribute(textAt(2), textAt(3) == "v" ? *value + numberAt(4) : *value * numberAt(4));
    }
    replayVisual();
}

}  // namespace gm::FightBuffer
