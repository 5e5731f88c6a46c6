/*
 * Checks the guild screens from outside: founding, joining, settings, members, applicants, the
 * beast, the work posts, the search and the trial. Most tests push server messages as protobuf
 * text, open a view through its route, tap by caption or node name, then compare the texts shown
 * and the requests sent. The fixture's pushGuild makes the player a member with a given job, and
 * its position before or after the opening decides whether a test covers a first build or a change
 * in an open window. A few tests call the plain rule functions directly and need no window.
 */
#include <fmt/core.h>

#include <functional>
#include <limits>
#include <map>

#include "battle/flow/fight_manager.h"
#include "framework/view.h"
#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "model/core/view_controller.h"
#include "model/core/world_status.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/base/utf8.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/image.h"
#include "protocol/p30.pb.h"
#include "protocol/p33.pb.h"
#include "protocol/p36.pb.h"
#include "screens/union/create_view.h"
#include "screens/union/member_list.h"
#include "screens/union/my_union_info.h"
#include "screens/union/setting_view.h"
#include "screens/union/union_trial.h"
#include "screens/union/work_view.h"
#include "support/app/town_test.h"
#include "tables/t_work_template_table.h"
#include "ui/icons/union_icon.h"
#include "ui/models/armature_ui.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"

namespace gm {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using namespace Union::Config;

struct UnionWindow : test::TownTest {
    // Without this the guild window refuses to open for a low role, as the last test of the file
    // shows.
    UnionWindow() { openAllSystems(); }

    // Gives the id as a field of protobuf text, for example "id { high: 0 low: 5 }". It serves
    // inside a member entry and also as the whole body of a message; the doubled braces are how
    // fmt writes single ones.
    std::string myId() const {
        const Id64 id = Util::getCharacterVO().id;
        return fmt::format("id {{ high: {} low: {} }}", id.high, id.low);
    }
    /// The player's guild, of `guildLevel`, in which he holds `job`.
    void pushGuild(int job, const std::string& more = {}) {
        // The text passes through fmt::format, so its own braces are doubled. What `more` holds is
        // inserted as it is and keeps single braces. The guild has three members before `more`
        // adds any, and the only leader among them is the player himself, if his job says so.
        push<p33::sc_33000>(fmt::format(R"(has_join: 1
            union_info {{ base_info {{ id: 1234567 name: "星岚" short_name: "星" lvl: {} member_limit: 30
                                      join_type: 1 join_lvl: 27 icon_id: 3 desc: "一起冒险" }} }}
            exp: 500
            member_list {{ {} nickname: "我" lvl: 60 job: {} join_time: 1 }}
            member_list {{ id {{ high: 0 low: 901 }} nickname: "长老甲" lvl: 50 job: 2 leave_time: 0 join_time: 1 }}
            member_list {{ id {{ high: 0 low: 902 }} nickname: "新人乙" lvl: 40 job: 1 join_time: 1 }}
            {})",
                                        guildLevel, myId(), job, more));
        step(0.2);
    }

    // Read when pushGuild builds its message, so a test that wants another level sets it before
    // that call.
    int guildLevel = 6;
};

TEST_F(UnionWindow, WithoutAGuildShowsTheFourTabsAndAsksForTheAdvisedGuilds) {
    UNION_MAIN_VIEW.open();
    step(1);
    EXPECT_TRUE(showsText("推荐公会"));
    EXPECT_TRUE(showsText("创建公会"));
    // Exactly one request: building the tabs must not ask a second time.
    EXPECT_EQ(sent<p33::cs_33001>().size(), 1U);
    EXPECT_TRUE(showsText("暂无公会\n赶快创建一个吧"));
}

// The member's job is compared as a number: the new-member job stands above the leader's, so the leader may only
// appoint or hand over to such a member. A viewer with that job gets the private chat alone.
TEST(UnionMemberMenu, FollowsTheOfficesAndTheNumbersOfTheJobs) {
    // The viewer's job comes first, the member's second. A post the member already holds is not
    // offered: a vice leader can be made an elder or an ordinary member, but not a vice leader
    // again.
    EXPECT_THAT(Union::memberMenu(JOB_LEADER, JOB_VLEADER),
                ElementsAre("私聊", "任命为元老", "降职为会员", "踢除", "转让会长"));
    EXPECT_THAT(Union::memberMenu(JOB_LEADER, JOB_MEMBER),
                ElementsAre("私聊", "任命为副会长", "任命为元老", "踢除", "转让会长"));
    EXPECT_THAT(Union::memberMenu(JOB_VLEADER, JOB_OLDMAN), ElementsAre("私聊", "降职为会员", "踢除"));
    EXPECT_THAT(Union::memberMenu(JOB_OLDMAN, JOB_MEMBER), ElementsAre("私聊", "踢除"));
    EXPECT_THAT(Union::memberMenu(JOB_MEMBER, JOB_MEMBER), ElementsAre("私聊"));
    EXPECT_THAT(Union::memberMenu(JOB_NEW_MEMBER, JOB_LEADER), ElementsAre("私聊"));
    EXPECT_THAT(Union::memberMenu(JOB_NEW_MEMBER, JOB_MEMBER), ElementsAre("私聊"));
    EXPECT_THAT(Union::memberMenu(JOB_LEADER, JOB_NEW_MEMBER), ElementsAre("私聊", "任命为副会长", "转让会长"));
    EXPECT_THAT(Union::memberMenu(JOB_OLDMAN, JOB_NEW_MEMBER), ElementsAre("私聊"));
}

// The new-member job reads as its name whenever the member joined; an ordinary member of long ago shows no mark.
TEST_F(UnionWindow, TheNewMemberJobIsMarkedAfterTheFirstDayToo) {
    // Job 16 is the new-member job. All members joined at stamp 1, long ago, so the single mark
    // expected below can come only from the job and not from the date.
    pushGuild(JOB_LEADER, R"(member_list { id { high: 0 low: 906 } nickname: "新职戊" lvl: 20 job: 16 join_time: 1 })");
    UNION_MAIN_VIEW.open();
    step(1);
    tap("公会成员");
    step(1.5);
    ASSERT_TRUE(showsText("新职戊"));
    EXPECT_EQ(std::ranges::count(texts(), std::string("新成员")), 1);
}

TEST(UnionExperience, TheBarShowsATenthAtLeastAndTheTextIsCutNotRounded) {
    EXPECT_EQ(Union::expPercentText(1, 3), "33.33%");
    EXPECT_EQ(Union::expPercentText(1, 2), "50%");
    // A needed amount of 0 cannot be divided by; both functions treat it as a full bar.
    EXPECT_EQ(Union::expPercentText(5, 0), "100%");
    // One of a hundred would be 1 percent and is raised to 10, while 57 lies above the minimum and
    // stays.
    EXPECT_EQ(Union::expBarPercent(1, 100), 10);
    EXPECT_EQ(Union::expBarPercent(57, 100), 57);
    EXPECT_EQ(Union::expBarPercent(0, 0), 100);
}

