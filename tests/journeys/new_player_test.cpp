// A new player against the practice server: the settings and the encyclopedia, the garden still closed to him, and a
// woman answering the two men who proposed to her.
#include "framework/view.h"
#include "journeys/settings_steps.h"
#include "model/apple_garden/apple_garden_routes.h"
#include "model/core/unlocks.h"
#include "model/core/view_controller.h"
#include "model/marry/marry_data_proxy.h"
#include "model/marry/marry_routes.h"
#include "model/system_option/system_option_routes.h"
#include "practice_server/core/world.h"
#include "practice_server/rules/circle.h"
#include "practice_server/server.h"
#include "support/app/journey.h"
#include "support/app/newcomer.h"

namespace gm {
namespace {

constexpr int GARDEN_SYSTEM = 503;

struct NewPlayer : test::Journey {
    void reachTown() { test::reachTown(*this); }
};

Marry::MarryDataProxy& marriage() {
    return fw::getDataProxy<Marry::MarryDataProxy>();
}

TEST_F(NewPlayer, SettingsSilenceTheMusicAndTheEncyclopediaSearchesAndRefuses) {
    signIn("settler");
    reachTown();
    tap("settings");
    awaitView(SYSTEM_OPTION_VIEW.name);
    test::silenceTheMusic(*this);
    test::readTheUpdateLogTickAReminderAndSearch(*this);
    tap("editBox");
    for (int letter = 0; letter < 2; ++letter) pilot::pressKey(pf::KeyEvent::Key::Backspace);
    pilot::type("无人知晓之物");
    tap("搜索");
    awaitText("搜索的内容不存在");
}

TEST_F(NewPlayer, TheGardenSaysWhenItOpens) {
    signIn("gardener");
    reachTown();
    const auto tip = Util::getSystemOpenTip(GARDEN_SYSTEM);
    ASSERT_TRUE(tip);
    GlobalViewCtl::openViewByNameInCondition("SlavePanelView");
    awaitText(*tip);
    EXPECT_FALSE(isOpen(APPLE_GARDEN_VIEW.name));
}

// A woman old enough to marry hears from her resident friends one at a time: she says no to the first, the second
// asks a while later, and her yes closes the view and makes her a wife.
TEST_F(NewPlayer, ANewWomanRefusesOneSuitorAndMarriesTheOther) {
    constexpr int MARRIAGE_LEVEL = 40;
    test::signInAtLevel(*this, "bride", MARRIAGE_LEVEL, pilot::Pilot::NewRole::WOMAN);
    practice::World& world = server().world();
    practice::Player& bride = *world.findByAccount("bride");
    for (const char* suitor : {"北境守望", "千山雪"}) practice::makeFriends(bride, *world.findByName(suitor));
    awaitView(MARRY_RESPONSE_VIEW.name, 90);
    awaitText("北境守望");
    tap("拒绝");
    awaitText("你残忍地拒绝了北境守望的求婚");
    await("the view closed", [this] { return !isOpen(MARRY_RESPONSE_VIEW.name); });
    // The second suitor's own proposal, not any line with his name: he may speak in the world channel meanwhile.
    awaitView(MARRY_RESPONSE_VIEW.name, 240);
    awaitText("千山雪");
    tap("答应");
    await("the view closed", [this] { return !isOpen(MARRY_RESPONSE_VIEW.name); });
    await(
        "the wedding", [] { return marriage().isMeMarry(); }, 15);
    EXPECT_EQ(marriage().marryVo.coupleName, "千山雪");
}

}  // namespace
}  // namespace gm
