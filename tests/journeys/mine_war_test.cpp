/*
 * Plays one mine war from the activity list to the return to town, as a single chain in which each
 * step needs the screen that the one before it left. The practice server's war is brought forward,
 * then the player meets the prepare lock, collects at a mine, uses a buff, reads the ranking, robs
 * a player of the other camp and leaves. The helpers read the live client state afresh on each
 * call, so the waits can poll them.
 */
#include "contest_steps.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "pilot/driver/screen.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"
#include "practice_server/features.h"
#include "practice_server/server.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "screens/activity/mine_war_battle_view.h"
#include "screens/activity/mine_war_buff_button.h"
#include "support/app/journey.h"
#include "ui/models/armature.h"

namespace gm {
namespace {

using MineWarJourney = test::Journey;

MineWarfareVo& war() {
    return fw::getDataProxy<Activity::ActivityDataProxy>().mineWarfareVo;
}

// Dereferences what the lookup finds, so it may be called only while the battle view is open; the
// journey awaits that view first.
Activity::MineWarfareBattleView& hud() {
    return *MINE_WARFARE_BATTLE_VIEW.find<Activity::MineWarfareBattleView>();
}

/// The glow of the nearest player of the other camp, which takes the tap on him.
std::shared_ptr<pf::Node> nearestFoe() {
    // Whoever shares the player's own modelId is skipped as being of his camp. Distance is
    // measured along x alone, and the result is null when nobody else qualifies.
    auto& scene = SceneManager::getInstance();
    const double ownX = scene.roleManager.player()->ui()->x();
    std::shared_ptr<pf::Node> nearest;
    double best = 1e9;
    for (const auto& [id, user] : scene.roleManager.userList()) {
        if (user->vo().modelId == Util::getCharacterVO().modelId) continue;
        const double distance = std::abs(user->ui()->x() - ownX);
        if (distance < best) nearest = user->ui()->findChild("glow"), best = distance;
    }
    return nearest;
}

// Asks that the whole width lie more than 40 inside both screen edges: a box starting at x = 30
// fails even if the rest of it shows. Height is not looked at, and null counts as out of sight.
bool isInSight(const std::shared_ptr<pf::Node>& node) {
    if (!node) return false;
    const pf::Rect box = node->worldBox();
    return box.origin().x > 40 && box.origin().x + box.size().width < pf::DESIGN_SIZE.width - 40;
}

// The practice server's war opens at :32; the journey brings it forward to open within a minute of the sign-in.
TEST_F(MineWarJourney, TheVeteranCollectsRobsAResidentAndLeaves) {
    signIn("demo");
    tap("activities");
    awaitView(ACTIVITY_VIEW.name);
    step(1);
    tap("column4/item_2/bg");
    awaitText("活动时间:19:30-19:55");
    tap("column4/item_2/info");
    awaitView(ACTIVITY_INFO_VIEW.name);
    step(1);
    tap("规则");
    awaitText("持有碎银数量总数更多的一方将获得最终胜利及相应\n奖励。");
    step(1);
    tap("btn_ok");
    step(1);
    tap("frame/close");
    tap("panel/close");

    // Called only once the list and its information view are closed, since the announcement's
    // button opens the list again. The 90 seconds cover the minute within which the war opens.
    practice::bringMineWarForward(server().world());
    awaitText("的战鼓已经敲响", 90);
    step(1);
    tap("btn_ok");  // to the daily list, at the war's entry
    awaitView(ACTIVITY_VIEW.name);
    step(1);
    tap("column4/item_2/bg");
    awaitView(MINE_WARFARE_BATTLE_VIEW.name);
    await(
        "the mine map", [] { return worldStatus().mapId() == MAP_ID::MINE_WARFARE; }, 30);
    await("the overlay in sight", [] { return hud().getLayer()->x() == 0; });
    ASSERT_FALSE(worldStatus().mapCanMove()) << "the prepare lock still runs";
    // A tap goes to the topmost target, so the ground must be first at this very point; otherwise
    // the tap below would land on whatever still covers it and the refusal would not appear.
    await("the map to take taps", [] {
        const auto targets = pf::Engine::current().service<pf::Input>().targetsAt({568, 200});
        return !targets.empty() && targets.front()->name() == "ground";
    });
    pilot::tapAt({568, 200});
    awaitText("准备中，不可行动");
    step(7);

    tap(war().camp == MineWarfareVo::RED ? "monster_1" : "monster_6");
    await(
        "collecting", [] { return hud().isCollecting(); }, 30);
    // The pose box is in the figure's own coordinates and has to go through its world transform
    // before it can be compared with the bar's world box.
    const auto& player = *SceneManager::getInstance().roleManager.player();
    const pf::Skeleton& figure = *player.plugArmature->armature();
    const pf::Rect bar = pilot::findOnScreen("center/barBg")->worldBox();
    EXPECT_FALSE(bar.intersects(figure.worldTransform().apply(figure.poseBox()))) << "the bar hides the collector";
    EXPECT_FALSE(bar.intersects(player.plugNick->ui()->worldBox())) << "the bar hides the collector's name";
    awaitText("成功采集碎银数量", 30);
    await(
        "a buff's use", [] { return hud().inspireButton().isUsable() || hud().hiddenButton().isUsable(); }, 300);
    // Decided once and kept, because usability may change after the tap; the wait then watches the
    // countdown of the same button that was tapped. Inspire is preferred when both are usable.
    const bool inspire = hud().inspireButton().isUsable();
    tap(inspire ? "rightDown/inspire" : "rightDown/hidden");
    await("the buff running",
          [inspire] { return (inspire ? hud().inspireButton() : hud().hiddenButton()).secondsLeft() > 0; });

    tap("leftCenter/showBtn");
    awaitText("碎银排行");
    tap("排行奖励");
    awaitView(MINE_WARFARE_RANK_VIEW.name);
    awaitText("活动排名奖励");
    tap("frame/closeBtn");

    tap("leftCenter/bg/hideBtn");
    // Towards the other camp, whose residents stand at the mines of their own half.
    const pf::Vec2 ahead{war().camp == MineWarfareVo::RED ? 1000.0 : 136.0, 150};
    // At most six walks of two seconds each, with the nearest foe looked up anew before each, as
    // both he and the player may have moved.
    for (int walk = 0; walk < 6 && !isInSight(nearestFoe()); ++walk) {
        pilot::tapAt(ahead);
        step(2);
    }
    const auto foe = nearestFoe();
    // Also guards the dereference below: a null foe is not in sight, so the test ends here.
    ASSERT_TRUE(isInSight(foe)) << "a resident of the other camp";
    pilot::tap(*foe);
    tap("userListView/user1/rubBtn", 30);
    if (pilot::findOnScreen("btn_ok")) tap("btn_ok");  // he stands in his revive area
    await(
        "the robbery's fight", [] { return worldStatus().isBattleShown(); }, 30);
    test::leaveVerdict(*this);
    awaitText("抢夺了", 30);
    step(1);
    tap("btn_ok");

    tap("leftUp/exitBtn");
    awaitText("退出地图将会使你所获得的碎银减半，阵营不会改变。是否退出？");
    step(1);
    tap("btn_ok");
    await(
        "the town", [] { return worldStatus().checkIsMainTown(); }, 30);
}

}  // namespace
}  // namespace gm