TEST(UnionSettings, TheJoinLevelMustBeANumberNotBelowTheOpening) {
    EXPECT_EQ(Union::joinLevelFault("", 27), "入会等级不能为空");
    // A text that is not a number as a whole gets the same answer as an empty one; the 2 in front
    // is not taken for a level.
    EXPECT_EQ(Union::joinLevelFault("2a", 27), "入会等级不能为空");
    EXPECT_EQ(Union::joinLevelFault("26", 27), "入会等级不能小于27级");
    EXPECT_EQ(Union::joinLevelFault("27", 27), std::nullopt);
}

// The leader's dialog: a join rule it does not know opens as the free one; the badge takes the typed short name
// when the editing ends; the checks run in their order on the texts as typed; closing sends nothing.
TEST_F(UnionWindow, TheSettingsCheckTheShortNameFirstAndSendEverythingInOneRequest) {
    pushGuild(JOB_LEADER);
    // Join type 3 is the rule the dialog does not know. It is shown as free joining, and the
    // request further down carries 2 in its place.
    push<p33::sc_33006>(R"(short_name: "星" icon_id: 3 join_type: 3 join_lvl: 27)");
    UNION_MAIN_VIEW.open();
    step(1);
    const int openLevel = fw::getDataProxy<Union::UnionDataProxy>().UNION_OEPN_LEVEL;
    // The dialog is reached through the management menu, with time for each to open. The result
    // may be null, so both callers assert it before use.
    const auto openSettings = [this] {
        tap("公会管理");
        step(0.5);
        tap("公会设置");
        step(0.5);
        return UNION_SETTING_VIEW.find();
    };
    auto view = openSettings();
    ASSERT_TRUE(view);
    EXPECT_TRUE(showsText("所有人可直接加入"));
    // The icon is expected to be the holder's first child; the cast gives null if something else
    // stands there, which the assertion catches.
    const auto badge = std::dynamic_pointer_cast<Union::UnionIcon>(view->child("frame/bg/badge")->children().front());
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->desc(), "星");

    // Typed through the keyboard, because only an editing that ends can update the badge.
    // Backspace removes the old character, and the newline ends the editing.
    tap("ImageShortName/input");
    pilot::pressKey(pf::KeyEvent::Key::Backspace);
    pilot::type("岚");
    EXPECT_EQ(badge->desc(), "星") << "the badge follows when the editing ends";
    pilot::type("\n");
    EXPECT_EQ(badge->desc(), "岚");

    const auto shortName = view->child<pf::EditBox>("frame/bg/ImageShortName/input");
    // From here the texts are set directly. Each confirmation meets one more repaired field, so
    // the next check in the order gets its turn.
    shortName->setText("");
    clearSent();
    tap("确定");
    EXPECT_TRUE(showsText("简称不允许为空"));
    shortName->setText("岚");

    const auto level = view->child<pf::EditBox>("frame/bg/ImageLvl/input");
    level->setText("");
    tap("确定");
    EXPECT_TRUE(showsText("入会等级不能为空"));
    level->setText(std::to_string(openLevel - 1));
    tap("确定");
    EXPECT_TRUE(showsText(fmt::format("入会等级不能小于{}级", openLevel)));
    // The level is still one too low at this point, so the complaint about the short name also
    // shows that it is checked before the level. The text is a single character, yet one byte
    // longer than the three-byte character that passes.
    shortName->setText("\xF0\xA0\x80\x80");
    tap("确定");
    EXPECT_TRUE(showsText("简称超过限制")) << "a character of four bytes is too long";
    EXPECT_THAT(sent<p33::cs_33006>(), IsEmpty());

    shortName->setText("岚");
    level->setText(std::to_string(openLevel));
    tap("确定");
    step(0.5);
    ASSERT_EQ(sent<p33::cs_33006>().size(), 1U);
    const auto request = sent<p33::cs_33006>()[0];
    EXPECT_EQ(request.short_name(), "岚");
    EXPECT_EQ(request.icon_id(), 3);
    EXPECT_EQ(request.join_type(), 2);
    EXPECT_EQ(request.join_lvl(), openLevel);
    EXPECT_FALSE(UNION_SETTING_VIEW.isOpen()) << "it closes without waiting for the answer";

    clearSent();
    view = openSettings();
    ASSERT_TRUE(view);
    tap("更换会徽");
    step(0.5);
    // The new badge is chosen in the dialog only. Closing it without confirming must leave the
    // guild's own icon at 3.
    tap("cell4");
    step(0.5);
    tap("ButtonClose");
    step(0.5);
    EXPECT_FALSE(UNION_SETTING_VIEW.isOpen());
    EXPECT_THAT(sent<p33::cs_33006>(), IsEmpty());
    EXPECT_EQ(fw::getDataProxy<Union::UnionDataProxy>().myUnion()->iconId(), 3);
}

TEST_F(UnionWindow, AGuildsNameIsCheckedForWordsThenLengthInBytesThenALeadingDigit) {
    EXPECT_EQ(Union::nameFault("管理员"), "公会名称中不能包含敏感词汇");
    EXPECT_EQ(Union::nameFault(""), "公会名称不允许为空");
    // Eighteen bytes pass. Seven such characters make 21 bytes and five of four bytes make 20, and
    // both are refused; a limit on characters would have let the five through.
    EXPECT_EQ(Union::nameFault("星岚晨风暮雨"), std::nullopt) << "six characters of three bytes";
    EXPECT_EQ(Union::nameFault("星岚晨风暮雨云"), "公会名称超过限制");
    EXPECT_EQ(Union::nameFault("\xF0\xA0\x80\x80\xF0\xA0\x80\x81\xF0\xA0\x80\x82\xF0\xA0\x80\x83\xF0\xA0\x80\x84"),
              "公会名称超过限制")
        << "five characters of four bytes";
    EXPECT_EQ(Union::nameFault("1团"), "公会名称不能以数字开头");
    EXPECT_EQ(Union::nameFault("１团"), std::nullopt) << "a full-width digit is no digit here";
}

