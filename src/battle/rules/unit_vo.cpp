/*
 * Builds the battle record of a unit from the server's entry and the table rows it names, and then
 * guards its health and fury. The constructor sets fury, template data, skills, position and buffs
 * in turn, and throws when the entry cannot make a unit, so no half-filled record remains. Later
 * changes go through the setters, which keep the values in range. `attribute` and `setAttribute`
 * open the same fields by name.
 */
#include "battle/rules/unit_vo.h"

#include <algorithm>

#include "battle/rules/bad_battle_value.h"
#include "battle/rules/formation.h"
#include "framework/util/math.h"
#include "model/core/character_vo.h"
#include "model/core/model_paths.h"
#include "model/core/util.h"
#include "protocol/p13.pb.h"
#include "tables/t_buff_template_table.h"
#include "tables/t_monster_battle_template_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_skill_template_table.h"

namespace gm::FightVo {

using namespace Fight::Config;
using Fight::BadBattleValue;
using Fight::rowNamedByServer;

namespace {

using Attr = FightUnitBaseAttrVo;

// Gives a pointer to the member, so that reading and writing by name share one table. Names must
// match exactly, and an unknown one gives null.
double Attr::*attrField(std::string_view name) {
    static constexpr std::pair<std::string_view, double Attr::*> FIELDS[] = {{"patk", &Attr::patk},
                                                                             {"matk", &Attr::matk},
                                                                             {"pdef", &Attr::pdef},
                                                                             {"mdef", &Attr::mdef},
                                                                             {"hp", &Attr::hp},
                                                                             {"cri", &Attr::cri},
                                                                             {"reCri", &Attr::reCri},
                                                                             {"block", &Attr::block},
                                                                             {"reBlock", &Attr::reBlock},
                                                                             {"order", &Attr::order},
                                                                             {"damageDesc", &Attr::damageDesc},
                                                                             {"damageInc", &Attr::damageInc}};
    for (const auto& [fieldName, field] : FIELDS) {
        if (fieldName == name) return field;
    }
    return nullptr;
}

/// The record's own whole numbers, which a buff may also name.
int FightUnitBaseVo::*numberField(std::string_view name) {
    using Vo = FightUnitBaseVo;
    // `UnitList::drop` finds the slot of a unit by the record's `row` and `col`, so these must
    // agree with the place in the grid.
    static constexpr std::pair<std::string_view, int Vo::*> FIELDS[] = {
        {"lvl", &Vo::lvl},   {"atkType", &Vo::atkType}, {"id", &Vo::id},     {"type", &Vo::type},
        {"camp", &Vo::camp}, {"career", &Vo::career},   {"star", &Vo::star}, {"quality", &Vo::quality},
        {"row", &Vo::row},   {"col", &Vo::col},         {"side", &Vo::side}, {"sex", &Vo::sex},
        {"race", &Vo::race}, {"style", &Vo::style}};
    for (const auto& [fieldName, field] : FIELDS) {
        if (fieldName == name) return field;
    }
    return nullptr;
}

Attr attrOf(const p13::battle_attribute& wire) {
    Attr attr;
    attr.patk = wire.patk();
    attr.matk = wire.matk();
    attr.pdef = wire.pdef();
    attr.mdef = wire.mdef();
    attr.hp = wire.hp();
    attr.cri = wire.cri();
    attr.reCri = wire.re_cri();
    attr.block = wire.block();
    attr.reBlock = wire.re_block();
    // The server's speed becomes `order`, the first key by which `UnitList::sort` arranges the
    // turns.
    attr.order = wire.speed();
    attr.damageDesc = wire.damage_desc();
    attr.damageInc = wire.damage_inc();
    return attr;
}

std::string playerModel(const p13::PCInfo& info) {
    // A model sent by the server wins; only 0 has one worked out from career, sex and star.
    if (info.model() != 0) return std::to_string(info.model());
    const auto model = Util::getCharacterModel(info.career(), info.sex(), Util::ModelType::BATTLE, info.star());
    if (!model) throw BadBattleValue("no model for a player of career " + std::to_string(info.career()));
    return model->id;
}

BuffVoPtr buffNamedByServer(int buffId) {
    return std::make_shared<FightUnitBuffVo>(rowNamedByServer(&tables::BuffTemplate::buff_id, buffId, "buff"));
}

}  // namespace

// `side` is computed from the member `camp`, and members are initialised in the order of their
// declaration, so `camp` must be declared before it. A quality of 0 is read as 1, and a missing
// attack type as `ATK_TYPE_ATT`.
FightUnitBaseVo::FightUnitBaseVo(const p13::BattleUnit& detail, Style formation)
    : id(detail.id()),
      type(detail.type()),
      protoId(Id64::from(detail.proto_id())),
      heroId(Id64::from(detail.hero_id())),
      camp(detail.camp()),
      side(camp == 1 ? SIDE_LEFT : SIDE_RIGHT),
      row(detail.line()),
      col(detail.column()),
      lvl(detail.lvl()),
      atkType(detail.has_attack_type() ? detail.attack_type() : ATK_TYPE_ATT),
      career(detail.pc_info().career()),
      star(detail.pc_info().star()),
      quality(detail.pc_info().quality() == 0 ? 1 : detail.pc_info().quality()),
      isMirrorImage(detail.mirror_image() == 1),
      curHp(detail.cur_hp()),
      maxHp(detail.attr().hp()),
      baseAttr(attrOf(detail.attr())),
      totemList(detail.totem().begin(), detail.totem().end()),
      beastInfo{detail.beast_hire_time(), detail.beast_lv()} {
    // The maximum comes first because changing it can fill the current fury. For a total of 4 and
    // a current 1, the fury goes to 4 and then to 1; in the other order the fill would overwrite
    // the server's value.
    setMaxFury(detail.total_fury());
    setCurFury(detail.cur_fury());
    readTemplate(detail);
    readSkills(detail);

    const auto slot = Fight::slotPosition(formation, side, row, col);
    // The exception leaves the constructor, so the unit is not made and `UnitList::createUnit`
    // answers null.
    if (!slot) throw BadBattleValue("battle unit " + std::to_string(id) + " stands outside the formation");
    birthPos = *slot;

    for (const int buffId : detail.alone_buff_list()) initBuffList.push_back(buffNamedByServer(buffId));
    for (const auto& buff : detail.buff_list()) {
        teamBuffList.push_back({buffNamedByServer(buff.id()), buff.target_round()});
    }
}

void FightUnitBaseVo::readTemplate(const p13::BattleUnit& detail) {
    // Only the low half of the id names a table row, and only for heroes and monsters. A player
    // has no row here: name, sex and model come from the entry's own player info.
    const int key = static_cast<int>(protoId.low);
    if (type == UNIT_TYPE_PLAYER) {
        templateId = playerModel(detail.pc_info());
        name = detail.pc_info().nick_name();
        sex = detail.pc_info().sex();
    } else if (type == UNIT_TYPE_FRIEND) {
        const auto& hero = rowNamedByServer(&tables::PartnerTemplate::id, key, "hero");
        templateId = hero.model;
        name = hero.name;
        sex = SEX_UNION;
        race = hero.race;
        style = hero.style;
    } else if (type == UNIT_TYPE_MONSTER) {
        const auto& monster = rowNamedByServer(&tables::MonsterBattleTemplate::id, key, "monster");
        templateId = monster.pic;
        name = monster.name;
        sex = monster.sex;
        race = monster.race;
        style = monster.monster_type;
        // For a monster `style` holds its type: 10 and 14 are bosses, 9 and 15 are not.
        // `FightUnitMonster::initialize` registers the boss by this flag.
        isBoss = style >= 10 && style <= 14;
    } else {
        throw BadBattleValue("无法识别的战斗单元 " + std::to_string(type));
    }
    // Comes after the branches, since each of them assigns the name anew.
    if (isMirrorImage) name += "(镜像)";
}

void FightUnitBaseVo::readSkills(const p13::BattleUnit& detail) {
    for (const auto& entry : detail.skill_list()) {
        const auto& row = rowNamedByServer(&tables::SkillTemplate::id, entry.skill_id(), "skill");
        skillList.push_back(std::make_shared<FightUnitSkillVo>(row, entry.skill_index()));
    }
    // Union skills come first, then the higher fury cost; equal ones keep the server's order.
    // Costs 0 and 2 with a union skill of 4 become union 4, 2, 0. `FightUnitPlayer` relies on
    // this: automatic play reads from the front, and the expired timer takes from the back.
    std::stable_sort(skillList.begin(), skillList.end(), [](const SkillPtr& a, const SkillPtr& b) {
        return std::pair(a->isUnion, a->costFury) > std::pair(b->isUnion, b->costFury);
    });
    for (const auto& skill : skillList) {
        // Passive skills stay in `skillList` too; both lists share the same objects. Filling this
        // one after the sort gives it the same order.
        if (skill->isPassive) passiveSkillList.push_back(skill);
    }
}

void FightUnitBaseVo::setCurHp(double hp) {
    // Keeps health between 0 and the maximum: with a maximum of 100, 130 becomes 100 and -5
    // becomes 0. There is no test for death here, so a direct call can raise a unit from 0, while
    // `changeHp` and the "curHp" attribute leave a dead one alone.
    curHp = fw::round(std::max(std::min(hp, maxHp()), 0.0));
}

void FightUnitBaseVo::changeHp(double amount) {
    if (curHp() > 0 && amount != 0) setCurHp(curHp() + amount);
}

void FightUnitBaseVo::setMaxHp(double hp) {
    const double before = maxHp();
    // From now on the maximum is independent, and `setAttribute` no longer copies `baseAttr.hp`
    // over it.
    _maxHpWritten = true;
    maxHp = std::max(hp, 0.0);
    if (curHp() <= 0) return;
    // Current health moves by the same amount as the maximum. At 80 of 100, a new maximum of 150
    // gives 130. A new maximum of 10 would give -10, so the unit is kept at 1: losing maximum
    // health does not kill while the maximum is at least 1. A dead unit stays at 0.
    const double moved = curHp() + maxHp() - before;
    setCurHp(moved > 0 ? moved : 1);
}

void FightUnitBaseVo::setCurFury(double fury) {
    // `std::clamp` needs an upper bound that is not below the lower one; `setMaxFury` ensures it
    // by keeping the maximum at 0 or more.
    curFury = std::clamp(fury, 0.0, maxFury());
}

void FightUnitBaseVo::setMaxFury(double fury) {
    if (fury == maxFury()) return;
    maxFury = std::max(fury, 0.0);
    // A changed maximum above the current fury fills it up: 1 of 4 with a new maximum of 6 becomes
    // 6 of 6. Setting the same maximum again returns earlier and fills nothing.
    if (maxFury() > curFury()) curFury = maxFury();
}

// "hp" reads the base attribute, which is apart from "curHp" and "maxHp". An unknown name gives no
// value, as distinct from a value of 0.
std::optional<double> FightUnitBaseVo::attribute(std::string_view attributeName) const {
    if (attributeName == "curHp") return curHp();
    if (attributeName == "maxHp") return maxHp();
    if (attributeName == "curFury") return curFury();
    if (attributeName == "maxFury") return maxFury();
    if (attributeName == "curRound") return curRound();
    if (const auto field = numberField(attributeName)) return this->*field;
    if (const auto field = attrField(attributeName)) return baseAttr.*field;
    return std::nullopt;
}

// The guarded values go through their setters, so their limits hold for writes by name as well.
// Whole-number fields are converted by `fw::toInt`, and an unknown name changes nothing.
void FightUnitBaseVo::setAttribute(std::string_view attributeName, double value) {
    if (attributeName == "curHp") {
        if (curHp() > 0) setCurHp(value);
    } else if (attributeName == "maxHp") {
        setMaxHp(value);
    } else if (attributeName == "curFury") {
        setCurFury(value);
    } else if (attributeName == "maxFury") {
        setMaxFury(value);
    } else if (attributeName == "curRound") {
        curRound = fw::toInt(value);
    } else if (const auto field = numberField(attributeName)) {
        this->*field = fw::toInt(value);
    } else if (const auto field = attrField(attributeName)) {
        baseAttr.*field = value;
        // Until `setMaxHp` has run, the maximum follows the base attribute: writing "hp" as 500
        // makes the maximum 500 and leaves the current health as it is. After "maxHp" was set to
        // 300, the same write keeps 300.
        if (!_maxHpWritten) maxHp = baseAttr.hp;
    }
}

// Level and experience come from this client's own character, not from `detail`, even when the
// commanded unit is the friend who came to help.
FightUnitPlayerVo::FightUnitPlayerVo(const p13::BattleUnit& detail, Style formation)
    : FightUnitBaseVo(detail, formation), oldLevel(Util::getCharacterLevel()), oldExp(Util::getCharacterVO().exp()) {}

}  // namespace gm::FightVo
