/*
 * Holds the guild state that screens, maps and other features read, and answers their questions
 * about it. Initialization creates the three commands, hands callbacks to the shared link tables
 * and ties the NPC marks to the properties they depend on; sign-in then sends the first requests
 * and starts the timers. The player's guild is replaced through setMyUnion, which also moves the
 * bindings and asks for the data that belongs to the new guild. Most queries first test for a
 * guild, since myUnion is null without one.
 */
#include "model/union/union_data_proxy.h"

#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/feature_links.h"
#include "model/core/map_links.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/union/union_battle_command.h"
#include "model/union/union_battle_lines.h"
#include "model/union/union_beast_command.h"
#include "model/union/union_command.h"
#include "model/union/union_config.h"
#include "model/union/union_routes.h"
#include "tables/t_guild_team_dup_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_work_template_table.h"

namespace gm::Union {
namespace {

constexpr int COPY_AWARDS_A_DAY = 5;
constexpr double TOP_LIST_INTERVAL = 3600;

// The four tests of a work post's limit; a limit of 0 asks for nothing.
bool lvlIsOk(const HeroVO& hero, int level) {
    // The limit is a minimum, so a hero of exactly that level or above passes.
    return level == 0 || hero.level >= level;
}

bool qualityIsOk(const HeroVO& hero, int quality) {
    return quality == 0 || hero.quality >= quality;
}

bool sexIsOk(const HeroVO& hero, int sex) {
    // A hero without an ability template fails as soon as a sex is demanded, but passes when the
    // limit is 0. raceIsOk treats a missing template the same way.
    return sex == 0 || (hero.abilitytpl && hero.abilitytpl->sex == sex);
}

bool raceIsOk(const HeroVO& hero, int race) {
    return race == 0 || (hero.abilitytpl && hero.abilitytpl->race == race);
}

bool meets(const HeroVO& hero, const tables::WorkLimit& limit) {
    return lvlIsOk(hero, limit.level) && qualityIsOk(hero, limit.quality) && sexIsOk(hero, limit.sex) &&
           raceIsOk(hero, limit.race);
}

}  // namespace

// Both opening levels are const members read once here, so the configuration behind them has to be
// available before the proxy is constructed.
UnionDataProxy::UnionDataProxy()
    : DataProxy("Union.UnionDataProxy"),
      TeamDungeon(COPY_AWARDS_A_DAY),
      UNION_OEPN_LEVEL(Util::getSystemOpenLevel(SYSTEM_ID::UNION)),
      UNION_BATTLE_OEPN_LEVEL(Util::getSystemOpenLevel(SYSTEM_ID::UNION_BATTLE)) {}

void UnionDataProxy::initialize() {
    // The command pointers are null until this runs, and net() and its siblings dereference them
    // unchecked. They are set before the links are published, because a link such as
    // enterUnionBossMap uses _net when it is called.
    _net = &fw::addGlobalCommand<UnionCommand>(*this);
    _battleNet = &fw::addGlobalCommand<UnionBattleCommand>(*this);
    _beastNet = &fw::addGlobalCommand<UnionBeastCommand>(*this);
    fillLinks();
    followNpcNotices();
}

void UnionDataProxy::fillLinks() {
    // The callbacks capture this and read the state at the time of each call, so they follow a
    // change of guild without being filled again. The proxy has to outlive their use.
    FeatureLinks& links = featureLinks();
    links.hasUnion = [this] { return hasUnion(); };
    // An absent value, rather than level 0, tells the caller that there is no guild.
    links.unionLevel = [this] { return hasUnion() ? std::optional(myUnion()->lvl()) : std::nullopt; };
    links.unionTrialOpen = [this] { return unionTrialOpen(); };
    links.isHeroWorking = [this](Id64 heroId) { return hasUnion() && myUnion()->employs(heroId); };
    links.enterUnionBossMap = [this] { _net->send30305(); };
    mapLinks().judgeFriendSide = [this](int unionID) { return judgeFriendSide(unionID); };
    mapLinks().judgeMeKingUnion = [this] { return judgeMeKingUnion(); };
}

void UnionDataProxy::followNpcNotices() {
    const auto follow = [this](const auto&... sources) { (bind(sources, &UnionDataProxy::renewNpcNotices), ...); };
    // A change in any of these recomputes all the marks. hasWorkStation is missing because it
    // belongs to the guild object, which can be replaced; setMyUnion binds it separately and
    // passes its changes on through workState.
    follow(myUnion, workState, unionBossVo.currActState, unionBattleVo.currActState, unionTrial.currentLevel,
           unionDupState, leftAwardCount);
}

void UnionDataProxy::renewNpcNotices() const {
    NpcNotices& marks = mapLinks().notices;
    // A player who has left the guild is no longer called to its boss or battle: the marks go out rather than stay.
    const bool takesPart = hasUnionOfLevel(UNION_LEVEL_LIMIT);
    // workState is optional, and an absent value does not equal 0, so the mark is not lit by a
    // state that the server has yet to report.
    marks.unionWork = workState() == 0 || (hasUnion() && myUnion()->hasWorkStation());
    marks.unionboss = takesPart && unionBossVo.currActState() == ACT_STATE::RUNNING;
    marks.unionbattle = takesPart && unionBattleVo.currActState() == ACT_STATE::RUNNING;
    marks.unionteam = canShowUnionTeamActOpenNotice();
    marks.unionTrial = unionTrialNoticeVisible();
}

void UnionDataProxy::sendProto() {
    _net->send33000();
    _net->send30302();
    notices.checkBroadCastUnionBossActBefore();
    _battleNet->send30101();
    _topListTimer = every(TOP_LIST_INTERVAL, [this] {
        // The tag has to be cleared first: while it is set, the command does not ask for the top
        // list, and the hourly request would be dropped.
        _net->setTopListRequestTag(false);
        _net->send33001(UnionCommand::TOP_LIST);
    });
}

void UnionDataProxy::setMyUnion(MyUnionPtr guild) {
    // Compares pointers, so setting the same record again keeps its bindings and sends no further
    // requests.
    if (guild == myUnion()) return;
    // Drops the binding to the former guild, whose later changes would otherwise still notify
    // workState.
    _guildBindings.resetScope();
    if (guild) {
        // Forwards the guild's own flag as a workState change, which leads to renewNpcNotices. No
        // call is made at once because myUnion still holds the former guild here; the assignment
        // at the end triggers the renewal with the new one.
        _guildBindings.bind(
            guild->hasWorkStation, [this] { workState.notify(); }, fw::CallNow::No);
        _net->send33300();
        _beastNet->send36100();
    } else {
        // Without a guild both lists start afresh; the top list is kept.
        adviceList.edit().clear();
        searchList.edit().clear();
    }
    // Comes last, because the move leaves guild empty and the steps above still need it.
    myUnion = std::move(guild);
}

bool UnionDataProxy::judgeJoinUnion() const {
    if (hasUnion()) return true;
    // The question does not hold up the caller: false is returned straight away, and a player who
    // then joins has to start the refused action again.
    prompts().ask("您尚未加入公会，无法使用公会商店，是否现在加入？", [] { UNION_MAIN_VIEW.open(); });
    return false;
}

MemberPtr UnionDataProxy::getMemberVoFromMemberList(Id64 id) const {
    return hasUnion() ? findMember(myUnion()->memberList, id) : nullptr;
}

MemberPtr UnionDataProxy::getMemberVoFromApplyList(Id64 id) const {
    return hasUnion() ? findMember(myUnion()->applyList, id) : nullptr;
}

const UnionList& UnionDataProxy::getAdviceList() {
    // The reference is to the list as held now; a screen sees the answer to this request through
    // the property. getTopList works the same way.
    _net->send33001(UnionCommand::ADVICE_LIST);
    return adviceList;
}

const UnionList& UnionDataProxy::getTopList() {
    _net->send33001(UnionCommand::TOP_LIST);
    return topList;
}

UnionPtr UnionDataProxy::getUnionVoFromPool(int id) const {
    for (const UnionList* list : {&adviceList(), &topList(), &searchList()}) {
        for (const UnionPtr& guild : *list) {
            if (guild->id == id) return guild;
        }
    }
    // The player's own guild may be in none of the lists, so it is tried last; null means that the
    // id is unknown here.
    return hasUnion() && myUnion()->id == id ? myUnion() : nullptr;
}

HeroList UnionDataProxy::getHeroWorkListByPos(const tables::WorkLimit& limit) const {
    HeroList able;
    for (const HeroPtr& hero : Util::getCharacterVO().heroes()) {
        if (!hero->isWorking() && meets(*hero, limit)) able.push_back(hero);
    }
    return able;
}

bool UnionDataProxy::unionTrialOpen() const {
    return hasUnionOfLevel(Config::UNION_TRIAL_OPEN_LVL);
}

bool UnionDataProxy::judgeFriendSide(int unionID) const {
    if (!hasUnion()) return false;
    if (unionID == myUnion()->id) return true;
    const auto& king = unionBattleVo.kingUnionInfo();
    // Guilds that are not king side together against the king. With king 7 and own guild 3, guild
    // 5 is a friend and 7 is not; if the player's guild is 7, only 7 itself is. Without king
    // information, only the own guild counts.
    return king && king->kingUnionID != unionID && !judgeMeKingUnion();
}

bool UnionDataProxy::judgeMeKingUnion() const {
    const auto& king = unionBattleVo.kingUnionInfo();
    return hasUnion() && king && king->kingUnionID == myUnion()->id;
}

void UnionDataProxy::showBuyScoreTip() {
    if (!hasUnion()) return;
    const MemberPtr me = myUnion()->myMember();
    // If the player's own member record is not found, the ordinary member's score of 10 is quoted.
    const int score = Config::jobType2Score(me ? me->job() : Config::JOB_MEMBER);
    prompts().ask(battleLine(BATTLE_LINE::BUY_SCORE_ASK, {score}), makeHandle([this] { _battleNet->send30108(); }));
}

bool UnionDataProxy::canShowUnionTeamActOpenNotice() const {
    // Also needs a remaining award, so the mark goes out once the day's awards are used up, even
    // while the activity is still running.
    return hasUnion() && Util::getCharacterLevel() >= UNION_OEPN_LEVEL && leftAwardCount() > 0 &&
           unionDupState() == ACT_STATE::RUNNING;
}

std::vector<const tables::GuildTeamDup*> UnionDataProxy::getDuplicateCfgInfo() {
    return tables::all<tables::GuildTeamDup>();
}

}  // namespace gm::Union
