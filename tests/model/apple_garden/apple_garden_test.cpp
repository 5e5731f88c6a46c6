/*
 * Checks the apple garden's record, its prompts and the requests that follow from the player's
 * answers. A test pushes p24 messages in text form, lets the proxy update its record, then reads
 * the record, the map notice, the box, the toasts and the sent messages. Several prompts span
 * steps: a refusal, a finished battle or an opened screen leads to a box, and the answer to it
 * sends the next request. The bag fixture is the base because the shield depends on an item held.
 */
#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/apple_garden/apple_garden_routes.h"
#include "model/core/map_links.h"
#include "model/core/text_format.h"
#include "model/core/util.h"
#include "model/mall/mall_routes.h"
#include "protocol/p24.pb.h"
#include "support/model/bag_test.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Garden : public test::BagTest {
protected:
    // Puts the identity and shield time, which stay the same here, before the fields a test cares
    // about. The fields are protobuf text, so they can simply be appended.
    void pushGarden(const std::string& fields) { push<p24::sc_24001>("identity: 2 shield_time: 0 " + fields); }

    AppleGarden::DataProxy& garden = fw::getDataProxy<AppleGarden::DataProxy>();
    AppleGarden::Vo& record = garden.appleGardenVo;
};

TEST_F(Garden, TheRecordIsFreshWhenTheIdentityChanges) {
    std::size_t workersSeen = 0;
    // The observer runs at the moment the identity changes. Seeing two workers there proves that
    // the list is filled before the identity is announced, so a listener never reads the old list.
    const auto watch = record.identity.observe([&] { workersSeen = record.slavesVo->size(); });
    const auto now = Util::getServerTime();
    pushGarden(
        formatText("slaves {fall_timestamp: %d start_work_time: %d} slaves {fall_timestamp: 1} "
                   "master {basic_info {sex: 3}}",
                   {now - 600, now - 60}));
    EXPECT_EQ(workersSeen, 2u);
    // A worker stays 21600 seconds from the fall time: 600 have gone, which leaves 21000. The work
    // time counts up instead, from 60 seconds ago.
    EXPECT_EQ(record.slavesVo()[0].leaveTime(), 21000);
    EXPECT_EQ(record.slavesVo()[0].workTime(), 60);
    // The second worker fell long ago and has no start time. Both values are held at 0 and do not
    // become a negative rest or a huge working time.
    EXPECT_EQ(record.slavesVo()[1].leaveTime(), 0);
    EXPECT_EQ(record.slavesVo()[1].workTime(), 0);
    // The sex 3 from the server is read as 1.
    EXPECT_EQ(record.masterVo.masterSex(), 1);
}

TEST_F(Garden, AFullTreeMarksTheNpcAndANewLevelWaitsForTheScreen) {
    // 15 apples against a maximum of 10 are cut to 10. The tree then counts as full, which lights
    // the notice on the map.
    pushGarden("apple_info {lv: 1 create_num: 15 max_create: 10}");
    EXPECT_EQ(record.appleVo.createAppleNum().get(), 10);
    EXPECT_TRUE(mapLinks().notices.apple());

    const std::string grown = "apple_info {lv: 2 create_num: 10 max_create: 12}";
    // 10 of 12 is no longer full, so the notice goes out. The level rose from 1 to 2 as well, but
    // with the screen shut no box appears.
    pushGarden(grown);
    EXPECT_FALSE(mapLinks().notices.apple());
    EXPECT_FALSE(shown.box);
    APPLE_GARDEN_VIEW.open();
    // The same record again, now with the screen open, brings the congratulation that was waiting.
    // After the answer a third push shows nothing, so a level is announced once.
    pushGarden(grown);
    EXPECT_EQ(shown.boxText(), "恭喜你！你当前的苹果园等级提升为2级，小苹果的产量上限提升为12！");
    shown.answer();
    pushGarden(grown);
    EXPECT_FALSE(shown.box);
    EXPECT_EQ(garden.getMaiMengExp(7), 15);
    EXPECT_EQ(garden.getWorkRewardPerHour(2, AppleGarden::WorkFor::GOLD).amount, 305);
}

