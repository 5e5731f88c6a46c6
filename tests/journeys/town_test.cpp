/*
 * Drives the town scene through taps and waits, on a client signed in before each test body runs.
 * Taps set off walks, town changes and reconnection, and the tests then compare the scene's own
 * figures and map id with what the server or the NPC tables lead to. Since walking and loading
 * take many frames, a check that depends on them comes after a step or an await.
 */
#include <cmath>

#include "model/core/character_vo.h"
#include "model/core/loading_route.h"
#include "model/core/screen_registry.h"
#include "platform/io/tcp.h"
#include "platform/skeleton/skeleton.h"
#include "practice_server/practice_fixture.h"
#include "protocol/p11.pb.h"
#include "scene/role/map_player.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "support/app/journey.h"
#include "ui/models/armature.h"

namespace gm {
namespace {

using namespace testing;

struct TownJourney : test::Journey {
    TownJourney() { signIn("demo"); }

    static SceneManager& scene() { return SceneManager::getInstance(); }
    static double playerX() { return scene().roleManager.player()->x(); }

    /// Taps the ground that far from the player, and waits until the server has been told.
    void walkBy(double distance) {
        // Adding the scene's x offset turns a place in the scene into one on the screen: at x 1000
        // with an offset of -500, a distance of -400 taps at 100.
        pilot::tapAt({playerX() + scene().curPositionX() + distance, 160});
        step(2.5);
    }
};

TEST_F(TownJourney, WalksToAnNpcWhichOpensItsFeature) {
    std::vector<std::string> opened;
    // Installed after the fixture has signed in, so the list holds only names asked for from here
    // on.
    runtime().install<ScreenRegistry>().setFallback([&](auto name, const auto&) { opened.emplace_back(name); });
    walkBy(-400);  // the ground on the right is the adventure gate's, and 150 from the townsman he walks to at once
    const auto npc = scene().roleManager.getNpcById(NPC_ID::DARK_ABYSS);
    pilot::tapAt(npc->ui()->toWorld({0, 60}));
    // The tap only starts the walk; the feature must wait for his arrival.
    EXPECT_THAT(opened, IsEmpty());
    await("the feature", [&] { return !opened.empty(); });
    EXPECT_THAT(opened, ElementsAre("HeroRoadView"));
    EXPECT_GE(std::abs(playerX() - npc->place().x), npc->clearance()) << "beside him, not on him";
}

TEST_F(TownJourney, ChangesTownAndWalksBackToAnNpcOfTheFirst) {
    tap("towns");
    tap("town710002/go");
    awaitText("前往碧波港");
    // Waiting for the loading text first matters: right after the tap the loading view may not be
    // open yet, and this check would pass too early.
    await("the town", [] { return !LOADING_VIEW.isOpen(); });
    EXPECT_EQ(scene().mapId(), 710002);
    EXPECT_TRUE(pilot::showsText("碧波港"));
    // Both pose boxes are brought into world coordinates, since boxes in each figure's own space
    // can't be compared.
    const auto figureOf = [](const Role::RoleBase& role) {
        const pf::Skeleton& figure = *role.plugArmature->armature();
        return figure.worldTransform().apply(figure.poseBox());
    };
    const auto gate = scene().roleManager.getNpcById(NPC_ID::TRANSFER);
    ASSERT_TRUE(gate);
    EXPECT_FALSE(figureOf(*scene().roleManager.player()).intersects(figureOf(*gate)))
        << "the player stands behind the gate he came through";

    bool arrived = false;
    worldStatus().findPathToNpc(NPC_ID::MYSTICAL_TRADER, [&] { arrived = true; });
    await(
        "the trader's place", [&] { return arrived; }, 20);
    EXPECT_EQ(scene().mapId(), 710001);
}

TEST_F(TownJourney, TwoClientsSeeEachOtherWalk) {
    // Declared outside the block because the client keeps using it until the block ends and
    // destroys it.
    const auto network = pf::makeTcpNetwork();
    {
        practice::TestClient other(server(), *network);
        other.signIn("过客");
        other.send(11007);
        EXPECT_THAT(other.ask<p11::sc_11002>(11001).user_list(),
                    Contains(Property(&p11::MapUser::nick_name, Util::getCharacterVO().name)));

        walkBy(-200);
        other.settle();
        EXPECT_NEAR(other.last<p11::sc_11009>().x(), playerX(), 1);

        // Stops the test here on a wrong count, as the next line dereferences the first entry.
        ASSERT_THAT(scene().roleManager.userList(), SizeIs(1));
        const auto figure = scene().roleManager.userList().begin()->second;
        other.send(11006, "map_id: 710001 x: 1500");
        await("the other's walk", [&] { return figure->x() == 1500; });
        EXPECT_TRUE(pilot::showsText("过客"));
    }
    // The client went out of scope above, so its figure has to vanish from this scene.
    await("the other's leaving", [] { return scene().roleManager.userList().empty(); });
}

TEST_F(TownJourney, ComesBackToTheSamePlaceAfterLosingTheConnection) {
    // Moves him off his starting place, so that merely starting afresh there would not pass for
    // coming back.
    walkBy(-200);
    const double x = playerX();
    server().dropConnections();
    await("the prompt", [] { return pilot::findOnScreen("btn_ok") != nullptr; });
    step(0.5);
    tap("btn_ok");
    await(
        "the town", [this] { return isOpen("MainView") && worldStatus().mapId() != 0 && !LOADING_VIEW.isOpen(); }, 30);
    EXPECT_NEAR(playerX(), x, 1);
}

}  // namespace
}  // namespace gm