// The name loses its blanks when its editing ends, and the request carries it so, with the badge chosen.
TEST_F(UnionWindow, FoundingSendsTheNameWithoutBlanksAndTheChosenBadge) {
    // Neither balance alone covers the price of 200; the two together do exactly, so founding has
    // to count both.
    player().rechargingDiamond = 150;
    player().boundDiamond = 50;
    UNION_MAIN_VIEW.open();
    step(1);
    tap("创建公会");
    step(0.5);
    tap("ImageName/input");
    // Blanks stand before, between and after the characters, and all of them have to go. The
    // newline ends the editing, which is when they are removed.
    pilot::type(" 晨 风 \n");
    EXPECT_EQ(UNION_MAIN_VIEW.find()->child<pf::EditBox>("frame/bg/ImageName/input")->text(), "晨风");
    tap("ImageShortName/input");
    pilot::type("晨\n");
    tap("选择会徽");
    step(0.5);
    // The number in the cell's name is the icon id expected in the request.
    tap("cell5");
    step(0.5);
    clearSent();
    tap("ButtonCreate");
    step(0.5);
    EXPECT_TRUE(showsText("确认要花费 200 水晶，创建名为 晨风的公会吗？"));
    tap("btn_ok");
    step(0.5);
    ASSERT_EQ(sent<p33::cs_33002>().size(), 1U);
    EXPECT_EQ(sent<p33::cs_33002>()[0].name(), "晨风");
    EXPECT_EQ(sent<p33::cs_33002>()[0].short_name(), "晨");
    EXPECT_EQ(sent<p33::cs_33002>()[0].icon_id(), 5);
}

TEST_F(UnionWindow, JoiningSwapsThePanelsAndShowsTheContribution) {
    UNION_MAIN_VIEW.open();
    step(1);
    EXPECT_FALSE(showsText("公会贡献"));
    // The guild arrives while the window is open, so the panels must be exchanged in place,
    // without a new opening.
    pushGuild(JOB_LEADER);
    step(1);
    // The 3 is the number of member entries pushGuild sends, the 30 the limit in its message.
    EXPECT_TRUE(showsText("星岚（3/30）"));
    EXPECT_TRUE(showsText("公会贡献"));
    EXPECT_EQ(sent<p33::cs_33012>().size(), 1U) << "a leader asks for the applicants";
    // This message with the player's own id takes him out of the guild, and the window has to go
    // back to the tabs for players without one.
    push<p33::sc_33098>(myId());
    step(1);
    EXPECT_TRUE(showsText("推荐公会"));
}

TEST_F(UnionWindow, AMemberLeavesThroughTwoBoxesWhoseAnswersBothLeave) {
    pushGuild(JOB_MEMBER);
    UNION_MAIN_VIEW.open();
    step(1);
    tap("退出公会");
    step(0.5);
    EXPECT_TRUE(showsText("退出公会将扣除一半的公会贡献，是否继续？"));
    tap("btn_ok");
    step(0.5);
    // The second box is answered with its other button on purpose: that answer leaves too, and the
    // two boxes together send a single request.
    tap("btn_cancel");
    step(0.5);
    ASSERT_EQ(sent<p33::cs_33007>().size(), 1U);
    EXPECT_EQ(sent<p33::cs_33007>()[0].quit_type(), 2);
}

TEST_F(UnionWindow, ALeaderDismissesAtOnceWhenAloneAndCallsAPendingDismissalOff) {
    pushGuild(JOB_LEADER);
    UNION_MAIN_VIEW.open();
    step(1);
    tap("公会管理");
    step(0.5);
    tap("解散公会");
    step(0.5);
    // The guild has three members, so the box announces the delay of three days and the way back.
    EXPECT_TRUE(showsText("确定要将星岚就此解散吗？\n由于公会中还有其他成员，公会将在3天内解散，期间可取消"));
    tap("btn_ok");
    step(0.5);
    ASSERT_EQ(sent<p33::cs_33004>().size(), 1U);
    EXPECT_EQ(sent<p33::cs_33004>()[0].res(), 1);
    // The request alone marks nothing here; the server's answer is what brings the pending mark
    // into the window.
    push<p33::sc_33004>("res: 1");
    step(0.5);
    EXPECT_TRUE(showsText("（待解散）"));
}

// The management button's notice mark is for those who answer applicants; a leader made a member keeps the list he was
// sent, but its mark no longer sits on his button to leave.
TEST_F(UnionWindow, TheApplicantsMarkLeavesTheButtonOfALeaderMadeAMember) {
    pushGuild(JOB_LEADER);
    UNION_MAIN_VIEW.open();
    step(1);
    push<p33::sc_33012>(R"(index: 1 advice_list { id { high: 0 low: 950 } nickname: "申请人" lvl: 30 })");
    step(0.2);
    // The same button is kept across the change of job, so the later check looks at the widget
    // that really carried the mark.
    const auto button = pilot::findOnScreen("ButtonManager");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->findChild(std::string(UiFactory::NOTICE_WIDGET_NAME)));
    // The id and the job join into one message text: the player himself becomes an ordinary
    // member.
    push<p33::sc_33008>(myId() + " job: 1");
    step(0.2);
    EXPECT_TRUE(showsText("退出公会"));
    EXPECT_FALSE(button->findChild(std::string(UiFactory::NOTICE_WIDGET_NAME)));
}

// An empty applicant list says so, and stops saying so once someone applies.
TEST_F(UnionWindow, TheApplicantListSaysWhenNobodyHasApplied) {
    pushGuild(JOB_LEADER);
    // A list without entries is still an answer. It comes before the view opens, so the first
    // build already has to show the empty text.
    push<p33::sc_33012>("index: 1");
    UNION_APPLY_VIEW.open();
    step(1);
    EXPECT_TRUE(showsText("暂无入会申请"));
    push<p33::sc_33012>(R"(index: 1 advice_list { id { high: 0 low: 950 } nickname: "申请人" lvl: 30 })");
    step(0.5);
    EXPECT_TRUE(showsText("申请人"));
    EXPECT_FALSE(showsText("暂无入会申请"));
}

// At its top level the beast can be fostered no more: the box of counts and cooldown goes with the buttons.
TEST_F(UnionWindow, TheBeastAtItsTopLevelShowsNoFosteringBox) {
    pushGuild(JOB_LEADER);
    UNION_MAIN_VIEW.open();
    step(1);
    tap("世界神兽");
    step(0.5);
    push<p36::sc_36100>("foster_count: 1 lv: 3 exp: 5000 contribute: 500");
    step(0.2);
    // Looked up while it is on screen and then kept, so that its visibility can still be read
    // after it has been hidden.
    const auto box = pilot::findOnScreen("fosterBox");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    // Only the level differs from the message before, so the box can disappear for no other
    // reason.
    push<p36::sc_36100>("foster_count: 1 lv: 10 exp: 5000 contribute: 500");
    step(0.2);
    EXPECT_TRUE(showsText("神兽已达最高等级"));
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(showsText("普通培养"));
}

