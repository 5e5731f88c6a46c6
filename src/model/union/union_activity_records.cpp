/*
 * Turns server answers and table rows into the guild records that screens read. Rankings are built
 * and sorted aside before being handed over, while the beast's cooldowns, costs and gains are
 * computed on demand from its stamps, its level and the tables. Cooldowns are measured against
 * Util::getServerTime. unionMyList is more than a getter, since it also refreshes myScore.
 */
#include "model/union/union_activity_records.h"

#include <algorithm>
#include <tuple>

#include "model/core/character_data_proxy.h"
#include "model/core/prompts.h"
#include "model/core/spending.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/union/union_data_proxy.h"
#include "protocol/p30.pb.h"
#include "tables/t_guild_trial_table.h"
#include "tables/t_union_beast_foster_table.h"
#include "tables/t_union_beast_level_table.h"

namespace gm::Union {
namespace {

// Relies on the table's rows being in ascending order of level; an empty table gives 0.
template <class Row>
int lastLevelOf() {
    const auto rows = tables::all<Row>();
    return rows.empty() ? 0 : rows.back()->level;
}

// Goes negative once the period is over: start 1000 and period 600 give 500 at time 1100 and -10
// at 1610.
std::int64_t secondsLeft(std::int64_t start, int period) {
    return start + period - Util::getServerTime();
}

}  // namespace

UnionScoreList unionScoresOf(const p30::sc_30106& answer) {
    UnionScoreList scores;
    for (const auto& guild : answer.league()) scores.push_back({guild.id(), guild.name(), guild.score()});
    // Comparing with > puts the highest first: ids 3, 7 and 5 with scores 50, 50 and 80 come out
    // as 5, 7, 3.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const auto& a, const auto& b) { return std::tie(a.score, a.id) > std::tie(b.score, b.id); });
    return scores;
}

void UnionBattleVo::initPreviousKingUnion(const p30::sc_30109& answer) {
    std::vector<PreviousKing> kings;
    for (const auto& king : answer.history_list()) kings.push_back({king.time(), king.name(), king.score()});
    previousKingUnionList = std::move(kings);
}

MemberScoreList UnionBattleVo::unionMyList() {
    const auto& proxy = fw::getDataProxy<UnionDataProxy>();
    if (!proxy.hasUnion() || !myUnionInfo()) return {};

    const Id64 me = Util::getCharacterVO().id;
    // Works on a copy, so the names and the order never reach the stored list, which handle30110
    // goes on updating.
    MemberScoreList scores = *myUnionInfo();
    for (MemberScore& entry : scores) {
        if (const MemberPtr member = proxy.getMemberVoFromMemberList(entry.id)) {
            entry.name = member->nickName;
            entry.job = member->jobString();
        }
        // If the player is not in the list, myScore keeps its last value.
        if (entry.id == me) myScore = entry.score;
    }
    // true sorts above false, so the player leads whatever the score: with 10 against 30 and 20
    // the order is 10, 30, 20.
    const auto standing = [me](const MemberScore& each) { return std::tuple(each.id == me, each.score, each.id.low); };
    std::stable_sort(scores.begin(), scores.end(),
                     [&](const auto& a, const auto& b) { return standing(a) > standing(b); });
    return scores;
}

// Assignment announces the level, edit() does not. handle33098 passes -1 when the player leaves
// the guild.
void UnionTrialVo::setCurrentLevel(int level) {
    if (level >= 0)
        currentLevel = level;
    else
        currentLevel.edit() = level;
}

int UnionTrialVo::maxLevel() {
    return lastLevelOf<tables::GuildTrial>();
}

// The last second still counts: a stamp of 1000 blocks up to and including 1600.
bool UnionBeastVo::isInFosterCD() const {
    return secondsLeft(lastFosterStamp, FOSTER_CD) >= 0;
}

std::string UnionBeastVo::fosterCD() const {
    return TimeText::formatMMSS(std::max<std::int64_t>(secondsLeft(lastFosterStamp, FOSTER_CD), 0));
}

bool UnionBeastVo::isInHireCD() const {
    return secondsLeft(lastHireStamp, HIRE_CD) >= 0;
}

std::string UnionBeastVo::hireCD() const {
    return TimeText::formatTimeToDDMMSS(std::max<std::int64_t>(secondsLeft(lastHireStamp, HIRE_CD), 0));
}

bool UnionBeastVo::isMaxLv() const {
    return lv >= lastLevelOf<tables::UnionBeastLevel>();
}

// The row of the level being worked towards; at the top level it stays on the last row instead of
// running past the table.
int UnionBeastVo::nextExp() const {
    const int level = isMaxLv() ? lastLevelOf<tables::UnionBeastLevel>() : lv + 1;
    const auto* row = tables::find(&tables::UnionBeastLevel::level, level);
    return row ? row->exp : 0;
}

UnionBeastVo::Cost UnionBeastVo::getFosterCost(int fosterType) {
    const auto* row = tables::find(&tables::UnionBeastFoster::type, fosterType);
    return row ? Cost{row->money.amount, row->money.currency} : Cost{};
}

// An unknown type has currency 0 and so fails without a prompt. Calling this can open a dialogue,
// so it is no silent test.
bool UnionBeastVo::fosterMoneyEnough(int fosterType) {
    const Cost cost = getFosterCost(fosterType);
    if (cost.currency == GOLD) return Util::useGold(cost.amount, true);
    if (cost.currency != CRYSTAL) return false;
    if (fw::getDataProxy<Character::CharacterDataProxy>().getDiamondCount() >= cost.amount) return true;
    prompts().queryRecharge();
    return false;
}

int UnionBeastVo::getFosterAddExp(int fosterType) {
    const auto* row = tables::find(&tables::UnionBeastFoster::type, fosterType);
    return row ? row->add_exp : 0;
}

// At level 3 the three types give 16, 40 and 400.
int UnionBeastVo::getFosterGainUnionContribute(int fosterType) const {
    switch (fosterType) {
        case NOR: return 10 + 2 * lv;
        case ADV: return 25 + 5 * lv;
        case GOD: return 250 + 50 * lv;
        default: return 0;
    }
}

}  // namespace gm::Union
