/*
 * Places an icon for each team member in a numbered cell and lets the leader drag icons to other
 * cells. One touch layer over the parent handles all touches and finds icon and cell by position.
 * A drop on another cell changes nothing locally: it sends a request, and the icon moves when the
 * member's bound position changes. The icons are owned here, while the drag and the bindings
 * merely refer to them.
 */
#include "screens/team/my_team_member_list.h"

#include "model/core/prompts.h"
#include "model/team/team_command.h"
#include "model/team/team_data_proxy.h"
#include "platform/base/log.h"
#include "platform/nodes/reparent.h"
#include "screens/team/team_member_icon.h"
#include "screens/team/team_texts.h"
#include "ui/icons/hero_icon.h"

namespace gm::Team {
namespace {

constexpr pf::Vec2 IN_CELL{39, 39};
constexpr int CELL_ORDER = 4;
constexpr int TOUCH_ORDER = 6;
// A cell rests at 4 and is raised to 8 during a drag, so that its icon passes over the other
// cells.
constexpr int DRAG_ORDER = 8;

// The edges count as inside: a box 60 wide centred at x 100 holds 130 but not 131.
bool centredBoxHolds(pf::Vec2 centre, pf::Size size, pf::Vec2 point) {
    return std::abs(point.x - centre.x) <= size.width / 2 && std::abs(point.y - centre.y) <= size.height / 2;
}

}  // namespace

MyTeamMemberList::MyTeamMemberList(pf::Node& parent, Cells cells, TeamPtr team)
    : _cells(std::move(cells)), _team(std::move(team)) {
    build();
    _touchLayer = pf::make<pf::Widget>();
    _touchLayer->setSize(parent.size());
    _touchLayer->setAnchor({0, 0});
    _touchLayer->setTouchFilter([this](const pf::Touch& touch) { return beginDrag(touch); });
    _touchLayer->setOnTouch([this](const pf::Touch& touch) { onTouch(touch); });
    parent.addChild(_touchLayer, TOUCH_ORDER);
}

MyTeamMemberList::~MyTeamMemberList() {
    clear();
    // The layer's callbacks use this object, so it must not stay in the parent after the list is
    // gone.
    if (_touchLayer) _touchLayer->removeFromParent();
}

void MyTeamMemberList::rebulid() {
    clear();
    build();
    _team->selectIndex = 0;
}

void MyTeamMemberList::clear() {
    // The drag and the bindings refer to icons, so both are released before the icons are
    // destroyed.
    _drag.reset();
    _scope.resetScope();
    for (const auto& icon : _icons) icon->finalize();
    _icons.clear();
}

void MyTeamMemberList::build() {
    for (const MemberPtr& member : _team->memberList()) {
        auto icon = std::make_unique<TeamMemberIcon>(member, _team);
        icon->setIndex(_team->indexOf(*member));
        // The reference outlasts the move into the vector, and the vector's growth, because the
        // icon itself stays on the heap.
        TeamMemberIcon& placed = *icon;
        _icons.push_back(std::move(icon));
        // Nothing else puts an icon into a cell, so every placing runs through this binding.
        _scope.bind(member->pos, [this, &placed](int pos) { placeIcon(placed, pos); });
    }
}

void MyTeamMemberList::placeIcon(TeamMemberIcon& icon, int pos) {
    // Positions run from 1, so position 3 uses _cells[2]. An icon out of range is taken off the
    // screen, and iconAt then passes over it.
    if (pos < 1 || pos > MAX_MEMBER_NUM) {
        icon.ui()->removeFromParent();
        return pf::log("MyTeamMemberList", "a unit at position " + std::to_string(pos) + " has no cell");
    }
    const pf::WidgetPtr& cell = _cells[pos - 1];
    pf::reparent(*icon.ui(), *cell);
    icon.setPosition(IN_CELL.x, IN_CELL.y);
    cell->setZOrder(CELL_ORDER);
}

TeamMemberIcon* MyTeamMemberList::iconAt(pf::Vec2 world) const {
    for (const auto& icon : _icons) {
        if (!icon->ui()->parent()) continue;
        const pf::Vec2 centre = icon->ui()->worldPosition();
        if (centredBoxHolds(centre, {TeamMemberIcon::SIZE, TeamMemberIcon::SIZE}, world)) return icon.get();
    }
    return nullptr;
}

// Answers 0 when the point lies in no cell, which endDrag treats as a drop outside.
int MyTeamMemberList::cellAt(pf::Vec2 world) const {
    for (int pos = 1; pos <= MAX_MEMBER_NUM; ++pos) {
        const pf::WidgetPtr& cell = _cells[pos - 1];
        const pf::Vec2 centre = cell->toWorld({cell->width() / 2, cell->height() / 2});
        if (centredBoxHolds(centre, cell->size(), world)) return pos;
    }
    return 0;
}

bool MyTeamMemberList::beginDrag(const pf::Touch& touch) {
    TeamMemberIcon* icon = iconAt(touch.position);
    if (!icon) return false;
    if (!_team->iAmLeader()) {
        prompts().toast(teamText(MEMBERS_CANNOT));
        return false;
    }
    const auto cell = std::dynamic_pointer_cast<pf::Widget>(icon->ui()->parent()->shared());
    // Keeps the starting position and place, so that a drop that changes nothing can put the icon
    // back.
    _drag = Drag{.icon = icon, .startPos = icon->vo()->pos(), .iconAt = icon->ui()->position(), .cell = cell};
    _team->selectIndex = icon->index();
    if (cell) cell->setZOrder(DRAG_ORDER);
    return true;
}

void MyTeamMemberList::onTouch(const pf::Touch& touch) {
    if (!_drag) return;
    switch (touch.phase) {
        case pf::TouchPhase::Began: return;
        case pf::TouchPhase::Moved: {
            const auto& ui = _drag->icon->ui();
            return ui->setPosition(ui->position() + touch.delta());
        }
        case pf::TouchPhase::Ended: return endDrag(touch.position);
        // A cancelled touch is a release outside every cell.
        case pf::TouchPhase::Cancelled: return endDrag(std::nullopt);
    }
}

void MyTeamMemberList::endDrag(std::optional<pf::Vec2> dropAt) {
    // Copied so that the drag can be cleared at once while the rest still uses its values.
    const Drag drag = *_drag;
    _drag.reset();
    if (drag.cell) drag.cell->setZOrder(CELL_ORDER);
    _team->selectIndex = 0;
    const int target = dropAt ? cellAt(*dropAt) : 0;
    // From cell 1, a drop on 1 or outside puts the icon back, while a drop on 3 sends the member's
    // id with 3.
    if (target == 0 || target == drag.startPos) return drag.icon->ui()->setPosition(drag.iconAt);
    fw::getDataProxy<TeamDataProxy2>().net().send41011(drag.icon->vo()->id, target);
}

}  // namespace gm::Team