// Hiring asks, in this order, for the king guild, level 40, enough contribution and no hire running, and only then
// for a confirmation; fostering confirms with what it gains and costs.
TEST_F(UnionWindow, TheBeastChecksAHireInItsOrderAndConfirmsAFosteringWithItsFigures) {
    pushGuild(JOB_MEMBER);
    auto& me = Util::getCharacterVO();
    // All four conditions begin unmet: the guild is not king, the level is 39, the contribution is
    // 0 and a hire started just now. Each later step repairs one of them, and the next in the
    // order has to speak up.
    me.level = 39;
    me.guildDonate = 0;
    me.gold = 100000;
    UNION_MAIN_VIEW.open();
    step(1);
    tap("世界神兽");
    step(0.5);
    const std::string now = std::to_string(Util::getServerTime());
    push<p36::sc_36100>("lv: 3 contribute: 500 last_hire_stamp: " + now);
    step(0.2);
    clearSent();
    // The notice is read right after the tap. The three seconds that follow let it fade, so it
    // cannot be mistaken for the answer to the next tap.
    const auto hireSays = [this](const std::string& text) {
        tap("雇佣神兽");
        const bool said = showsText(text);
        step(3);
        return said;
    };
    EXPECT_TRUE(hireSays("只有王者公会才可以雇佣神兽"));
    // The king's id is the id pushGuild gives the player's guild.
    push<p30::sc_30101>("king_id: 1234567 flag: 0");
    step(0.2);
    EXPECT_TRUE(hireSays("等级达到40级才可以雇佣神兽。"));
    me.level = 40;
    // One point below the 500 the beast's message asks for; the next attempt has exactly 500,
    // which is enough.
    me.guildDonate = 499;
    EXPECT_TRUE(hireSays("公会贡献度不足，无法雇佣。"));
    me.guildDonate = 500;
    EXPECT_TRUE(hireSays("已经雇佣了神兽"));
    EXPECT_THAT(sent<p36::cs_36102>(), IsEmpty());

    // Without a hire stamp no hire is running, so the fourth condition is met and the confirmation
    // appears.
    push<p36::sc_36100>("lv: 3 contribute: 500");
    step(0.2);
    tap("雇佣神兽");
    step(0.5);
    EXPECT_TRUE(showsText("消耗500点公会贡献度雇佣神兽24小时，你确定吗？"));
    tap("btn_ok");
    step(0.2);
    EXPECT_EQ(sent<p36::cs_36102>().size(), 1U);

    tap("普通培养");
    step(0.5);
    EXPECT_TRUE(showsText(
        "普通培养你将获得16公会贡献度、16公会经验，世界神兽增加成长经验10，将花费你1000点金币，确定培养吗？"));
    // The question and its figures are what is checked here; declining must send no fostering
    // request.
    tap("btn_cancel");
    step(0.2);
    EXPECT_THAT(sent<p36::cs_36101>(), IsEmpty());
}

// The last fostering may raise the beast to its top level: its cooldown still counts down, then the box goes.
TEST_F(UnionWindow, TheBeastAtItsTopLevelStillCountsDownTheFosteringCooldown) {
    pushGuild(JOB_LEADER);
    UNION_MAIN_VIEW.open();
    step(1);
    tap("世界神兽");
    step(0.5);
    // The cooldown is 600 seconds: a fostering 595 seconds ago leaves the five shown below.
    const auto justFostered = std::to_string(Util::getServerTime() - 595);
    push<p36::sc_36100>("foster_count: 2 lv: 10 exp: 5000 contribute: 500 last_foster_stamp: " + justFostered);
    step(0.2);
    const auto box = pilot::findOnScreen("fosterBox");
    ASSERT_TRUE(box);
    EXPECT_TRUE(showsText("神兽已达最高等级"));
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(showsText("培养CD时间00:05"));
    // At the top level the count of fosterings is gone although the box is still there for the
    // cooldown.
    EXPECT_FALSE(showsText("已培养2/3次"));
    // Longer than the five seconds left, so the box has to hide by itself, without a new message.
    step(7);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(showsText("培养CD时间"));
}

TEST_F(UnionWindow, AnElderKicksAMemberForHalfHisExperienceButNotTheLeader) {
    // pushGuild lists no leader when the player is an elder, so one is added. The rows are tapped
    // by their level texts, and 70 and 40 occur once each.
    pushGuild(JOB_OLDMAN, R"(member_list { id { high: 0 low: 903 } nickname: "会长丙" lvl: 70 job: 8 join_time: 1 })");
    UNION_MAIN_VIEW.open();
    step(1);
    tap("公会成员");
    step(1.5);
    tap("Lv.70");
    step(0.5);
    EXPECT_TRUE(showsText("私聊"));
    EXPECT_FALSE(showsText("踢除")) << "the leader's row offers an elder only the private chat";
    tap("Lv.70");
    step(0.5);
    tap("Lv.40");
    step(0.5);
    tap("踢除");
    step(0.5);
    // The message gives this member no experience, so half of it is 0.
    EXPECT_TRUE(showsText("踢除新人乙将损失0公会经验，是否继续？"));
    tap("btn_ok");
    step(0.5);
    ASSERT_EQ(sent<p33::cs_33010>().size(), 1U);
    EXPECT_EQ(sent<p33::cs_33010>()[0].id().low(), 902U);
}

TEST_F(UnionWindow, AnotherPlayersNameOpensHisCardAndTheOwnNameNothing) {
    pushGuild(JOB_LEADER);
    push<p33::sc_33012>(R"(index: 1 advice_list { id { high: 0 low: 950 } nickname: "申请人" lvl: 30 })");
    UNION_MAIN_VIEW.open();
    step(1);
    tap("公会成员");
    step(1.5);
    // Forgets the events sent while the window opened, so that the count after the tap on the own
    // name starts from nothing.
    clearEvents();
    tap("我");
    step(0.5);
    EXPECT_EQ(eventCount(GLOBAL_EVENT.CHECK_FRIEND_DETIAL), 0);
    tap("长老甲");
    EXPECT_THAT(events(GLOBAL_EVENT.CHECK_FRIEND_DETIAL), ElementsAre(Id64{0, 901}));
    EXPECT_FALSE(showsText("私聊")) << "the name is not the row";

    UNION_APPLY_VIEW.open();
    step(1);
    tap("申请人");
    // The events add up: the elder's from the first screen stays in front of the applicant's.
    EXPECT_THAT(events(GLOBAL_EVENT.CHECK_FRIEND_DETIAL), ElementsAre(Id64{0, 901}, Id64{0, 950}));
}

TEST_F(UnionWindow, TheExperienceLinkTellsWhereGuildExperienceComesFrom) {
    pushGuild(JOB_MEMBER);
    UNION_MAIN_VIEW.open();
    step(1);
    tap("经验来源");
    step(0.2);
    EXPECT_TRUE(showsText("成员捐献、打工和参加公会活动都能增加公会经验。"));
}

