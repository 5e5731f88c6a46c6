/*
 * Keeps the guild battle's record in step with the server and sends the player's battle requests.
 * Score lists arrive whole through 30106, guarded by version numbers, and between those answers
 * the 30110 pushes add single gains to the lists held. The guild ranking has two forms that
 * takeGuildScores keeps apart: a king with its league, or all guilds together. Properties announce
 * changes as they are written, so the order of writes matters to listeners.
 */
#include "model/union/union_battle_command.h"

#include "framework/util/math.h"
#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_events.h"
#include "model/union/union_routes.h"
#include "protocol/p30.pb.h"

namespace gm::Union {
namespace {

enum Result { SUCCESS = 0, SCORE_TOO_LOW = 3 };

// Called for success as well; a code for which UnionBattleCfg has no text stays silent.
void toastResult(int code) {
    if (const auto text = UnionBattleCfg(code)) prompts().toast(*text);
}

/// A score stays within its type, whatever the server adds.
int raised(int score, int delta) {
    // A double holds the sum of two ints exactly, so the addition cannot overflow before toInt
    // brings it back: 2147483647 + 10 is still correct at this point.
    return fw::toInt(static_cast<double>(score) + delta);
}

/// The list keeps its order.
template <class List, class Id>
void addScore(fw::Property<std::optional<List>>& scores, Id id, int delta) {
    // Without a list there is nothing to raise, and the gain is not kept for later.
    if (!scores()) return;
    for (auto& entry : *scores.edit()) {
        if (entry.id == id) entry.score = raised(entry.score, delta);
    }
    // edit() changes entries silently, so this single call announces the result once, after the
    // loop.
    scores.notify();
}

/// Announces only if there was a value.
template <class T>
void drop(fw::Property<std::optional<T>>& held) {
    if (held()) held = std::nullopt;
}

// The form no longer valid is dropped before the new one is filled, so listeners never see both at
// once. A king id of 0 means that there is no king guild.
void takeGuildScores(UnionBattleVo& battle, const p30::sc_30106& answer) {
    if (const auto& king = answer.king(); king.id() > 0) {
        drop(battle.allUnionInfo);
        battle.kingUnionInfo = UnionKingInfo{king.id(), king.name(), king.score()};
        battle.leagueUnionInfo = unionScoresOf(answer);
    } else {
        drop(battle.kingUnionInfo);
        drop(battle.leagueUnionInfo);
        battle.allUnionInfo = unionScoresOf(answer);
    }
}

}  // namespace

// Both members are references into the proxy, which must outlive this command.
UnionBattleCommand::UnionBattleCommand(UnionDataProxy& proxy)
    : Command("Union.UnionBattleCommand"), _proxy(proxy), _battle(proxy.unionBattleVo) {}

void UnionBattleCommand::initialize() {
    addProtocolHandler(&UnionBattleCommand::handle30101);
    addProtocolHandler(&UnionBattleCommand::handle30102);
    addProtocolHandler([this](const p30::sc_30103& push) { _battle.clearOutNum = push.num(); });
    addProtocolHandler([](const p30::sc_30104& answer) { toastResult(answer.ret()); });
    addProtocolHandler(&UnionBattleCommand::handle30105);
    addProtocolHandler(&UnionBattleCommand::handle30106);
    addProtocolHandler([](const p30::sc_30108& answer) { toastResult(answer.ret()); });
    addProtocolHandler([this](const p30::sc_30109& answer) { _battle.initPreviousKingUnion(answer); });
    addProtocolHandler(&UnionBattleCommand::handle30110);
}

void UnionBattleCommand::send30104(Id64 userId) {
    p30::cs_30104 request;
    userId.writeTo(*request.mutable_user_id());
    send(request);
}

void UnionBattleCommand::send30104(int monsterId) {
    p30::cs_30104 request;
    request.set_monster_id(monsterId);
    send(request);
}

// Sends the versions of the lists held, so that handle30106 can tell by comparison which list the
// answer renews.
void UnionBattleCommand::send30106() {
    p30::cs_30106 request;
    request.set_time(_battle.serverAllUnionRefreshTime);
    request.set_self_time(_battle.serverMyUnionRefreshTime);
    send(request);
}

// Only the king's id comes with this message; name and score start as empty and 0. The notices run
// last, so the state and times they find are those of this answer.
void UnionBattleCommand::handle30101(const p30::sc_30101& answer) {
    if (answer.king_id() > 0)
        _battle.kingUnionInfo = UnionKingInfo{answer.king_id()};
    else
        drop(_battle.kingUnionInfo);
    _battle.currActState = answer.flag();
    _battle.actOpenTime = answer.start_time();
    _battle.actCloseTime = answer.end_time();
    _proxy.notices.showBroadCastUnionBattleBeforeActOpen();
    _proxy.notices.showBroadCastUnionBattleActOpen();
}

// The protection time is stored before the view opens. With too low a score, the number of
// purchases made decides: 0 brings up the offer, 1 or more only the toast.
void UnionBattleCommand::handle30102(const p30::sc_30102& answer) {
    toastResult(answer.ret());
    if (answer.ret() == SUCCESS) {
        _battle.activeTime = answer.protect_time();
        UNION_BATTLE_MAIN_VIEW.open();
    } else if (answer.ret() == SCORE_TOO_LOW) {
        _battle.scoreBuyTimes = answer.buy_times();
        if (answer.buy_times() == 0) _proxy.showBuyScoreTip();
    }
}

// The time and the purchases are taken from every push; the event and the offer follow only when
// the player was put out, which is out equal to 1.
void UnionBattleCommand::handle30105(const p30::sc_30105& push) {
    _battle.activeTime = push.time();
    _battle.scoreBuyTimes = push.buy_times();
    if (push.out() != 1) return;
    sendStateEvent(UNION_EVENT.UNION_BATTLE_CLEAR_OUT);
    if (push.buy_times() == 0) _proxy.showBuyScoreTip();
}

// A list is replaced only if its version differs: with 5 held, an answer of 5 leaves the list
// alone and 7 replaces it. The versions are stored last because both comparisons need the old
// ones. Members get just id and score here; unionMyList adds name and job.
void UnionBattleCommand::handle30106(const p30::sc_30106& answer) {
    if (answer.time() != _battle.serverAllUnionRefreshTime) takeGuildScores(_battle, answer);
    if (answer.self_time() != _battle.serverMyUnionRefreshTime) {
        MemberScoreList members;
        for (const auto& user : answer.users()) members.push_back({Id64::from(user.id()), user.score()});
        _battle.myUnionInfo = std::move(members);
    }
    _battle.serverAllUnionRefreshTime = answer.time();
    _battle.serverMyUnionRefreshTime = answer.self_time();
}

// One gain counts twice, for the player and for the guild. The guild's score sits in one of three
// places: the list of all guilds, the king's record or the league. The king branch dereferences
// the record, so judgeMeKingUnion must be true only while one is held.
void UnionBattleCommand::handle30110(const p30::sc_30110& push) {
    if (!_proxy.hasUnion()) return;
    const int guildId = _proxy.myUnion()->id;
    addScore(_battle.myUnionInfo, Util::getCharacterVO().id, push.delta());
    if (_battle.allUnionInfo()) {
        addScore(_battle.allUnionInfo, guildId, push.delta());
    } else if (_proxy.judgeMeKingUnion()) {
        auto& king = *_battle.kingUnionInfo.edit();
        king.kingUnionScore = raised(king.kingUnionScore, push.delta());
        _battle.kingUnionInfo.notify();
    } else {
        addScore(_battle.leagueUnionInfo, guildId, push.delta());
    }
}

}  // namespace gm::Union
