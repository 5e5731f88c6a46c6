/*
 * Brings the game to its main state, lets the opening requests go out, and only then enters the
 * first town. Each test thus begins with empty records of requests and events, while the opening
 * ids remain in `openingRequests`.
 */
#include "support/app/town_test.h"

#include <fmt/format.h>

#include "app/bootstrap.h"
#include "framework/game/game_plugin.h"
#include "model/core/constants.h"
#include "model/core/loading_route.h"
#include "model/core/system_data_proxy.h"
#include "platform/skeleton/skeleton.h"
#include "protocol/p11.pb.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "tables/t_system_open_template_table.h"
#include "ui/models/armature.h"

namespace test {

TownTest::TownTest(const RuntimeOptions& options) : UiTest(options) {
    // The last opening requests wait this long; the map is entered after them, so these frames cost next to nothing.
    constexpr double OPENING_SECONDS = 11;
    gm::Bootstrap::registerGame();
    fw::GamePlugin::getInstance().changeState(gm::STATE_NAME::STATE_MAIN);
    step(OPENING_SECONDS);
    enterMap(FIRST_TOWN);
    // Must come before `clearSent()`, which forgets them.
    openingRequests = sentIds();
    clearSent();
    clearEvents();
}

void TownTest::openAllSystems() {
    std::vector<int> ids;
    // The ids come from the feature table itself, so a new row there is opened without a change
    // here.
    for (const auto* row : tables::all<tables::SystemOpenTemplate>()) ids.push_back(row->systemId);
    openSystems(ids);
    fw::getDataProxy<gm::System::SystemDataProxy>().notifySystemOpen();
}

void TownTest::enterMap(int mapId, int x) {
    // The message is written in protobuf's text form, such as "map_id: 710001 x: 1500".
    push<p11::sc_11008>(fmt::format("map_id: {} x: {}", mapId, x));
    gm::LOADING_VIEW.close();
    step();
}

std::vector<pf::Rect> TownTest::ownPlayerBoxes() {
    const auto& me = *gm::SceneManager::getInstance().roleManager.player();
    const pf::Skeleton& figure = *me.plugArmature->armature();
    // The figure's box is in its own coordinates and needs the transform; the name's is already in
    // the world's.
    return {figure.worldTransform().apply(figure.inkBox()), me.plugNick->ui()->worldBox()};
}

}  // namespace test
