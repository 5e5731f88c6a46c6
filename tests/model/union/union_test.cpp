/*
 * Feeds the guild's data proxy with server messages written as protobuf text and checks what comes
 * of them: the proxy's records, the requests sent, the toasts and boxes shown, the events raised
 * and the map's notices. Most tests begin with join(), because the later messages change a guild
 * that must already be there. Time is moved by hand, so timers and cooldowns run their course
 * without real waiting. Requests, toasts and broadcasts pile up during a test, so an expected list
 * covers what came before it as well.
 */
#include "framework/timer/timer_manager.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/core/map_links.h"
#include "model/core/util.h"
#include "model/union/union_command.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_events.h"
#include "model/union/union_routes.h"
#include "protocol/p30.pb.h"
#include "protocol/p33.pb.h"
#include "protocol/p36.pb.h"
#include "support/model/model_test.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_work_template_table.h"

namespace gm::Union {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::SizeIs;

class Guild : public test::ModelTest {
protected:
    /// As the leader of guild 7, with one mate.
    void join() {
        player().level = 60;
        // Id 1001 is the player: a list holding it yields an own member, while one with just id 2
        // yields none. Job 8 is the leader's, written 会长 in the log and the battle list.
        push<p33::sc_33000>(R"(has_join: 1 union_info {base_info {id: 7 name: "星火" lvl: 3}}
            member_list {id {low: 1001} nickname: "小岚" job: 8} member_list {id {low: 2} nickname: "阿青" job: 1})");
    }

    // Moves the clock and the timer manager by the same 60 seconds and then runs a step, once for
    // each minute. Timers thus see a row of short advances and can fire repeatedly; one jump of
    // the whole span would not show how often they do.
    void passMinutes(int minutes) {
        for (int i = 0; i < minutes; ++i) {
            clock.advance(60);
            fw::TimerManager::getInstance().appendElapsedTime(60);
            step();
        }
    }

    // A moment relative to the server time at the call, as text to be joined to a message:
    // in(-600) lies ten minutes back. Call it after passMinutes() to be relative to the new time.
    std::string in(int seconds) const { return std::to_string(Util::getServerTime() + seconds); }

    // Reads the queue without taking anything from it, so the ids come in the order queued, from
    // the start of the test.
    std::vector<int> broadcasts() const {
        std::vector<int> ids;
        for (const auto& each : chat.scrollBroadCastQueue) ids.push_back(each.msgid);
        return ids;
    }

