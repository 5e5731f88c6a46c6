/*
 * Plays the log-in from both ends: taps and typed text stand for the player, pushed messages for
 * the server. What the game answers is read from the messages it sent and from the toasts and
 * boxes that the recording prompts caught. The server list has to be on disk before launch(),
 * which the fixture runs once and the restart tests run again.
 */
#include "app/bootstrap.h"
#include "app/launch_config.h"
#include "framework/cache_manager.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "pilot/driver/hand.h"
#include "protocol/p10.pb.h"
#include "support/model/recording_prompts.h"
#include "support/runtime_test.h"
#include "support/scripted_phone.h"

namespace gm::Login {
namespace {

using testing::ElementsAre;

struct LoginTest : test::RuntimeTest {
    LoginTest() : RuntimeTest({.plainGame = false}) {
        // State 2 turns the words of a failed connection into the maintenance notice, but sign-ins
        // to that server go on once connections are accepted.
        writeFile(SERVER_LIST_FILE, R"([{"id": 1, "name": "一区", "host": "10.0.0.21", "port": 70},
                                        {"id": 2, "name": "二区", "host": "b", "port": 71, "state": 2}])");
        launch();
    }

    // Needed again after each restart, since it also points `shown` at the newly installed
    // recorder.
    void launch() {
        Bootstrap::enterMain();
        shown = &runtime().install<Prompts, test::RecordingPrompts>();
        step(0.2);
    }

    // Types into the field without clearing it, so an empty account signs in again with the name
    // already there.
    void signIn(std::string_view account) {
        tap("account");
        pilot::type(account);
        tap("进入游戏");
        step();
    }