TEST_F(UnionWindow, NamesOfOtherPlayersStayText) {
    pushGuild(JOB_LEADER,
              R"(member_list { id { high: 0 low: 904 } nickname: "#R坏@e<br>" lvl: 20 job: 1 join_time: 1 })");
    UNION_MAIN_VIEW.open();
    step(1);
    tap("公会成员");
    step(1.5);
    EXPECT_TRUE(showsText("#R坏@e<br>"));
}

TEST_F(UnionWindow, WorkLocksFollowTheLevelsAndRequirementsPutTheRaceBeforeTheSex) {
    // The fields come out in the order level, quality, race, sex, though the struct names the sex
    // before the race.
    EXPECT_EQ(Union::needDesc({.level = 40, .quality = 3, .sex = 1, .race = 2}),
              "40级以上蓝色" + Context::getRaceName(2) + "男英雄");
    // Fields left at 0 add nothing, so only the closing word remains.
    EXPECT_EQ(Union::needDesc({}), "英雄");
    // The lists hold the levels still ahead: a guild of level 3 has 4 and 6 before it, one of
    // level 6 has none. A level just reached is no longer listed.
    EXPECT_THAT(Union::getLimitUnionLevel(3), ElementsAre(4, 6));
    EXPECT_THAT(Union::getLimitUnionLevel(6), IsEmpty());
    EXPECT_THAT(Union::getLimitRoleLevel(55), ElementsAre(60, 80));
    EXPECT_THAT(Union::getLimitRoleLevel(80), IsEmpty());
}

TEST_F(UnionWindow, WorkWithoutAGuildIsRefusedAndAPostMovesIntoTheFirstLock) {
    UNION_WORK_VIEW.open();
    step(0.5);
    EXPECT_FALSE(UNION_WORK_VIEW.isOpen());
    EXPECT_TRUE(showsText("你未加入任何公会，无法进行公会打工"));

    pushGuild(JOB_LEADER);
    // A post with id 0 and status 2 has no job yet and asks for a refresh.
    push<p33::sc_33101>(R"(work_info { pos: 1 id: 0 status: 2 })");
    step(0.2);
    UNION_WORK_VIEW.open();
    step(0.5);
    EXPECT_TRUE(showsText("请刷新工种"));
    EXPECT_TRUE(showsText("玩家40级开启")) << "the test player is below 40";
    // The list held one post, so position 2 was shown as the lock for level 40. The pushed post
    // takes that place and the lock's text disappears.
    push<p33::sc_33106>(R"(info { pos: 2 id: 0 status: 2 })");
    step(0.5);
    EXPECT_FALSE(showsText("玩家40级开启"));
    // Leaving the guild has to close the open work view as well, since it cannot be opened without
    // a guild.
    push<p33::sc_33098>(myId());
    step(0.5);
    EXPECT_FALSE(UNION_WORK_VIEW.isOpen()) << "a kick takes the posts away";
}

// A mining job of 2 gold a minute and 0.6 contribution an hour, in a guild of level 1: 120 and 1.8 an hour while
// idle; three and a half hours into the work 420 and 5, the contribution growing by whole hours; at the end the
// collect button and the rewards of the whole work.
TEST_F(UnionWindow, AWorkingPostCountsItsGoldBySecondsAndItsContributionByWholeHours) {
    guildLevel = 1;
    pushGuild(JOB_LEADER);
    // 9000 seconds are two and a half hours. Out of the six a post can work, three and a half have
    // passed: 3.5 times 120 gives 420 gold, and three whole hours at 1.8 give 5.4, shown as 5.
    const std::int64_t endsAt = Util::getServerTime() + 9000;
    push<p33::sc_33101>(fmt::format(R"(work_info {{ pos: 1 id: 101 status: 1 timestamp: {} }}
                                       work_info {{ pos: 2 id: 101 status: 0 }})",
                                    endsAt));
    step(0.2);
    UNION_WORK_VIEW.open();
    step(0.5);
    const auto& posts = UNION_WORK_VIEW.find<Union::WorkView>()->items();
    ASSERT_GE(posts.size(), 2U);
    // Counts the posts from 0, while the messages count positions from 1. It reads the label
    // afresh on each call, so the same line can be compared before and after a step or a push.
    const auto line = [&](std::size_t post, const char* name) {
        return posts[post]->ui()->child<pf::Label>(std::string("bg/") + name)->text();
    };
    EXPECT_EQ(line(1, "hour"), "120/时");
    EXPECT_EQ(line(1, "contribution"), "贡献度：1.8/时");
    EXPECT_EQ(line(1, "maxWorkTime"), "(上限6小时)");
    EXPECT_EQ(line(0, "hour"), "420");
    EXPECT_EQ(line(0, "contribution"), "贡献度：5");
    EXPECT_EQ(line(0, "xuqiu"), "打工剩余时间 02:30:00");
    // One second shortens the remaining time but completes no hour, so the contribution stays at
    // 5.
    step(1);
    EXPECT_EQ(line(0, "xuqiu"), "打工剩余时间 02:29:59");
    EXPECT_EQ(line(0, "contribution"), "贡献度：5");
    EXPECT_TRUE(showsText("结束打工"));

    // The status is still that of a working post; only the end lies one second in the past. The
    // post has to see from the clock that it is finished. Six hours then give 720 gold and 10.8
    // contribution, shown as 10.
    push<p33::sc_33106>(fmt::format("info {{ pos: 1 id: 101 status: 1 timestamp: {} }}", Util::getServerTime() - 1));
    step(0.2);
    EXPECT_EQ(line(0, "xuqiu"), "打工已结束");
    EXPECT_EQ(line(0, "hour"), "720") << "the rewards of the whole work";
    EXPECT_EQ(line(0, "contribution"), "贡献度：10");
    EXPECT_TRUE(showsText("领取"));
    EXPECT_FALSE(showsText("结束打工"));
}

// A server's list of thousands of posts keeps the most a player can have, and the screen opens with those; a post
// pushed beyond them is dropped.
TEST_F(UnionWindow, AWorkListBeyondTheMostPostsIsCut) {
    pushGuild(JOB_LEADER);
    std::string posts;
    for (int pos = 1; pos <= 3000; ++pos) posts += fmt::format(" work_info {{ pos: {} id: 0 status: 2 }}", pos);
    push<p33::sc_33101>(posts);
    // Position 9000 lies beyond every post of the list, so it could only be added at the end,
    // which the limit forbids.
    push<p33::sc_33106>(R"(info { pos: 9000 id: 0 status: 2 })");
    step(0.2);
    EXPECT_EQ(fw::getDataProxy<Union::UnionDataProxy>().myUnion()->workList.size(), Union::MOST_WORK_POSTS);
    UNION_WORK_VIEW.open();
    step(0.5);
    // The guild's level 6 leaves no lock for guild levels, and a player below 40 still has 40, 60
    // and 80 ahead of him.
    EXPECT_EQ(UNION_WORK_VIEW.find<Union::WorkView>()->items().size(), Union::MOST_WORK_POSTS + 3)
        << "and the three posts of the player's levels to come";
}

