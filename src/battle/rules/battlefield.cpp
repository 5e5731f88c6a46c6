/*
 * Holds the record, units, star rating and log of the current battle, and answers the questions of
 * the rules about rounds, victory and positions. setUp replaces the record and the units together,
 * and the previous ones are released later. Direct access to these parts throws before the first
 * battle, while look-ups fall back on an empty unit list. The round checks compare each unit's
 * curRound with the battle's.
 */
#include "battle/rules/battlefield.h"

#include <algorithm>

#include "battle/rules/battle_log.h"
#include "battle/rules/formation.h"
#include "battle/rules/unit_kinds.h"
#include "framework/error.h"
#include "framework/runtime.h"

namespace gm {

using namespace Fight::Config;

namespace {

// nextSummonId increments before it returns, so the first summoned unit of a battle gets 100001.
constexpr int SUMMON_ID_BASE = 100000;

template <class T>
T& ofBattle(const std::shared_ptr<T>& part) {
    if (!part) throw fw::Error("no battle has been set up");
    return *part;
}

}  // namespace

Battlefield::Battlefield() = default;
Battlefield::~Battlefield() = default;

void Battlefield::setUp(std::shared_ptr<FightData::FightSceneVo> record) {
    // Whoever enters the last battle again may still be reading it.
    fw::Runtime::current().releaseLater(std::exchange(_vo, std::move(record)));
    // The log is not replaced here. Until dropLog has run, plugLog keeps returning the old
    // recorder, which is bound to the earlier record.
    fw::Runtime::current().releaseLater(std::exchange(_units, std::make_shared<FightPlugin::UnitList>(*this)));
    _unitIdIndex = SUMMON_ID_BASE;
    _star = std::make_shared<FightPlugin::Star>(*this);
}

FightData::FightSceneVo& Battlefield::vo() const {
    return ofBattle(_vo);
}

FightPlugin::UnitList& Battlefield::plugUnitList() const {
    return ofBattle(_units);
}

FightPlugin::Star& Battlefield::plugStar() const {
    return ofBattle(_star);
}

FightPlugin::BattleLog& Battlefield::plugLog() {
    if (!_log) {
        _log = std::make_unique<FightPlugin::BattleLog>();
        // Recording starts at this first call, so rounds that passed before it are missing from
        // the log.
        _log->initialize(vo());
    }
    return *_log;
}

void Battlefield::dropLog() {
    _log.reset();
}

UnitPtr Battlefield::playerUnit() const {
    return units().playerUnit;
}

std::shared_ptr<FightUnit::FightUnitPlayer> Battlefield::ownPlayerUnit() const {
    return std::dynamic_pointer_cast<FightUnit::FightUnitPlayer>(playerUnit());
}

const UnitGrid& Battlefield::getSideUnitList(int side) const {
    return units().getSideUnitList(side);
}

const Units& Battlefield::allUnits() const {
    return units().all();
}

const Units& Battlefield::actingOrder() const {
    return units().order();
}

UnitPtr Battlefield::getUnitById(int id) const {
    return units().getUnitById(id);
}

UnitPtr Battlefield::getUnitByProtoId(Id64 protoId) const {
    return units().getUnitByProtoId(protoId);
}

UnitPtr Battlefield::getUnitByPos(int side, int row, int col) const {
    return units().getUnitByPos(side, row, col);
}

pf::Vec2 Battlefield::getUnitPos(int row, int col, int side, std::optional<Style> style) const {
    // Without a battle the grid falls back on the 4*4 style and no wave shift is added.
    const auto slot = Fight::slotPosition(style.value_or(_vo ? _vo->style() : STYLE_4_4), side, row, col);
    if (!slot) return {};
    return *slot + pf::Vec2(_vo ? _vo->waveShift(_vo->curWave) : 0, 0);
}

bool Battlefield::allEffectPlayEnd() const {
    return std::none_of(actingOrder().begin(), actingOrder().end(), [](auto& unit) { return unit->playingEffect(); });
}

bool Battlefield::thisRoundFinished() {
    const int round = vo().curRound;
    for (const auto& unit : actingOrder()) {
        // One unit that can act and has not is enough to keep the round open, and then no try
        // round is touched.
        if (unit->vo().curRound() != round && unit->canAct()) return false;
    }
    // The loop runs over a copy, so it stays valid even if a reaction to the change alters the
    // acting order.
    for (const auto& unit : Units(actingOrder())) unit->setMyTryRound(round);
    return true;
}

void Battlefield::closeRound() {
    // With every curRound equal to the battle's, the next thisRoundFinished finds nobody left to
    // wait for.
    for (const auto& unit : Units(actingOrder())) unit->vo().curRound = vo().curRound();
}

bool Battlefield::thisRoundMyWin() const {
    return playerUnit() && isSideDead(SIDE_RIGHT);
}

bool Battlefield::thisRoundMyLose() const {
    // The last permitted round can still be played: with a maxRound of 20 the battle is lost at
    // 21, not at 20. If both sides are dead, this and thisRoundMyWin are both true, so the order
    // in which a caller asks matters.
    return playerUnit() && (vo().focusLose || isSideDead(SIDE_LEFT) || vo().curRound() > vo().maxRound());
}

bool Battlefield::isSideDead(int side) const {
    // A side without units counts as dead, so the result means something only after both sides
    // have been placed.
    return std::all_of(allUnits().begin(), allUnits().end(),
                       [side](const UnitPtr& unit) { return unit->side() != side || unit->isDead(); });
}

}  // namespace gm