    UnionDataProxy& guilds = fw::getDataProxy<UnionDataProxy>();
    Chitchat::ChitchatDataProxy& chat = fw::getDataProxy<Chitchat::ChitchatDataProxy>();
};

TEST_F(Guild, SpeaksItsVocabulary) {
    using namespace Config;
    // An error without a text of its own is named by its number, while jobs 0 and 32, which are
    // unknown, pass for ordinary members.
    EXPECT_EQ(errorId2Txt(19), "未知错误19");
    EXPECT_EQ(errorId2Txt(52), "在银矿战中");
    EXPECT_EQ(jobType2Txt(JOB_NEW_MEMBER), "新成员");
    EXPECT_EQ(jobType2Txt(0), "普通成员");
    EXPECT_EQ(jobType2Txt(32), "普通成员");
    EXPECT_EQ(jobType2Score(JOB_MEMBER), 10);
    EXPECT_EQ(jobType2Score(JOB_NEW_MEMBER), 10);
    EXPECT_EQ(ctrlTxt2Type("查看信息"), MEMBER_CTL_SHOW_DETAIL) << "not the applicant's action of that text";
    // Lookups that find nothing give a neutral value: 0 for a text, an empty text for a type, and
    // a configuration that tests as false.
    EXPECT_EQ(ctrlTxt2Type("x"), 0);
    EXPECT_EQ(ctrlType2Txt(3), "");
    EXPECT_FALSE(UnionBossCfg(17));
    EXPECT_FALSE(UnionBattleCfg(0));
    EXPECT_EQ(formatLittleNum(0), "00");
    EXPECT_EQ(formatLittleNum(9), "09");
    EXPECT_EQ(formatLittleNum(10), "10");
    EXPECT_TRUE(privilegeMenu(JOB_NEW_MEMBER).actions.empty());
    EXPECT_TRUE(applicantMenu(JOB_NEW_MEMBER).actions.empty());
}

TEST_F(Guild, JoinsAndLeaves) {
    // The player's own arrival is told before the guild is known. The requests expected below
    // cover this push and join() together.
    push<p33::sc_33099>("member_info {id {low: 1001}}");
    join();
    EXPECT_THAT(sentIds(), ElementsAre(33000, 33300, 36100, 33101));
    EXPECT_THAT(shown.toasts, ElementsAre("你已成功加入星火"));
    EXPECT_TRUE(mapLinks().notices.unionTrial());
    push<p30::sc_30303>("act_state: 1");
    EXPECT_TRUE(mapLinks().notices.unionboss());

    // Id 2 is there since join(), id 3 is new and id 99 is a stranger. Two members therefore
    // become three: a repeated arrival is not counted twice, and an unknown departure removes
    // nobody.
    push<p33::sc_33099>("member_info {id {low: 2}}");
    push<p33::sc_33099>("member_info {id {low: 3}}");
    push<p33::sc_33098>("id {low: 99}");
    EXPECT_EQ(guilds.myUnion()->memberCount(), 3);

    // The departure of the player's own id ends the membership. The description that comes after
    // it must not bring the guild back.
    push<p33::sc_33098>("id {low: 1001}");
    push<p33::sc_33005>("desc: '迟到的消息'");
    EXPECT_FALSE(guilds.hasUnion());
    EXPECT_FALSE(mapLinks().notices.unionTrial());
    EXPECT_FALSE(mapLinks().notices.unionboss()) << "the guild's boss calls only its members";
    EXPECT_EQ(shown.boxText(), "你成功退出了公会或已被踢出");
}

TEST_F(Guild, ThePlayersOwnMemberIsFoundOnceAndKept) {
    player().level = 60;
    // The first guild has no entry for the player, so there is no own member. Once the second has
    // given one, emptying the list does not lose it: the same record is returned.
    push<p33::sc_33000>("has_join: 1 union_info {base_info {id: 7}} member_list {id {low: 2} job: 1}");
    EXPECT_EQ(guilds.myUnion()->myMember(), nullptr);
    push<p33::sc_33000>("has_join: 1 union_info {base_info {id: 7}} member_list {id {low: 1001} job: 8}");
    const MemberPtr me = guilds.myUnion()->myMember();
    ASSERT_NE(me, nullptr);
    guilds.myUnion()->memberList.edit().clear();
    EXPECT_EQ(guilds.myUnion()->myMember(), me);
}

TEST_F(Guild, AnAttributesPushChangesOnlyWhatItCarries) {
    join();
    // A field that the message lacks keeps its value. Experience stays 40 when just the level
    // comes, and the level stays 3, from join(), when just experience comes; copying absent fields
    // would reset them to zero.
    push<p33::sc_33014>("exp: 40");
    EXPECT_EQ(guilds.myUnion()->exp(), 40);
    EXPECT_EQ(guilds.myUnion()->lvl(), 3);
    push<p33::sc_33014>("lvl: 4");
    EXPECT_EQ(guilds.myUnion()->exp(), 40);
    EXPECT_EQ(guilds.myUnion()->lvl(), 4);
}

TEST_F(Guild, ListsAreThrottledAndShareTheirRecords) {
    // Six asks end in three messages: reading a list twice in a row requests it once, and after a
    // minute type 1 goes out again.
    for (int read = 0; read < 2; ++read) {
        guilds.getAdviceList();
        guilds.getTopList();
    }
    guilds.net().send33001(UnionCommand::SEARCH_LIST);
    passMinutes(1);
    guilds.getAdviceList();
    EXPECT_THAT(sentTexts<p33::cs_33001>(), ElementsAre("type: 1", "type: 3", "type: 1"));

    push<p33::sc_33001>("type: 1 union_list {id: 5}");
    push<p33::sc_33001>("type: 3 union_list {id: 5 order: 2}");
    // The entries are pointers, so equality means one shared record for guild 5, and a change made
    // through one list shows in the other.
    EXPECT_EQ(guilds.adviceList->at(0), guilds.topList->at(0));
}

TEST_F(Guild, AnApplicationsAnswerMarksTheGuildByItsTypeWhateverTheError) {
    push<p33::sc_33001>("type: 1 union_list {id: 5}");
    // The mark follows the type: 0 clears it and 1 sets it, even when an error comes along. The
    // error decides just the toast, so error 6 with type 1 both complains and marks.
    push<p33::sc_33003>("type: 0 id: 5 error: 7");
    EXPECT_FALSE(guilds.adviceList->at(0)->applied());
    push<p33::sc_33003>("type: 1 id: 5 error: 6");
    EXPECT_TRUE(guilds.adviceList->at(0)->applied()) << "applied already";
    EXPECT_THAT(shown.toasts, ElementsAre("公会成员已满", "重复申请"));
    push<p33::sc_33003>("type: 0 id: 5");
    EXPECT_FALSE(guilds.adviceList->at(0)->applied());
}

TEST_F(Guild, ApprovingAllRemovesOnlyThoseWhoJoined) {
    join();
    push<p33::sc_33012>("index: 4 advice_list {id {low: 3}} advice_list {id {low: 4}}");
    // An answer with index 0 and no applicants must not empty the list, since applicant 4 is still
    // expected in it below.
    push<p33::sc_33012>("index: 0");
    // Applicant 3 has become a member by the time the approval is answered, and 4 has not.
    // Clearing the whole list on that answer would lose an application that is still open.
    push<p33::sc_33099>("member_info {id {low: 3}}");
    push<p33::sc_33009>("type: 4");
    ASSERT_THAT(guilds.myUnion()->applyList(), SizeIs(1));
    EXPECT_EQ(guilds.myUnion()->applyList->at(0)->id.low, 4u);

    // The leader's call sends the request. After the player's own job has become 1 the same call
    // sends nothing, which leaves one request in all.
    guilds.net().send33012();
    push<p33::sc_33008>("id {low: 1001} job: 1");
    guilds.net().send33012();
    EXPECT_THAT(sentTexts<p33::cs_33012>(), ElementsAre("index: 4"));
}

TEST_F(Guild, WritesItsLog) {
    join();
    // The second user opens the sentence, followed by the first user's title and name and then the
    // second's title, 元老 for position 2. The entry with opt_type 9 adds no line.
    push<p33::sc_33013>(
        "logs {opt_type: 2 user_name_1: '甲' user_pos_1: 8 user_name_2: '乙' user_pos_2: 2} logs {opt_type: 9}");
    EXPECT_EQ(guilds.myUnion()->logString(), "乙被 会长 甲任命为 元老\n");
}

TEST_F(Guild, OnlyFreeAndAbleHeroesMayWork) {
    join();
    const int templateId = tables::all<tables::PartnerTemplate>().front()->id;
    // Hero 1 is able but gets station 1 below, hero 2 is one level short of 30, and hero 3 is both
    // free and able, so the list holds hero 3 alone.
    addHero(1, templateId)->level = 30;
    addHero(2, templateId)->level = 29;
    const HeroPtr able = addHero(3, templateId);
    able->level = 30;
    push<p33::sc_33101>("work_info {pos: 1 status: 0}");
    EXPECT_TRUE(mapLinks().notices.unionWork());
    push<p33::sc_33106>("info {pos: 1 status: 1 partner_id {low: 1}}");
    EXPECT_THAT(guilds.getHeroWorkListByPos({.level = 30}), ElementsAre(able));
    EXPECT_EQ(eventCount(UNION_EVENT.UPDATE_SINGLE_WORK_INFO), 1);

    // The same station message that raised the notice before now leaves it off, because there is
    // no work station.
    guilds.myUnion()->hasWorkStation = false;
    push<p33::sc_33101>("work_info {pos: 1 status: 0}");
    EXPECT_FALSE(mapLinks().notices.unionWork());
}

TEST_F(Guild, ShortOfGoldForANewJobOffersGoldInPlaceOfTheRefusal) {
    join();
    // Refusal 24 opens the box with the gold pack and shows no toast; refusal 26 goes the plain
    // way, as a toast with its error text.
    player().goldBagBuyTimes = 1;
    push<p33::sc_33102>("result: 24");
    EXPECT_THAT(shown.toasts, testing::IsEmpty());
    EXPECT_THAT(shown.boxText(), HasSubstr("绑定金币包"));
    push<p33::sc_33102>("result: 26");
    EXPECT_THAT(shown.toasts, ElementsAre(errorId2Txt(26)));
}

TEST_F(Guild, AnnouncesTheBossUntilItRunsAndOpensItsMapOnce) {
    join();
    guilds.sendProto();
    // Announcing may start at once, with the opening set ten minutes ahead. Six minutes before the
    // state push and 15 after it gather six broadcasts, two of 40002 and then four of 40000.
    push<p30::sc_30302>("act_before_broadcast_time: " + in(0) + " act_open_time: " + in(600));
    passMinutes(6);
    push<p30::sc_30303>("act_state: 1");
    passMinutes(15);
    EXPECT_THAT(broadcasts(), ElementsAre(40002, 40002, 40000, 40000, 40000, 40000));

    // One wish to enter is noted, then the two answers arrive twice. The second pair must not ask,
    // open the view or start the path finding again, so all three counts stay at one.
    mapLinks().unionBossEnter.notify();
    push<p30::sc_30305>("cur_stage: 1");
    push<p30::sc_30307>("result: 40");
    push<p30::sc_30305>("cur_stage: 2");
    push<p30::sc_30307>("result: 40");
    EXPECT_THAT(sent<p30::cs_30305>(), SizeIs(1));
    EXPECT_THAT(opened(UNION_BOSS_BATTLE_VIEW), SizeIs(1));
    EXPECT_EQ(eventCount(UNION_EVENT.UNION_BOSS_AUTO_FIND_PATH), 1);
}

TEST_F(Guild, AnnouncesTheBattleUntilShortlyBeforeItsEnd) {
    join();
    push<p30::sc_30101>("start_time: " + in(60));
    // The running battle lasts 720 seconds, which is 12 minutes. Waiting 40 minutes goes far
    // beyond its end, so the exact list also shows that the announcements stop.
    push<p30::sc_30101>("flag: 1 start_time: " + in(0) + " end_time: " + in(720));
    passMinutes(40);
    EXPECT_THAT(broadcasts(), ElementsAre(40014, 40003, 40004, 40003, 40003, 40004));
}

TEST_F(Guild, KeepsTheBattleScores) {
    join();
    UnionBattleVo& battle = guilds.unionBattleVo;
    push<p30::sc_30106>(
        R"(time: 1 king {id: 1} league {id: 3 score: 30} league {id: 7 score: 50} league {id: 9 score: 50}
        self_time: 1 users {id {low: 2} score: 40} users {id {low: 1001} score: 10})");
    // The same times without any lists must leave the scores as they are. The delta of 5 then goes
    // to the player's guild, 50 to 55, and to the player, 10 to 15.
    push<p30::sc_30106>("time: 1 self_time: 1");
    push<p30::sc_30110>("delta: 5");
    // Guild 9 stands before guild 7 although 55 is more than 50: the order was settled while both
    // had 50, and a delta does not sort again.
    EXPECT_THAT(*battle.leagueUnionInfo(),
                ElementsAre(Field(&UnionScore::id, 9), Field(&UnionScore::score, 55), Field(&UnionScore::id, 3)));
    // The message gives just ids and scores; title and name come from the guild's member list. The
    // player, with 15, stands before the mate with 40.
    EXPECT_THAT(battle.unionMyList(), ElementsAre(Field(&MemberScore::job, "会长"), Field(&MemberScore::name, "阿青")));
    EXPECT_EQ(battle.myScore(), 15);
    // Guild 7 is in the league, so guild 9 beside it is a friend and guild 1, the king, is not.
    EXPECT_TRUE(guilds.judgeFriendSide(9));
    EXPECT_FALSE(guilds.judgeFriendSide(1));
    // Adding this to 55 would overflow an int, so the sum stops at INT_MAX. Index 1 is still guild
    // 7, as the order has not changed.
    push<p30::sc_30110>("delta: 2147483647");
    EXPECT_EQ(battle.leagueUnionInfo()->at(1).score, INT_MAX) << "a score holds, however much is added";

    push<p30::sc_30105>("out: 1 buy_times: 0");
    EXPECT_THAT(shown.boxText(), HasSubstr("购买30积分"));
    shown.answer(1);
    EXPECT_EQ(sentIds().back(), 30108);
}

TEST_F(Guild, TheBeastCoolsDownAndExplainsRefusals) {
    // Fostering 600 seconds ago still counts as cooling down; step(1.1) carries the time past that
    // edge. The hire happened just now, so its full 24 hours remain.
    push<p36::sc_36100>("lv: 5 last_foster_stamp: " + in(-600) + " last_hire_stamp: " + in(0));
    const UnionBeastVo& beast = guilds.unionBeastVo;
    EXPECT_TRUE(beast.isInFosterCD());
    EXPECT_EQ(beast.hireCD(), "24:00:00");
    EXPECT_EQ(beast.getFosterGainUnionExp(UnionBeastVo::GOD), 500);
    step(1.1);
    EXPECT_FALSE(beast.isInFosterCD());
    push<p36::sc_36102>("result: 27");
    EXPECT_THAT(shown.toasts, ElementsAre("已经雇佣了神兽"));
}

}  // namespace
}  // namespace gm::Union