// A guild level at the top of int still gives the contribution of two levels more, not a wrapped sum.
TEST_F(UnionWindow, TheContributionOfTheHighestGuildLevelDoesNotWrap) {
    // The hourly contribution is 0.6 times the level plus two. Here that sum is 2147483649, beyond
    // a 32-bit int, and gives 1288490189.4.
    guildLevel = std::numeric_limits<std::int32_t>::max();
    pushGuild(JOB_LEADER);
    push<p33::sc_33101>(R"(work_info { pos: 1 id: 101 status: 0 })");
    step(0.2);
    UNION_WORK_VIEW.open();
    step(0.5);
    const auto& posts = UNION_WORK_VIEW.find<Union::WorkView>()->items();
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts[0]->ui()->child<pf::Label>("bg/contribution")->text(), "贡献度：1288490189.4/时");
}

// A post's background lies over what its state hides and under its words, buttons and worker: idle and working posts
// at 0, a post to refresh at 3, a locked one at 5.
TEST_F(UnionWindow, APostsBackgroundStandsAtItsStatesDrawingOrder) {
    pushGuild(JOB_LEADER);
    push<p33::sc_33101>(R"(work_info { pos: 1 id: 1 status: 0 } work_info { pos: 2 id: 0 status: 2 })");
    step(0.2);
    UNION_WORK_VIEW.open();
    step(0.5);
    std::map<std::string, std::vector<int>> orders;
    // A std::function, because the lambda calls itself for the children and needs a name to do so.
    // It collects the drawing orders by picture, so the posts are told apart without knowing where
    // they stand in the tree.
    const std::function<void(const pf::Node&)> visit = [&](const pf::Node& node) {
        if (const auto* image = dynamic_cast<const pf::Image*>(&node))
            orders[image->picture()].push_back(node.zOrder());
        for (const auto& child : node.children()) visit(*child);
    };
    visit(*UNION_WORK_VIEW.find()->getLayer());
    EXPECT_THAT(orders["301_420_kanshu.png"], ElementsAre(0));
    EXPECT_THAT(orders["302_421_chushi.png"], ElementsAre(3));
    // Several posts may be locked, and each has to stand at 5. Each alone would also accept an
    // empty list, hence the demand that there is at least one.
    EXPECT_THAT(orders["302_421_weikaifang.png"], AllOf(Not(IsEmpty()), Each(5)));
}

// After a collect the effect plays on a cover that keeps touches off the posts until it ends; a post pushed for a
// place already shown redraws that post alone.
TEST_F(UnionWindow, TheWorkEffectCoversThePostsUntilItEndsAndAPushRedrawsOnlyItsPost) {
    pushGuild(JOB_LEADER);
    push<p33::sc_33101>(R"(work_info { pos: 1 id: 1 status: 0 } work_info { pos: 2 id: 0 status: 2 })");
    step(0.2);
    Util::getCharacterVO().gold = 1000;
    UNION_WORK_VIEW.open();
    step(0.5);
    auto* view = UNION_WORK_VIEW.find<Union::WorkView>();
    ASSERT_TRUE(view);
    const auto cover = view->child<pf::Widget>("HideLayer");
    EXPECT_FALSE(cover->isVisible());

    clearSent();
    // This answer with result 0 is what starts the effect.
    push<p33::sc_33103>("result: 0");
    step(0.2);
    EXPECT_TRUE(cover->isVisible());
    EXPECT_TRUE(cover->isTouchEnabled());
    // Taps the place of the second post's refresh button, as a finger would, so that whatever lies
    // on top gets the touch. The same tap after the effect does reach the button, which shows that
    // only the cover held it back.
    pilot::tap(*view->items()[1]->ui()->child("bg/ButtonShuaxin"));
    EXPECT_THAT(sent<p33::cs_33102>(), IsEmpty()) << "the cover takes the touch";
    step(2);
    EXPECT_FALSE(cover->isVisible());
    pilot::tap(*view->items()[1]->ui()->child("bg/ButtonShuaxin"));
    ASSERT_EQ(sent<p33::cs_33102>().size(), 1U);
    EXPECT_EQ(sent<p33::cs_33102>()[0].pos(), 2);

    // Kept for comparison: a push for position 2 must leave the first post's title as it was.
    const std::string firstTitle = view->items()[0]->ui()->child<pf::Label>("bg/title")->text();
    push<p33::sc_33106>("info { pos: 2 id: 101 status: 0 }");
    step(0.2);
    EXPECT_EQ(view->items()[0]->ui()->child<pf::Label>("bg/title")->text(), firstTitle);
    EXPECT_EQ(view->items()[1]->ui()->child<pf::Label>("bg/title")->text(), "见习矿工");
    // Position 2 was already a post, so no lock may be given up for it, unlike a push for a place
    // not yet shown.
    EXPECT_TRUE(showsText("玩家40级开启")) << "no lock was taken";
}

// A job above quality 3 asks before it is drawn again, until the box's "no more reminders" is ticked once; a post
// without a job never asks.
TEST_F(UnionWindow, AHighQualityJobAsksBeforeARefreshUntilTheReminderIsTickedOff) {
    // Taken from the table by its quality, so the test does not depend on the id of a particular
    // job.
    const auto* eliteJob = tables::find(&tables::WorkTemplate::work_quality, 4);
    ASSERT_TRUE(eliteJob);
    pushGuild(JOB_LEADER);
    push<p33::sc_33101>(
        fmt::format("work_info {{ pos: 1 id: {} status: 0 }} work_info {{ pos: 2 id: 0 status: 2 }}", eliteJob->id));
    step(0.2);
    Util::getCharacterVO().gold = 1000;
    UNION_WORK_VIEW.open();
    step(0.5);
    const auto& posts = UNION_WORK_VIEW.find<Union::WorkView>()->items();
    // Each post has a button of the same name, so the tap goes to the one inside the wanted post
    // and not to the first on screen.
    const auto refresh = [&](std::size_t post) {
        pilot::tap(*posts[post]->ui()->child("bg/ButtonShuaxin"));
        step(0.5);
    };
    constexpr char QUESTION[] = "当前工种为高品质工种，产出丰厚，您确定要重新刷新吗？";

    clearSent();
    // The post without a job comes first: it sends at once. From here the requests add up, and the
    // count tells whether a refresh went through.
    refresh(1);
    EXPECT_FALSE(showsText(QUESTION));
    EXPECT_EQ(sent<p33::cs_33102>().size(), 1U);

    refresh(0);
    EXPECT_TRUE(showsText(QUESTION));
    tap("btn_ok");  // the first button, Cancel here
    step(0.5);
    EXPECT_EQ(sent<p33::cs_33102>().size(), 1U);
    refresh(0);
    tap("btn_cancel");  // the second button, OK
    step(0.5);
    EXPECT_EQ(sent<p33::cs_33102>().size(), 2U);
    refresh(0);
    EXPECT_TRUE(showsText(QUESTION)) << "asked again while the reminder is not ticked off";
    // Ticking alone is not enough to send; the box is then confirmed, which gives the third
    // request. The refresh after it sends the fourth with no question.
    tap("不再提示");
    tap("btn_cancel");
    step(0.5);
    ASSERT_EQ(sent<p33::cs_33102>().size(), 3U);
    EXPECT_EQ(sent<p33::cs_33102>()[2].pos(), 1);
    refresh(0);
    EXPECT_FALSE(showsText(QUESTION));
    EXPECT_EQ(sent<p33::cs_33102>().size(), 4U);
}

