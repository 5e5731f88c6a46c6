// Where the player stops in town: beside the townsman he walks up to, and beside the gate that he walks through to the
// campaign and to other towns.
#include <fmt/format.h>

#include "framework/util/math.h"
#include "framework/view.h"
#include "model/core/world_status.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/skeleton/skeleton.h"
#include "scene/plugin/icon.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/map_player.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "support/app/town_test.h"
#include "tables/t_map_npc_table.h"
#include "ui/models/armature.h"

namespace gm {
namespace {

using namespace testing;

struct TownStops : test::TownTest {
    SceneManager& scene = SceneManager::getInstance();
    Role::RolePlayer& player() { return *scene.roleManager.player(); }
    pf::Rect bar;
    std::shared_ptr<Role::RoleNpc> gate() { return scene.roleManager.getNpcById(NPC_ID::TRANSFER); }

    static pf::Rect drawnBox(const Role::RoleBase& role) {
        const auto& figure = *role.plugArmature->armature();
        return figure.worldTransform().apply(figure.inkBox());
    }

    void walkOn() {
        for (int second = 0; second < 20 && player().moving(); ++second) step(1);
        ASSERT_FALSE(player().moving());
        step(2);  // the townsmen stand by now
    }

    /// The box of a townsman's figure as it moves, at its narrowest: the gate's swirl turns, and the box around it
    /// with it; the disc that it draws lies inside the narrowest.
    pf::Rect narrowest(const Role::RoleBase& townsman) {
        pf::Rect narrowest = drawnBox(townsman);
        for (int frame = 0; frame < 60; ++frame) {
            step(1.0 / 30);
            const pf::Rect box = drawnBox(townsman);
            if (box.width * box.height < narrowest.width * narrowest.height) narrowest = box;
        }
        return narrowest;
    }

    /// Whether the player's name or figure lies on the townsman's figure.
    std::vector<std::string> onTheFigure(const Role::RoleBase& townsman, const std::string& how) {
        std::vector<std::string> found;
        const pf::Rect figure = narrowest(townsman);
        if (player().plugNick->ui()->worldBox().intersects(figure)) found.push_back(how + ": his name on the figure");
        if (drawnBox(player()).intersects(figure)) found.push_back(how + ": his figure on the figure");
        return found;
    }

    void closeWhatOpened() {
        for (const auto& name : viewNames()) {
            if (name != "MainView" && name != "Main.SceneView") fw::getViewByName(name)->closeView();
        }
    }

    /// Whether the player's name or figure lies on a townsman who shows near him.
    std::vector<std::string> onATownsman(const std::string& how) {
        std::vector<std::string> found;
        for (const auto& townsman : scene.roleManager.npcList()) {
            const bool figured = townsman->plugArmature && townsman->plugArmature->armature();
            if (!figured || !townsman->canShow() || std::abs(townsman->x() - player().x()) > pf::DESIGN_SIZE.width / 2)
                continue;
            for (auto& one : onTheFigure(*townsman, how + " at " + townsman->vo().cfg_view_name))
                found.push_back(std::move(one));
        }
        return found;
    }

