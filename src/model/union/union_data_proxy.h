// The guild's model: the player's guild, the guild lists, the records of its activities and the guild copy.
#pragma once

#include <optional>
#include <vector>

#include "framework/data_proxy.h"
#include "model/core/hero_vo.h"
#include "model/team/team_dungeon.h"
#include "model/union/union_activity_records.h"
#include "model/union/union_notices.h"
#include "model/union/union_records.h"

namespace tables {
struct GuildTeamDup;
struct WorkLimit;
}  // namespace tables

namespace gm::Union {

class UnionBattleCommand;
class UnionBeastCommand;
class UnionCommand;

class UnionDataProxy : public fw::DataProxy, public TeamDungeon {
public:
    /// The guild level from which its boss and battle are announced and marked.
    static constexpr int UNION_LEVEL_LIMIT = 3;
    /// The player levels that open the guild and its battle.
    const int UNION_OEPN_LEVEL;
    const int UNION_BATTLE_OEPN_LEVEL;

    UnionDataProxy();
    void initialize() override;

    UnionCommand& net() const { return *_net; }
    UnionBattleCommand& unionBattleNet() const { return *_battleNet; }
    UnionBeastCommand& unionBeastNet() const { return *_beastNet; }

    /// The requests and timers of a sign-in. A later call replaces the timers.
    void sendProto();

    // The player's guild.
    fw::Property<MyUnionPtr> myUnion;  ///< null without one; write it with `setMyUnion`
    /// 0 when a post has finished; absent until the server has said.
    fw::Property<std::optional<int>> workState;

    void setMyUnion(MyUnionPtr guild);
    bool hasUnion() const { return myUnion() != nullptr; }
    bool hasUnionOfLevel(int level) const { return hasUnion() && myUnion()->lvl() >= level; }
    /// Like `hasUnion`, but offers to join one.
    bool judgeJoinUnion() const;
    MemberPtr getMemberVoFromMemberList(Id64 id) const;
    MemberPtr getMemberVoFromApplyList(Id64 id) const;

    // The lists. A guild has one record, whichever of them hold it.
    fw::Property<UnionList> adviceList;
    fw::Property<UnionList> topList;
    fw::Property<UnionList> searchList;

    /// How a screen reads those two: it also asks the server, as often as the command allows.
    const UnionList& getAdviceList();
    const UnionList& getTopList();
    UnionPtr getUnionVoFromPool(int id) const;

    // Work.
    /// Whether refreshing a job of high quality asks first; the player may turn it off until the client restarts.
    bool isShowMessage = true;
    HeroList getHeroWorkListByPos(const tables::WorkLimit& limit) const;
    bool hasHeroCanWork(const tables::WorkLimit& limit) const { return !getHeroWorkListByPos(limit).empty(); }

    // The activities.
    UnionBossVo unionBossVo;
    UnionBattleVo unionBattleVo;
    UnionTrialVo unionTrial;
    UnionBeastVo unionBeastVo;
    UnionNotices notices{*this};

    bool unionTrialOpen() const;
    bool unionTrialNoticeVisible() const { return unionTrialOpen() && unionTrial.currentLevel() < 1; }
    /// Whether that guild is the player's or its ally against the king guild; false without a guild.
    bool judgeFriendSide(int unionID) const;
    bool judgeMeKingUnion() const;
    void showBuyScoreTip();

    // The guild copy.
    fw::Property<int> unionDupState;  ///< an ACT_STATE

    bool canShowUnionTeamActOpenNotice() const;
    static std::vector<const tables::GuildTeamDup*> getDuplicateCfgInfo();

private:
    void fillLinks();
    void followNpcNotices();
    void renewNpcNotices() const;

    UnionCommand* _net = nullptr;
    UnionBattleCommand* _battleNet = nullptr;
    UnionBeastCommand* _beastNet = nullptr;
    fw::BindList _guildBindings;
    fw::Timer _topListTimer;
};

}  // namespace gm::Union