TEST_F(UnionWindow, ARefreshWithTooLittleGoldDoesNothingAndOffersNothing) {
    pushGuild(JOB_LEADER);
    push<p33::sc_33101>(R"(work_info { pos: 1 id: 1 status: 0 })");
    step(0.2);
    UNION_WORK_VIEW.open();
    step(0.5);
    auto& me = Util::getCharacterVO();
    // One coin less than the refresh costs. The other balance is set to 0 so that the outcome
    // rests on this one.
    me.gold = 49;
    me.tradeGold = 0;
    clearSent();
    tap("ButtonShuaxin");
    step(0.5);
    EXPECT_THAT(sent<p33::cs_33102>(), IsEmpty());
    EXPECT_FALSE(showsText("金币不足")) << "no gold pack is offered";
    // Exactly the price is enough.
    me.gold = 50;
    tap("ButtonShuaxin");
    EXPECT_EQ(sent<p33::cs_33102>().size(), 1U) << "a job of low quality is drawn again without asking";
}

TEST_F(UnionWindow, ASearchSendsTheTrimmedKeyOnceAndSaysWhenNothingIsFound) {
    UNION_MAIN_VIEW.open();
    step(1);
    tap("查找公会");
    step(0.5);
    const auto input = UNION_MAIN_VIEW.find()->child<pf::EditBox>("frame/bg/ImageInput/input");
    clearSent();
    // Nothing but blanks counts as no key: the notice appears and no request goes out.
    input->setText("   ");
    tap("ButtonSearch");
    EXPECT_TRUE(showsText("请输入公会名称或ID"));
    EXPECT_THAT(sent<p33::cs_33001>(), IsEmpty());
    input->setText("  12345 ");
    // Two taps in a row with an unchanged key. The blanks around it are cut before it is sent.
    tap("ButtonSearch");
    tap("ButtonSearch");
    ASSERT_EQ(sent<p33::cs_33001>().size(), 1U) << "the same key is not sent again";
    EXPECT_EQ(sent<p33::cs_33001>()[0].key(), "12345");
    // An answer of the search type without a single guild has to show the text for no match and
    // not just an empty list.
    push<p33::sc_33001>("type: 2");
    step(0.2);
    EXPECT_TRUE(showsText("没有相关公会，请修改公会名称或ID后再试"));
    push<p33::sc_33001>(R"(type: 2 union_list { id: 12345 name: "远征团" short_name: "远" lvl: 3 member_count: 5
                                               member_limit: 35 join_type: 2 join_lvl: 27 icon_id: 2 })");
    step(1);
    // The blank at the end belongs to the row's text, and the match includes it.
    EXPECT_TRUE(showsText("远征团 (5 / 35) "));
    EXPECT_TRUE(showsText("要求主角 27级"));
}

// The guild's own declaration ends its first line after a phrase mark where the width would cut a word:
// "…人人都是家人。 每 / 晚八点…" split 每晚.
TEST_F(UnionWindow, TheGuildsDeclarationEndsItsLinesBetweenPhrases) {
    // Written out in full instead of using pushGuild, whose declaration is fixed and too short to
    // need a second line.
    push<p33::sc_33000>(fmt::format(R"(has_join: 1
        union_info {{ base_info {{ id: 1234567 name: "星岚" short_name: "星" lvl: 6 member_limit: 30 join_type: 1
                                  join_lvl: 27 icon_id: 3 desc: "星岚之下，人人都是家人。每晚八点公会战集合！" }} }}
        member_list {{ {} nickname: "我" lvl: 60 job: 8 join_time: 1 }})",
                                    myId()));
    UNION_MAIN_VIEW.open();
    step(1);
    std::vector<std::u32string> lines;
    // Walks the whole tree and picks the field by how its first line begins, since several rich
    // text fields may be on screen. The lines are UTF-32, so the first is encoded before it is
    // compared.
    const std::function<void(const pf::Node&)> look = [&](const pf::Node& node) {
        for (const auto& child : node.children()) {
            const auto field = std::dynamic_pointer_cast<RichTextField>(child);
            if (field && pf::utf8::encode(field->lineTexts().front()).starts_with("星岚之下"))
                lines = field->lineTexts();
            look(*child);
        }
    };
    look(*UNION_MAIN_VIEW.find<fw::View>()->getLayer());
    EXPECT_THAT(lines, ElementsAre(U"星岚之下，人人都是家人。", U"每晚八点公会战集合！"));
}

// A declaration keeps its writer's colours and lines; a link in it opens nothing.
TEST_F(UnionWindow, ADeclarationShowsItsColoursAndLinesButNoLink) {
    UNION_MAIN_VIEW.open();
    step(1);
    // The declaration holds a colour, a line break and a link, so one text covers what is applied
    // and what must stay as typed.
    push<p33::sc_33001>(R"(type: 1 union_list { id: 77 name: "远征团" short_name: "远" lvl: 3 member_count: 5
                        member_limit: 35 join_type: 2 join_lvl: 27 icon_id: 2 desc: "#R欢迎#n<br>@U@@@3_5_0@点我@e" })");
    step(1);
    // Tapping the guild's row is what brings its declaration on screen.
    tap("远征团 (5 / 35) ");
    step(0.5);
    EXPECT_TRUE(showsText("欢迎"));
    EXPECT_FALSE(showsText("#R欢迎"));
    EXPECT_TRUE(showsText("@U@@@3_5_0@点我@e")) << "the link as typed";
}