    /// What lies where the player stands: a townsman or the gate's swirl under his name or his figure, or the HUD's bar
    /// over his legs.
    std::vector<std::string> crowding(const std::string& how) {
        std::vector<std::string> found = onATownsman(how);
        // His shoes may touch the bar's edge, standing as low as the HUD leaves open.
        const pf::Rect barBelowItsEdge{bar.x, bar.y, bar.width, bar.height - 1};
        if (drawnBox(player()).intersects(barBelowItsEdge)) found.push_back(how + ": the bar over his legs");
        return found;
    }
};

// However he comes to the gate, by a tap on it, by a task's walk or out of it from another town, the player stands
// beside its swirl, his name and figure clear of it and of the bar of every button.
TEST_F(TownStops, ThePlayerStandsBesideTheSwirlAndAboveTheBarHoweverHeComes) {
    openAllSystems();
    bar = pilot::findOnScreen("bar/buttons")->parent()->worldBox();
    std::vector<std::string> crowded;
    const auto note = [&](const std::string& how) {
        for (auto& found : crowding(how)) crowded.push_back(std::move(found));
    };
    player().vo().level = 60;  // every townsman of the town stands
    for (const int town : {710001, 710002, 710003}) {
        enterMap(town == 710001 ? 710002 : 710001);
        enterMap(town,
                 fw::toInt(tables::get(&tables::MapNpc::cfg_map_id, town, &tables::MapNpc::cfg_npc_id, NPC_ID::TRANSFER)
                               .cfg_pos_x));
        step(2);
        note(fmt::format("out of the gate of {}", town));
        for (int walk = 1; walk <= 6; ++walk) {
            const int gateX = fw::toInt(gate()->place().x);
            enterMap(town, gateX + (walk % 2 ? 400 : -400));
            step();
            const std::string how = fmt::format("walk {} in {}", walk, town);
            if (walk <= 3) {
                pilot::tap(*gate()->plugIcon->ui());
            } else {
                worldStatus().findPathToNpc(NPC_ID::TRANSFER, [] {});
            }
            walkOn();
            closeWhatOpened();
            note(how);
        }
    }
    EXPECT_THAT(crowded, IsEmpty());
}

// Walking up to a townsman from either side, the player stops beside him, not on him with his name across his face.
TEST_F(TownStops, ThePlayerStopsBesideATownsmanNotOnHim) {
    openAllSystems();
    player().vo().level = 60;  // every townsman of the town stands
    enterMap(710002);
    enterMap(710001);
    std::vector<std::string> crowded;
    for (const auto& townsman : scene.roleManager.npcList()) {
        if (!townsman->plugIcon || townsman->vo().cfg_npc_id == NPC_ID::TRANSFER) continue;
        for (const int side : {-1, 1}) {
            enterMap(710001, fw::toInt(townsman->place().x) + side * 400);
            step();
            if (!townsman->visible()) break;  // not yet in town at the player's level
            pilot::tap(*townsman->plugIcon->ui());
            walkOn();
            closeWhatOpened();
            for (auto& found : onTheFigure(*townsman, fmt::format("{} from {}", townsman->vo().cfg_view_name, side)))
                crowded.push_back(std::move(found));
        }
    }
    EXPECT_THAT(crowded, IsEmpty());
}

// The server puts him where he last stood, which may be on a townsman: he stands beside the townsman instead.
TEST_F(TownStops, ThePlayerStartsBesideATownsmanWhereTheServerPutsHimOnOne) {
    openAllSystems();
    player().vo().level = 60;
    std::vector<std::string> crowded;
    for (const int town : {710001, 710002}) {
        for (const auto* row : tables::where(&tables::MapNpc::cfg_map_id, town)) {
            if (row->cfg_npc_id == NPC_ID::TRANSFER) continue;  // the test above
            for (const int beside : {0, 60}) {
                enterMap(town == 710001 ? 710002 : 710001);
                enterMap(town, row->cfg_pos_x + beside);
                step(2);
                for (auto& found : onATownsman(fmt::format("put at {} + {} in {}", row->cfg_view_name, beside, town)))
                    crowded.push_back(std::move(found));
            }
        }
    }
    EXPECT_THAT(crowded, IsEmpty());
}

// A tap on the ground beside a townsman walks the player up to him, and he stops beside the townsman's figure, not on
// it: the lower of the two would be drawn over the other.
TEST_F(TownStops, ATapOnTheGroundBesideATownsmanStopsThePlayerBesideHim) {
    openAllSystems();
    enterMap(710002);
    enterMap(710001);
    const auto axeMan = scene.roleManager.getNpcById(4);  // 燃烧征途, where a new player stood on him
    std::vector<std::string> crowded;
    for (const int side : {-1, 1}) {
        enterMap(710001, fw::toInt(axeMan->x()) + side * 300);
        step(2);
        const pf::Rect glow = axeMan->ui()->childByName("glow")->worldBox();
        // On the ground just beside his glow, which takes the touches on him, at the height of his shins.
        pilot::tapAt({side < 0 ? glow.x - 6 : glow.right() + 6, drawnBox(*axeMan).y + 20});
        step();
        ASSERT_TRUE(player().moving()) << "the tap fell on the ground, from " << side;
        walkOn();
        EXPECT_FALSE(fw::getViewByName(axeMan->vo().cfg_view_name)) << "a tap on the ground, not on him";
        for (auto& found : onTheFigure(*axeMan, fmt::format("from {}", side))) crowded.push_back(std::move(found));
    }
    EXPECT_THAT(crowded, IsEmpty());
}

}  // namespace
}  // namespace gm