    test::RecordingPrompts* shown = nullptr;
};

TEST_F(LoginTest, AnAccountWithARoleEntersTheGame) {
    tap("进入游戏");
    EXPECT_THAT(shown->takeToasts(), ElementsAre("请输入账号"));
    signIn(" lan ");
    // A second tap while the first sign-in is under way: 10001 is still expected once.
    tap("进入游戏");
    step();
    EXPECT_THAT(sentIds(), ElementsAre(10001, 10002));
    EXPECT_EQ(lastSent<p10::cs_10001>().user_name(), "lan");

    // A role id other than zero leads straight into the game, with 10006 carrying the same id.
    push<p10::sc_10003>("role { id { high: 0 low: 7 } } uid: 'u7'");
    EXPECT_EQ(lastSent<p10::cs_10006>().user_id().low(), 7u);
    push<p10::sc_10007>("user_id { high: 0 low: 7 } nick_name: '小岚' sex: 1 career: 4 lev: 3 server_now: 1800000000");
    EXPECT_EQ(eventCount(GLOBAL_EVENT.LOGIN_SUCCESS), 1);
    EXPECT_EQ(Util::getCharacterVO().name, "小岚");
    EXPECT_EQ(Util::getCharacterVO().serverName, "一区");
    EXPECT_EQ(Util::getServerTime(), 1800000000);
}

/// A channel whose account service vouches for whoever signs in.
struct VouchingChannel : pf::ChannelAccount {
    void signIn(const std::string& typedName, std::function<void(const pf::ChannelIdentity&)> done) override {
        // Answers before signIn returns, handing back the typed name; the other values differ from
        // each other, so a mix-up of fields in the request would show.
        done({.userName = typedName,
              .site = "mi",
              .platformId = 12,
              .signature = "5ig",
              .token = "t0k",
              .timeStamp = 1800000000,
              .userExt = "vip",
              .suid = "su7"});
    }
};

TEST_F(LoginTest, TheSignInTellsWhatTheChannelAndThePhoneSay) {
    const auto phone = std::make_shared<test::ScriptedPhone>();
    phone->facts = {.id = "866-01",
                    .os = "Android",
                    .osVersion = "9",
                    .name = "小岚的手机",
                    .model = "MI 8",
                    .screen = "2248*1080",
                    .networkOperator = "中国移动",
                    .networkMode = "wifi"};
    // Both are replaced after the launch, so the request can match them only if they are read at
    // the sign-in.
    shell.phone = phone;
    shell.account = std::make_shared<VouchingChannel>();
    signIn("lan");
    const auto& request = lastSent<p10::cs_10001>();
    EXPECT_EQ(request.os_type(), static_cast<int>(pf::PlatformId::Android));
    EXPECT_EQ(request.user_name(), "lan");
    EXPECT_EQ(request.site(), "mi");
    EXPECT_EQ(request.platform_id(), 12);
    EXPECT_EQ(request.user_ext(), "vip");
    EXPECT_EQ(request.sign_str(), "5ig");
    EXPECT_EQ(request.verify_token(), "t0k");
    EXPECT_EQ(request.timestamp(), 1800000000);
    EXPECT_EQ(request.suid(), "su7");
    EXPECT_EQ(request.device_id(), "866-01");
    EXPECT_EQ(request.os(), "Android");
    EXPECT_EQ(request.os_ver(), "9");
    EXPECT_EQ(request.device_name(), "小岚的手机");
    EXPECT_EQ(request.device_type(), "MI 8");
    EXPECT_EQ(request.screen(), "2248*1080");
    EXPECT_EQ(request.net_operator(), "中国移动");
    EXPECT_EQ(request.net_mode(), "wifi");
}

TEST_F(LoginTest, ANewAccountMakesARoleWithAnAllowedAndFreeName) {
    signIn("new");
    // An id of zero in both halves means that the account has no role yet, which opens the role
    // screen.
    push<p10::sc_10003>("role { id { high: 0 low: 0 } }");
    tap("少女");
    tap("开始冒险");
    const auto offered = lastSent<p10::cs_10004>();
    EXPECT_EQ(offered.sex(), 2);
    EXPECT_EQ(offered.career(), 4);
    EXPECT_FALSE(offered.nick_name().empty());
    push<p10::sc_10005>("code: 1");
    EXPECT_THAT(shown->takeToasts(), ElementsAre("这个名字已经有人用了"));

    tap("nick_name");
    for (int i = 0; i < 7; ++i) pilot::pressKey(pf::KeyEvent::Key::Backspace);
    pilot::type("管理员");
    tap("开始冒险");
    EXPECT_THAT(shown->takeToasts(), ElementsAre("名字里含有不能使用的字词"));

    tap("dice");
    tap("开始冒险");
    // The first offer and the rolled name make two; the forbidden name was stopped before it was
    // sent.
    EXPECT_EQ(sent<p10::cs_10004>().size(), 2u);
    push<p10::sc_10005>("code: 0 user_id { high: 1 low: 2 }");
    EXPECT_EQ(lastSent<p10::cs_10006>().user_id().high(), 1u);
}

TEST_F(LoginTest, EveryRefusalIsToldAndLeavesTheWayInOpen) {
    refuseConnections(true);
    signIn("lan");
    EXPECT_EQ(shown->boxText(), "连接服务器失败(#2)(.21:70)");
    shown->answer();

    tap("server");
    tap("二区");
    signIn("");
    EXPECT_EQ(shown->boxText(), "服务器正在维护中...");
    shown->answer();

    refuseConnections(false);
    signIn("");
    push<p10::sc_10001>("msg: '十点开服'");
    EXPECT_EQ(shown->boxText(), "十点开服");
    shown->answer();

    signIn("");
    push<p10::sc_10012>("errcode: 5");
    EXPECT_EQ(shown->boxText(), "服务器拒绝了登录请求(5)");
    shown->answer();

    signIn("");
    shown->timeOut();
    EXPECT_EQ(shown->boxText(), "网络异常，连接已经断开(#4)(b:71)");
}

TEST_F(LoginTest, ARestartSignsInByItselfOnce) {
    signIn("lan");
    fw::CacheManager::getInstance().setNoIdData("AutoLoginFlag", "true");
    // One sign-in by hand and one by the first restart make two. The second restart adds none, as
    // the flag works once, yet the account name is still filled in.
    for (int restarts = 0; restarts < 2; ++restarts) {
        restart();
        launch();
        EXPECT_EQ(sent<p10::cs_10001>().size(), 2u);
        EXPECT_TRUE(showsText("lan"));
    }
}

TEST_F(LoginTest, ABrokenServerListIsReportedByName) {
    // The fixture has already launched with a good list, so the broken one takes effect through a
    // restart.
    writeFile(SERVER_LIST_FILE, "[{");
    restart();
    launch();
    expectReport("serverlist.json");
}

}  // namespace
}  // namespace gm::Login