// An automatic challenge that starts no battle leaves no automatic count behind for the next, unrelated battle.
TEST_F(UnionWindow, ATrialChallengeWithoutABattleClearsTheAutomaticCount) {
    pushGuild(JOB_MEMBER);
    clearSent();
    UNION_TRIAL_VIEW.open();
    step(0.5);
    EXPECT_EQ(sent<p33::cs_33300>().size(), 1U);
    EXPECT_TRUE(showsText("第1关")) << "before the record arrives";
    // Sets the automatic count as a challenge by countdown would. The answer below starts no
    // battle, so nothing later in a fight could clear it.
    FightManager::getInstance().setTrusteeship(1);
    push<p33::sc_33301>("result: 50");
    step(0.2);
    EXPECT_EQ(worldStatus().trusteeship(), 0);

    push<p33::sc_33300>(R"(current_level: 15 top_player { name: "星河" user_lvl: 58 level: 15 })");
    step(0.2);
    EXPECT_TRUE(showsText("第15关"));
    // Set a second time, because this path is another: all 15 levels are passed and the challenge
    // is refused before any request is sent.
    FightManager::getInstance().setTrusteeship(1);
    clearSent();
    tap("挑战");
    step(0.2);
    EXPECT_TRUE(showsText("你已全部通关"));
    EXPECT_THAT(sent<p33::cs_33301>(), IsEmpty());
    EXPECT_EQ(worldStatus().trusteeship(), 0);

    // The view shows the level after the one passed. For this value, the top of int, adding one
    // would overflow, so it has to be held at the last level.
    push<p33::sc_33300>("current_level: 2147483647");
    step(0.2);
    EXPECT_TRUE(showsText("第15关")) << "a cleared level beyond the top shows the top";
}

// Below level 50 the box and its caption only say so and stay clear. From 50 a countdown of ten seconds challenges
// with the automatic count set; a won battle counts down again, a lost one ends it, and an exit notice outside the
// result and the end is ignored.
TEST_F(UnionWindow, TheTrialChallengesByItselfFromLevelFiftyUntilALoss) {
    pushGuild(JOB_MEMBER);
    player().level = Union::UnionTrial::AUTO_FIGHT_LV_LIMIT - 1;
    UNION_TRIAL_VIEW.open();
    step(0.5);
    push<p33::sc_33300>("current_level: 2");
    step(0.2);
    auto* trial = UNION_TRIAL_VIEW.find<Union::UnionTrial>();
    ASSERT_TRUE(trial);
    const auto box = trial->child<pf::CheckBox>("frame/right/auto/CheckAuto");
    // The box and its caption are separate targets and both have to refuse. The three seconds at
    // the end of each round let the notice fade, so the second round cannot read the first one's.
    for (const char* control : {"CheckAuto", "自动挑战"}) {
        tap(control);
        EXPECT_TRUE(showsText("主角 50 级可连续挑战")) << control;
        EXPECT_FALSE(box->isSelected()) << control;
        EXPECT_FALSE(trial->isAutoFight()) << control;
        step(3);
    }

    player().level = Union::UnionTrial::AUTO_FIGHT_LV_LIMIT;
    clearSent();
    tap("自动挑战");
    EXPECT_TRUE(box->isSelected());
    // Just short of the ten seconds: nothing is sent yet, and the half second left is shown as 1.
    // The next 0.6 lead past the end.
    step(9.5);
    EXPECT_THAT(sent<p33::cs_33301>(), IsEmpty());
    const auto countdown = trial->child("frame/right/countdown")->children();
    ASSERT_EQ(countdown.size(), 1U);
    EXPECT_EQ(std::dynamic_pointer_cast<pf::Label>(countdown.front())->text(), "1");
    step(0.6);
    ASSERT_EQ(sent<p33::cs_33301>().size(), 1U);
    // Level 2 is passed, so the challenge is for the one after it.
    EXPECT_EQ(sent<p33::cs_33301>()[0].level(), 3);
    EXPECT_EQ(worldStatus().trusteeship(), 1);

    // No real battle runs here: the helper sets the battle's state and sends the exit notice
    // itself. The state must be set first, because the trial judges the notice by it.
    const auto exitBattle = [this](BattleState state, bool won) {
        worldStatus().inBattle = state;
        fw::sendStateEvent(GLOBAL_EVENT.BATTLE_EXIT_NOTIFY, won);
        step(0.1);
    };
    // A loss reported while the fight still runs would end the automatic mode if it counted; both
    // the count and the mode have to stay.
    exitBattle(BattleState::STATE_FIGHTING, false);
    EXPECT_EQ(worldStatus().trusteeship(), 1) << "not counted";
    EXPECT_TRUE(trial->isAutoFight());
    exitBattle(BattleState::STATE_RESULT, true);
    EXPECT_EQ(worldStatus().trusteeship(), 0);
    // The ten seconds start again with the exit, and the extra tenth carries the countdown past
    // its end.
    step(10.1);
    EXPECT_EQ(sent<p33::cs_33301>().size(), 2U) << "a win counts down again";
    exitBattle(BattleState::STATE_END, false);
    EXPECT_FALSE(trial->isAutoFight());
    EXPECT_FALSE(box->isSelected());
    // Longer than a whole countdown, so a challenge still waiting would have been sent by now.
    step(11);
    EXPECT_EQ(sent<p33::cs_33301>().size(), 2U) << "a loss ends it";
}

// The buff box says whether the shown level is passed, which a new top record changes while the level stays.
TEST_F(UnionWindow, TheTrialsBuffBoxFollowsTheTopRecordAtTheSameLevel) {
    pushGuild(JOB_MEMBER);
    UNION_TRIAL_VIEW.open();
    step(0.5);
    // No level is passed, so level 1 is shown, and the record of 3 already covers it.
    push<p33::sc_33300>(R"(current_level: 0 top_player { name: "星河" user_lvl: 58 level: 3 })");
    step(0.2);
    EXPECT_TRUE(showsText("第1关"));
    EXPECT_TRUE(showsText("本关已被会中强者通关"));
    const auto& inArea = UNION_TRIAL_VIEW.find()->child("frame/modelArea")->children();
    ASSERT_EQ(inArea.size(), 1U);
    const auto model = std::dynamic_pointer_cast<Common::ArmatureUI>(inArea.front());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->plugArmature().position(), pf::Vec2(100, 0)) << "the monster's feet in its area";
    // The same level without a record. The view must not skip the update because the level is
    // unchanged: both the buff text and the record line have to turn.
    push<p33::sc_33300>("current_level: 0");
    step(0.2);
    EXPECT_TRUE(showsText("首个通过的强者将为全会激活buff"));
    EXPECT_FALSE(showsText("本关已被会中强者通关"));
    EXPECT_TRUE(showsText("还没有人闯过试炼，快来当第一个！"));
}

// As link 1_35 opens it: the system is not open to a new role.
using NewRole = test::TownTest;

TEST_F(NewRole, TheGuildWindowByNameTellsHimItsLevel) {
    // Opens the window by its name and not through the route, and this way has to respect the
    // level as well: it explains itself and opens nothing.
    GlobalViewCtl::openViewByName("Union.UnionMainView");
    step(0.5);
    EXPECT_FALSE(UNION_MAIN_VIEW.isOpen());
    EXPECT_TRUE(showsText("主角27级开启公会系统"));
}

}  // namespace
}  // namespace gm