TEST_F(Garden, ACaptureLeadsPastTheMasterToWork) {
    // Fight type 0 is refused because the target has a master. Accepting the box sends a new
    // request against target 8 from the answer, now with fight type 1.
    push<p24::sc_24003>("result: false fight_type: 0 master_name: '甲' fight_target {high: 0 low: 8}");
    shown.answer(1);
    EXPECT_THAT(sentTexts<p24::cs_24003>(), ElementsAre("target { high: 0 low: 8 } fight_type: 1"));

    push<p24::sc_24015>("id {high: 0 low: 7} name: '乙'");
    // A battle of another kind ends first. It must neither raise the work question nor use up the
    // captured target, which the apple battle after it still needs.
    beginBattle(Fight::Config::SCENE_TYPE_ARENA);
    endBattle();
    EXPECT_FALSE(shown.box);
    beginBattle(Fight::Config::SCENE_TYPE_APPLE);
    endBattle();
    EXPECT_EQ(shown.boxText(), "乙现在是你的小苹果了，是否让TA现在为你打工？");
    // The second answer becomes work_for 2, and the target is the id 7 kept since the capture
    // message.
    shown.answer(2);
    EXPECT_THAT(sentTexts<p24::cs_24005>(), ElementsAre("target { high: 0 low: 7 } work_type: 1 work_for: 2"));
}

TEST_F(Garden, AMasterPromptWithoutAMasterIsAPlainRefusal) {
    // A missing target and one whose id is all zeros are treated alike: the reason is shown as a
    // toast, and there is no box whose answer would send a request against nobody.
    for (const char* master : {"", "fight_target {high: 0 low: 0}"}) {
        SCOPED_TRACE(master);
        push<p24::sc_24003>(std::string("result: false fail_reason: 10 fight_type: 0 master_name: '甲' ") + master);
        EXPECT_FALSE(shown.box) << "no question about a master whom the answer does not name";
        // The toasts are taken and not just read, so the second round sees its own alone.
        EXPECT_THAT(shown.takeToasts(), ElementsAre("主人信息没找到"));
        EXPECT_THAT(sentIds(), IsEmpty());
    }
}

TEST_F(Garden, ALostBattleForgetsTheTarget) {
    push<p24::sc_24015>("id {high: 0 low: 7}");
    // The order matters: the loss comes first and drops the target, so the win after it has nobody
    // left to ask about.
    for (const bool won : {false, true}) {
        beginBattle(Fight::Config::SCENE_TYPE_APPLE);
        endBattle(won);
        EXPECT_FALSE(shown.box);
    }
}

TEST_F(Garden, AShieldIsConfirmedOrElseOfferedInAShop) {
    garden.askOpenShield();
    // Without the shield item the request goes out at once. Refusal 48 then offers the shop, which
    // opens on the apple goods.
    EXPECT_THAT(sentIds(), ElementsAre(24012));
    push<p24::sc_24012>("result: false fail_reason: 48");
    shown.answer(1);
    EXPECT_EQ(opened(UNIVERSAL_SHOP_PANEL).at(0).shopType, STORETYPE::APPLE);

    pushItems({{1, 800005}});
    // The request from the first half is still on record and would hide whether the next call
    // sends one. With the item in the bag, nothing is sent until the player confirms.
    clearSent();
    garden.askOpenShield();
    EXPECT_THAT(sentIds(), IsEmpty());
    shown.answer(1);
    EXPECT_THAT(sentIds(), ElementsAre(24012));
}

TEST_F(Garden, RefusalsAndHelp) {
    push<p24::sc_24010>("result: false fail_reason: 0");
    push<p24::sc_24013>("result: false fail_reason: 52");
    push<p24::sc_24003>("result: false fail_reason: 53 fight_type: 1");
    push<p24::sc_24005>("result: false fail_reason: 27");
    EXPECT_THAT(shown.toasts, ElementsAre("其它错误", "在公会战中", "未知错误", "小苹果”已经在为你打工了，亲！"));
    // Among these four refusals the record is asked for again exactly once.
    EXPECT_THAT(sentIds(), ElementsAre(24001));

    // The stronger target, 9, was sent second but stands first in the list. The failed answer
    // after it leaves the list as it was.
    push<p24::sc_24007>("result: true targets {basic_info {estimate: 1}} targets {basic_info {estimate: 9}}");
    push<p24::sc_24007>("result: false");
    EXPECT_EQ(record.sosList->at(0).estimate, 9);
    APPLE_SOS_VIEW.open();
    push<p24::sc_24008>("result: true");
    EXPECT_FALSE(APPLE_SOS_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
