/*
 * Adds, removes and orders the units, keeping the side grids, the creation list and the acting
 * order in step. `createUnit` is the one place that enters a unit into all three, and `drop` the
 * one that takes it out. The battle record remembers the last fighter as an index into the acting
 * order, so code that shifts that order in mid-round notes the unit first and looks up its index
 * again afterwards.
 */
#include "battle/rules/unit_list.h"

#include <algorithm>

#include "battle/rules/battlefield.h"
#include "battle/rules/unit_kinds.h"
#include "framework/error.h"
#include "framework/util/lists.h"
#include "framework/util/math.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "platform/base/log.h"
#include "protocol/p13.pb.h"
#include "scene/role/role_base.h"
#include "ui/models/armature.h"

namespace gm::FightPlugin {

using namespace Fight::Config;
using namespace FightUnit;

namespace {

// Expects the camp as shown, after `shownCamp`. The unit record derives its side by the same test,
// so the slot checked before creation is the slot the unit takes.
int sideOfCamp(int camp) {
    return camp == 1 ? SIDE_LEFT : SIDE_RIGHT;
}

template <class Test>
UnitPtr firstOf(const Units& units, Test test) {
    const auto found = std::find_if(units.begin(), units.end(), [&](const UnitPtr& unit) { return test(*unit); });
    return found == units.end() ? nullptr : *found;
}

UnitPtr makeUnit(Battlefield& field, const p13::BattleUnit& detail) {
    if (detail.type() == UNIT_TYPE_FRIEND) return std::make_shared<FightUnitFriend>(field, detail);
    // Every type but hero and player becomes a monster here; `createUnit` has already turned away
    // the types that are no unit.
    if (detail.type() != UNIT_TYPE_PLAYER) return std::make_shared<FightUnitMonster>(field, detail);

    // In the apple garden this client also commands the friend who came to help.
    const bool commanded = Util::getCharacterVO().isMe(Id64::from(detail.proto_id())) ||
                           (detail.camp() == 1 && field.vo().sceneType == SCENE_TYPE_APPLE);
    if (commanded) return std::make_shared<FightUnitPlayer>(field, detail);
    return std::make_shared<FightUnitUser>(field, detail);
}

}  // namespace

bool isUnitKind(const p13::BattleUnit& detail) {
    const int type = detail.type();
    return type == UNIT_TYPE_PLAYER || type == UNIT_TYPE_FRIEND || type == UNIT_TYPE_MONSTER;
}

Units unitsOf(const UnitGrid& grid) {
    Units units;
    for (const auto& [row, columns] : grid) {
        for (const auto& [col, unit] : columns) units.push_back(unit);
    }
    return units;
}

UnitPtr unitAt(const UnitGrid& grid, int row, int col) {
    const auto columns = grid.find(row);
    if (columns == grid.end()) return nullptr;
    const auto unit = columns->second.find(col);
    return unit == columns->second.end() ? nullptr : unit->second;
}

UnitPtr UnitList::createUnit(p13::BattleUnit detail, bool disableInterlude) {
    // The entry is a copy, so its camp can be replaced by the shown one. Callers pass the server's
    // camp unchanged, or it would be converted twice.
    detail.set_camp(_field.vo().shownCamp(detail.camp()));
    if (!isUnitKind(detail)) {
        pf::log("battle", "无法识别的战斗单元 " + std::to_string(detail.type()));
        return nullptr;
    }
    if (getUnitByPos(sideOfCamp(detail.camp()), detail.line(), detail.column())) {
        pf::log("battle", "the slot of unit " + std::to_string(detail.id()) + " is taken");
        return nullptr;
    }
    UnitPtr unit;
    // Building the record throws when, for instance, the slot lies outside the formation. The
    // lists are touched only after success, so a failed unit leaves no trace in them.
    const bool made = fw::guarded("battle unit", [&] { unit = makeUnit(_field, detail); });
    if (!made) return nullptr;

    _all.push_back(unit);
    // The unit goes to the end of the acting order whatever its speed; `flushSide` and
    // `createSummonUnit` call `sort` afterwards.
    _order.push_back(unit);
    gridOf(unit->side())[unit->vo().row][unit->vo().col] = unit;
    unit->initialize(disableInterlude);
    return unit;
}

UnitPtr UnitList::createSummonUnit(const p13::BattleUnit& detail) {
    auto& battle = _field.vo();
    const int side = sideOfCamp(battle.shownCamp(detail.camp()));
    // The slot has to be freed first, as `createUnit` refuses a taken one.
    if (const auto occupant = getUnitByPos(side, detail.line(), detail.column())) removeUnit(occupant);

    const auto last = lastFighter();
    const auto unit = createUnit(detail, true);
    if (!unit) return nullptr;
    sort();
    unit->role()->plugArmature->setOpacity(0);
    if (!last) return unit;

    battle.lastFighterIndex = fw::indexOf(_order, last);
    // Example: in A, B, C the unit B acted last, and the summoned S sorts in before it, giving A,
    // S, B, C. The index moves from 1 to 2, and S, standing ahead of B, is marked as having had
    // its try in this round. Behind B it would stay unmarked.
    if (fw::indexOf(_order, unit) < battle.lastFighterIndex) unit->setMyTryRound(battle.curRound);
    return unit;
}

void UnitList::flushSide(const std::vector<p13::BattleUnit>& details) {
    if (details.empty()) return;
    const int side = sideOfCamp(_field.vo().shownCamp(details.front().camp()));
    // `unitsOf` returns its own list, so dropping units from the grid does not disturb the loop.
    for (const auto& unit : unitsOf(gridOf(side))) drop(unit);
    // `drop` leaves emptied rows behind as keys. Clearing them matters to `locateOther`, which
    // counts the rows the grid holds.
    gridOf(side).clear();

    for (const auto& detail : details) createUnit(detail);
    // `sort` looks for a player only while none is known, so the search is repeated here;
    // otherwise `playerUnit` would go on holding a dropped unit.
    if (side == SIDE_LEFT) findPlayerUnit();
    sort();
}

void UnitList::removeUnit(const UnitPtr& unit) {
    const auto last = lastFighter();
    drop(unit);
    // Erasing shifts the later units forward: in A, B, C with C last at index 2, removing A makes
    // it 1.
    if (last && last != unit) _field.vo().lastFighterIndex = fw::indexOf(_order, last);
}

// Takes the pointer by value, so the unit lives until it is finalized even when the lists held the
// last other references.
void UnitList::drop(UnitPtr unit) {
    gridOf(unit->side())[unit->vo().row].erase(unit->vo().col);
    std::erase(_all, unit);
    std::erase(_order, unit);
    unit->finalize();
}

UnitPtr UnitList::findPlayerUnitOnce() {
    if (!playerUnit()) findPlayerUnit();
    return playerUnit();
}

void UnitList::sort() {
    // The player unit goes to the front by having its speed overwritten, not by a case of its own
    // in the comparison. The new value stays in the record.
    if (const auto player = findPlayerUnitOnce()) player->vo().baseAttr.order = fw::maxValue;

    // At equal speed the server's first camp acts first, on whichever side it is shown.
    const int firstSide = _field.vo().sideNeedReverse ? SIDE_RIGHT : SIDE_LEFT;
    const auto key = [&](const UnitPtr& unit) {
        const auto& vo = unit->vo();
        // The speed is negated so that the fastest comes first. Between equals, `false` sorts
        // before `true`, which puts `firstSide` ahead; then the lower row and the lower column
        // win.
        return std::tuple(-vo.baseAttr.order, vo.side != firstSide, vo.row, vo.col);
    };
    std::stable_sort(_order.begin(), _order.end(), [&](const UnitPtr& a, const UnitPtr& b) { return key(a) < key(b); });
}

void UnitList::finalize() {
    // Walks over a copy, so a unit that changes the list while it is finalized cannot break the
    // loop.
    for (const auto& unit : Units(_all)) unit->finalize();
}

void UnitList::findPlayerUnit() {
    const Units left = unitsOf(_left);
    // The type of the object tells the commanded unit from other players, as both carry the same
    // unit type. With several commanded units the first in grid order wins; with no player at all
    // the property becomes null.
    const auto own = firstOf(left, [](auto& unit) { return dynamic_cast<FightUnitPlayer*>(&unit) != nullptr; });
    playerUnit = own ? own : firstOf(left, [](auto& unit) { return unit.vo().type == UNIT_TYPE_PLAYER; });
}

UnitPtr UnitList::lastFighter() const {
    const auto* unit = fw::elementAt(_order, _field.vo().lastFighterIndex);
    return unit ? *unit : nullptr;
}

UnitGrid& UnitList::gridOf(int side) {
    return side == SIDE_LEFT ? _left : _right;
}

const UnitGrid& UnitList::getSideUnitList(int side) const {
    return side == SIDE_LEFT ? _left : _right;
}

UnitPtr UnitList::getUnitById(int id) const {
    return firstOf(_all, [&](auto& unit) { return unit.vo().id == id; });
}

UnitPtr UnitList::getUnitByProtoId(Id64 protoId) const {
    return firstOf(_all, [&](auto& unit) { return unit.vo().protoId == protoId; });
}

UnitPtr UnitList::getUnitByPos(int side, int row, int col) const {
    // `getSideUnitList` answers the right grid for anything but the left side, so an invalid side
    // has to be stopped here.
    if (side != SIDE_LEFT && side != SIDE_RIGHT) return nullptr;
    return unitAt(getSideUnitList(side), row, col);
}

UnitPtr UnitList::getUnitByTemplateId(int side, int templateId) const {
    // Several units can share a template; the one created first is returned.
    return firstOf(_all, [&](auto& unit) { return unit.side() == side && unit.portraitId() == templateId; });
}

}  // namespace gm::FightPlugin
