#include "scene/role/role_npc.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "framework/view.h"
#include "model/core/map_links.h"
#include "model/core/town_links.h"
#include "model/core/view_controller.h"
#include "platform/skeleton/skeleton.h"
#include "scene/bgr/bgr_layer.h"
#include "scene/plugin/icon.h"
#include "scene/role/approach.h"
#include "scene/scene_manager.h"
#include "tables/t_map_npc_table.h"
#include "ui/dialogs/floating_text.h"
#include "ui/models/armature.h"
#include "ui/models/effect.h"
#include "ui/models/model_parts.h"

namespace gm::Role {

namespace {

constexpr int APPLE_GARDEN_NPC = 6;
constexpr int GUILD_NPC = 7;
constexpr int UNLIT_NPC = 8;
/// An NPC with a higher id is a picture with an effect.
constexpr int LAST_MODEL_NPC = 1000;
constexpr int FADED_TRANSFER_MAP = 710002;
constexpr double STAND_STAGGER = 0.4;
constexpr double PICTURE_HEIGHT = 130;
/// As wide as the player's figure.
constexpr double FIGURE_WIDTH = 100;

std::vector<const fw::Property<bool>*> noticeReasons(int npcId) {
    const NpcNotices& all = mapLinks().notices;
    switch (npcId) {
        case NPC_ID::TRANSFER: return {&all.hunterShall};
        case NPC_ID::BURNING_CRUSADE: return {&all.burncrusade};
        case NPC_ID::ARENA: return {&all.arena};
        case APPLE_GARDEN_NPC: return {&all.apple};
        case GUILD_NPC: return {&all.unionWork, &all.unionboss, &all.unionbattle, &all.unionteam, &all.unionTrial};
        case NPC_ID::SOUL_TEMPLE: return {&all.soulTemple};
        default: return {};
    }
}

bool hasDescription(int iconId) {
    return iconId == 1 || iconId == 6 || iconId == 7;
}

}  // namespace

RoleNpc::RoleNpc(const tables::MapNpc& row, int index) : _row(row), _glow(addSelectionGlow(*ui())) {
    _glow->setOnTouch(makeHandle(&RoleNpc::onTouch));
    addFigure(index);
    if (row.cfg_icon_id > 0) {
        addHeadIcons();
        watchNotices();
    }
    ui()->setName(fmt::format("npc_{}", row.cfg_npc_id));
    ui()->setPosition(place());
    ui()->setZOrder(SceneManager::getInstance().bgrManager.depthAt(y()));
}

void RoleNpc::onFinalize() {
    dropMark(armatureEffect);
    for (const auto& icon : {plugIcon, plugIcon2, plugIcon3}) {
        if (icon) icon->finalize();
    }
}

pf::Vec2 RoleNpc::place() const {
    return {_row.cfg_pos_x, _row.cfg_pos_y};
}

void RoleNpc::addFigure(int index) {
    if (_row.cfg_npc_id > LAST_MODEL_NPC) {
        const auto file = fmt::format("{}{}.png", Bgr::mapFilePrefix(_row.cfg_map_id), _row.cfg_npc_id % 1000);
        ui()->add<pf::Image>(file)->setPosition(0, 60);
        armatureEffect = addMark(_row.cfg_model, {0, 60});
        return;
    }
    addModel(_row.cfg_model, 0);
    // A player reads a townsman as he reads himself: a gain's float takes a lane beside his figure.
    const auto figure = ui()->add<pf::Node>();
    figure->setSize({FIGURE_WIDTH, plugArmature->height()});
    figure->setAnchor({0.5, 0});
    figure->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    if (_row.cfg_orientation == 1) plugArmature->setFaceDict(-1);
    if (_row.cfg_map_id == FADED_TRANSFER_MAP && _row.cfg_npc_id == NPC_ID::TRANSFER) plugArmature->setOpacity(210);
    after(index * STAND_STAGGER, [this] { plugArmature->playAction(Plugin::Armature::ACT_STAND); });
}

void RoleNpc::addHeadIcons() {
    const double head = plugArmature ? plugArmature->height() : PICTURE_HEIGHT;
    const bool described = hasDescription(_row.cfg_icon_id);
    plugIcon = addHeadIcon("", head + (described ? 50 : 30));
    plugIcon2 = addHeadIcon("_txt", head + (described ? 30 : 10));
    if (described) plugIcon3 = addHeadIcon("_desc", head + 10);
}

std::shared_ptr<Plugin::Icon> RoleNpc::addHeadIcon(const std::string& suffix, double y) {
    auto icon = std::make_shared<Plugin::Icon>(makeHandle(&RoleNpc::onTouch));
    icon->setIconId(std::to_string(_row.cfg_icon_id) + suffix);
    icon->setY(y);
    icon->ui()->setName("icon" + suffix);
    // What he offers stays readable: a gain's float takes a lane beside it.
    icon->ui()->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    ui()->addChild(icon->ui());
    return icon;
}

void RoleNpc::watchNotices() {
    const auto reasons = noticeReasons(_row.cfg_npc_id);
    const auto refresh = [this, reasons] {
        plugIcon->setFlag(std::ranges::any_of(reasons, [](const auto* reason) { return reason->get(); }));
    };
    for (const auto* reason : reasons) bind(*reason, refresh);
}

void RoleNpc::setCanShow(bool canShow) {
    _canShow = canShow;
    RoleBase::setVisible(canShow);
}

void RoleNpc::setVisible(bool visible) {
    if (_canShow) RoleBase::setVisible(visible);
}

void RoleNpc::onTouch(const pf::Touch& touch) {
    const bool dragged = dragsTheView(touch);
    if (_row.cfg_npc_id != UNLIT_NPC) _glow->setVisible(!touch.isOver() && !dragged);
    if (touch.phase == pf::TouchPhase::Ended && !dragged) moveToNpc();
}

// A finger that strays from him along the ground drags the view, as it does on the ground, so that a townsman at the
// screen's edge does not hold the view where it is; a drag is no tap on him.
bool RoleNpc::dragsTheView(const pf::Touch& touch) {
    auto* ground = dynamic_cast<GroundTouches*>(fw::getViewByName(fw::SCENE_VIEW_NAME).get());
    if (touch.phase == pf::TouchPhase::Began) {
        _dragging = false;
        if (ground) ground->onTouchBegan(touch.position.x, touch.position.y);
        return false;
    }
    _dragging = _dragging || std::abs(touch.position.x - touch.start.x) >= GroundTouches::DRAG_THRESHOLD;
    const bool dragged = _dragging;
    if (touch.isOver()) _dragging = false;
    if (ground && touch.phase == pf::TouchPhase::Moved) ground->onTouchMoved(touch.position.x, touch.position.y);
    // The ground's end of a drag only ends it; at the end of a tap it would walk the player to the finger.
    if (ground && touch.isOver() && dragged) ground->onTouchEnded(touch.position.x, touch.position.y);
    return dragged;
}

void RoleNpc::moveToNpc() {
    approach(
        place(), [alias = _row.cfg_view_name] { GlobalViewCtl::openViewByNameInCondition(alias); }, clearance());
}

double RoleNpc::clearance() const {
    if (!plugArmature || plugArmature->name().empty()) return 0;
    // At rest: the figure sways as it stands, and the gate's swirl turns, and the box around it with it.
    const pf::Rect drawn = std::make_shared<pf::Skeleton>(Plugin::standingPartPath(plugArmature->name()))->inkBox();
    return std::max(-drawn.x, drawn.right()) * plugArmature->scale();
}

}  // namespace gm::Role
