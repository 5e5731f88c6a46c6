// The town's gate, which the player walks through to the campaign and to other towns: where he stands at it.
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

struct Gate : test::TownTest {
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
        step(2);  // the gate's swirl stands by now
    }

    /// The box of the swirl as it turns, at its narrowest: the disc that it draws.
    pf::Rect swirl() {
        pf::Rect narrowest = drawnBox(*gate());
        for (int frame = 0; frame < 60; ++frame) {
            step(1.0 / 30);
            const pf::Rect box = drawnBox(*gate());
            if (box.width * box.height < narrowest.width * narrowest.height) narrowest = box;
        }
        return narrowest;
    }

    void closeWhatOpened() {
        for (const auto& name : viewNames()) {
            if (name != "MainView" && name != "Main.SceneView") fw::getViewByName(name)->closeView();
        }
    }

    /// What lies where the player stands: the swirl over his name or his figure, or the HUD's bar over his legs.
    std::vector<std::string> crowding(const std::string& how) {
        std::vector<std::string> found;
        const pf::Rect disc = swirl();
        if (player().plugNick->ui()->worldBox().intersects(disc)) found.push_back(how + ": his name on the swirl");
        const pf::Rect figure = drawnBox(player());
        // His shoes may touch the bar's edge, standing as low as the HUD leaves open.
        const pf::Rect barBelowItsEdge{bar.x, bar.y, bar.width, bar.height - 1};
        if (figure.intersects(disc)) found.push_back(how + ": his figure on the swirl");
        if (figure.intersects(barBelowItsEdge)) found.push_back(how + ": the bar over his legs");
        return found;
    }
};

// However he comes to the gate, by a tap on it, by a task's walk or out of it from another town, the player stands
// beside its swirl, his name and figure clear of it and of the bar of every button.
TEST_F(Gate, ThePlayerStandsBesideTheSwirlAndAboveTheBarHoweverHeComes) {
    openAllSystems();
    bar = pilot::findOnScreen("bar/buttons")->parent()->worldBox();
    std::vector<std::string> crowded;
    const auto note = [&](const std::string& how) {
        for (auto& found : crowding(how)) crowded.push_back(std::move(found));
    };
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

}  // namespace
}  // namespace gm
