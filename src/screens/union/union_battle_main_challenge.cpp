/*
 * Gathers the players and guards that can be fought around a map position and offers them as rows
 * in a box placed over the map. Each showing converts the position, keeps the box within the
 * screen and off the left panels, and rebuilds the rows from a fresh search. A tap on a row's
 * button sends request 30104 with that target's id and hides the box.
 */
#include "screens/union/union_battle_main_challenge.h"

#include <algorithm>

#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/union/union_battle_command.h"
#include "model/union/union_data_proxy.h"
#include "platform/geometry/geometry.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "scene/role/map_player.h"
#include "scene/role/role_monster.h"
#include "scene/scene_manager.h"
#include "screens/union/union_panel.h"
#include "tables/t_monster_template_table.h"
#include "ui/node_helpers.h"

namespace gm::Union {
namespace {

constexpr double REACH = 100;
constexpr double RAISE = 250;
constexpr double EDGE = 140;
constexpr pf::Vec2 OUT_OF_SIGHT{99999, 99999};

bool isFree(std::uint32_t status) {
    return !Context::checkStatus(status, ROLE_STATUS::FIGHT);
}

}  // namespace

std::vector<BattleTarget> challengeCandidates(double mapX) {
    const auto& proxy = unionProxy();
    const auto& roles = SceneManager::getInstance().roleManager;
    std::vector<BattleTarget> found;
    // Only x is given to the search, so mapY has no say in who is found. For a mapX of 500 the
    // area is 400 to 600.
    for (const auto& user : roles.getUsersByArea(mapX - REACH, mapX + REACH)) {
        const auto& vo = user->vo();
        const auto status = static_cast<std::uint32_t>(vo.status);
        if (!proxy.judgeFriendSide(vo.guildId) && isFree(status) && !Context::checkStatus(status, ROLE_STATUS::PROTECT))
            found.push_back({vo.id, vo.name});
    }
    // The guards belong to the king guild, so its members are offered players alone.
    if (proxy.judgeMeKingUnion()) return found;
    for (const auto& monster : roles.getMonstersByArea(mapX - REACH, mapX + REACH)) {
        if (isFree(static_cast<std::uint32_t>(monster->vo().status)))
            found.push_back({monster->vo().id, monster->conf().cfg_name});
    }
    return found;
}

UnionBattleChallengeBox::UnionBattleChallengeBox(pf::Widget& box) : _box(box) {
    const auto list = _box.child<pf::ListView>("list");
    // Taken before the list is emptied and held from then on, so that addRow can clone it for
    // every showing.
    _template = list->child<pf::Widget>("item");
    list->removeAllItems();
    list->setTouchEnabled(false);  // it does not scroll; its buttons still take taps
    hide();
}

void UnionBattleChallengeBox::showAt(double mapX, double mapY) {
    const auto& bgr = SceneManager::getInstance().bgrManager;
    pf::Vec2 place = bgr.changeMapPosToScenePos(mapX, mapY);
    place.y += RAISE;
    // A scene x of 50 becomes 140, the least distance kept from either side; y is held at its
    // upper end alone, after the raise.
    place.x = std::clamp(place.x, EDGE, pf::DESIGN_SIZE.width - EDGE);
    place.y = std::min(place.y, pf::DESIGN_SIZE.height - EDGE);
    _box.setPosition(place);
    // Needs the position just set, since it compares the box's bounds with those of the panels.
    keepClearOfTheLeftPanels();
    Util::setShown(_box, true);

    const auto targets = challengeCandidates(mapX);
    _box.child<pf::ListView>("list")->removeAllItems();
    for (const BattleTarget& target : targets) addRow(target);
    _box.child("noEnemyTip")->setVisible(targets.empty());
}

// The rank list, open or folded to its handle, and the bonus tip below it hold the left of the screen; the box opens
// to their right rather than over them, as far from them as its mark "clearLeft" lies left of its edge.
void UnionBattleChallengeBox::keepClearOfTheLeftPanels() {
    const auto* map = _box.parent();
    if (!map) return;
    for (const char* name : {"rankPanel", "buffPanel"}) {
        const auto panel = map->findChild(name);
        if (!panel || !panel->isVisible()) continue;
        const pf::Rect panelBox = panel->boundingBox();
        if (!_box.boundingBox().intersects(panelBox)) continue;
        // With a panel ending at 224, a mark at -10 and a box 300 wide, x becomes 224 + 10 + 150 =
        // 384. The half width turns the wanted left edge into the box's middle.
        _box.setPosition(panelBox.right() - _box.child("clearLeft")->x() + _box.width() / 2, _box.position().y);
    }
}

void UnionBattleChallengeBox::hide() {
    Util::setShown(_box, false);
    // Far off as well, so that nothing of it lies under a tap on the map.
    _box.setPosition(OUT_OF_SIGHT);
}

void UnionBattleChallengeBox::addRow(const BattleTarget& target) {
    const auto list = _box.child<pf::ListView>("list");
    const auto row = _template->cloneAs<pf::Widget>();
    row->setName("target" + std::to_string(list->itemCount() + 1));
    row->setVisible(true);
    row->child<pf::Label>("name")->setText(target.name);
    // The lambda keeps its own copy of the target, as the vector it comes from ends with showAt.
    row->child<pf::Widget>("battleBtn")->setOnTap([this, target] { challenge(target); });
    list->addItem(row);
}

void UnionBattleChallengeBox::challenge(const BattleTarget& target) {
    auto& net = unionProxy().unionBattleNet();
    std::visit([&net](auto id) { net.send30104(id); }, target.id);
    hide();
}

}  // namespace gm::Union
