#include "battle/rules/formation.h"

#include <algorithm>
#include <ranges>

#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "scene/plugin/attr_bar.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/role_base.h"
#include "ui/models/armature.h"

namespace gm::Fight {

using namespace Config;

std::optional<pf::Vec2> slotPosition(Style style, int side, int row, int col) {
    const auto offset = unitPose(style, side, row, col);
    if (!offset) return std::nullopt;
    return pf::DESIGN_SIZE.center() + pf::Vec2(offset->x, offset->y);
}

namespace {

/// Points that a figure's idle sways, a flyer's hover above all, reach above the pose in which it is measured.
constexpr double SWAY = 8;

/// How high the model's pictures reach in its present pose, unscaled: a flyer's hover and a glow reach above the height
/// that the table gives for names.
double inkHeight(const Plugin::Armature& model) {
    double top = model.height();
    const auto& figure = model.armature();
    if (!figure || !figure->data()) return top;
    const auto poses = figure->pose();
    if (poses.empty()) return top;
    for (const std::size_t bone : figure->data()->drawOrder) {
        top = std::max(top, poses[bone].transform.apply(figure->data()->bones[bone].inkBox).top());
    }
    return top;
}

/// A fighter drawn smaller than this share of his row's size would look like another kind: he keeps his size.
constexpr double LEAST_SHARE = 0.8;
/// Points left between a figure and a neighbour's name or bars.
constexpr double GAP = 1;
/// Two figures may share a strip this wide, a weapon's tip or a wing beside the other: the box round a figure's
/// pictures is a rectangle.
constexpr double SIDE_BY_SIDE = 10;
/// A grid step between names side by side.
constexpr double NAME_GAP = 8;

pf::Rect fromFeet(const Role::RoleBase& role, pf::Rect box) {
    const pf::Vec2 feet = role.ui()->toWorld({0, 0});
    box.x -= feet.x;
    box.y -= feet.y;
    return box;
}

pf::Rect moved(pf::Rect box, pf::Vec2 by) {
    box.x += by.x;
    box.y += by.y;
    return box;
}

/// The share of its size to which a figure drawn from the origin may grow before it touches the box: 1 when it does
/// not touch it, 0 when no size would keep clear.
double roomBeside(const pf::Rect& figure, const pf::Rect& box) {
    if (!figure.intersects(box)) return 1;
    double room = 0;
    if (box.x > 0 && figure.right() > 0) room = std::max(room, (box.x - GAP) / figure.right());
    if (box.right() < 0 && figure.x < 0) room = std::max(room, (box.right() + GAP) / figure.x);
    if (box.y > 0 && figure.top() > 0) room = std::max(room, (box.y - GAP) / figure.top());
    return room;
}

/// A huge boss drawn at his row's scale would reach into the top panels: he is drawn just small enough to stand below.
/// One who stands at their height already, as a scene may place him, keeps his size.
void keepBelowTopPanels(Plugin::Armature& model, double feet) {
    const double room = pf::DESIGN_SIZE.height - TOP_PANELS_DEPTH - SWAY - feet;
    const double height = inkHeight(model);
    if (room > 0 && height * (model.scale() + model.oftScale) > room) model.oftScale = room / height - model.scale();
}

}  // namespace

pf::Rect inkOf(const pf::Skeleton& figure) {
    const auto poses = figure.pose();
    pf::Rect box;
    for (const std::size_t bone : figure.data()->drawOrder) {
        const pf::Rect part = poses[bone].transform.apply(figure.data()->bones[bone].inkBox);
        box = box.isEmpty() ? part : box.united(part);
    }
    return figure.worldTransform().apply(box);
}

pf::Rect barsOf(const Role::RoleBase& role) {
    const auto& bars = *role.plugAttrBar->ui();
    pf::Rect box = bars.worldBox();
    for (const auto& part : bars.children()) box = box.united(part->worldBox());
    return box;
}

pf::Rect platesOf(const Role::RoleBase& role) {
    return role.plugNick->ui()->worldBox().united(barsOf(role));
}

pf::Rect platesOnSlot(const Role::RoleBase& role, pf::Vec2 slot, const PlatesShift& less) {
    const pf::Rect nick = moved(fromFeet(role, role.plugNick->ui()->worldBox()), slot - less.nick);
    return nick.united(moved(fromFeet(role, barsOf(role)), slot - less.bars));
}

pf::Rect figureOnSlot(const Role::RoleBase& role, pf::Vec2 slot) {
    const auto& model = role.plugArmature;
    if (!model || !model->armature() || !model->armature()->data()) return {};
    return moved(fromFeet(role, inkOf(*model->armature())), slot);
}

pf::Rect aboveFeet(const pf::Rect& figure, double feetY) {
    if (figure.isEmpty() || figure.y >= feetY) return figure;
    const double top = figure.top();
    if (top <= feetY) return {};
    return {figure.x, feetY, figure.width, top - feetY};
}

void movePlates(Role::RoleBase& role, const PlatesShift& by) {
    const pf::NodePtr nick = role.plugNick->ui(), bars = role.plugAttrBar->ui();
    nick->setPosition(nick->position() + by.nick);
    bars->setPosition(bars->position() + by.bars);
}

PlatesShift roomOverHead(const Role::RoleBase& role, pf::Vec2 slot, const std::vector<pf::Rect>& taken,
                         double ceiling) {
    const auto touches = [&](const pf::Rect& where) {
        return std::ranges::any_of(taken, [&](const pf::Rect& box) { return !box.isEmpty() && box.intersects(where); });
    };
    const pf::Rect figure = figureOnSlot(role, slot);
    if (!touches(platesOnSlot(role, slot)) || figure.isEmpty()) return {};
    // The bars right over the head and the name right over them, as close as the gap below the feet is not.
    const pf::Rect bars = moved(fromFeet(role, barsOf(role)), slot);
    const pf::Rect nick = moved(fromFeet(role, role.plugNick->ui()->worldBox()), slot);
    const double barsUp = figure.top() + SWAY + GAP - bars.y;
    const double nickUp = bars.top() + barsUp + GAP - nick.y;
    const pf::Rect raised = moved(nick, {0, nickUp}).united(moved(bars, {0, barsUp}));
    if (raised.top() > ceiling) return {};
    // A weapon's tip of the fighter beside may reach over his head: the plates step a few points aside from it.
    for (double aside = 0; aside <= SIDE_BY_SIDE; aside += 2) {
        for (const double step : {-aside, aside}) {
            if (!touches(moved(raised, {step, 0}))) return {{step, nickUp}, {step, barsUp}};
        }
    }
    return {};
}

pf::Rect withNameGap(const pf::Rect& plates) {
    if (plates.isEmpty()) return plates;
    return {plates.x - NAME_GAP / 2, plates.y, plates.width + NAME_GAP, plates.height};
}

pf::Rect withinSharedStrip(const pf::Rect& figure) {
    if (figure.isEmpty()) return figure;
    return {figure.x + SIDE_BY_SIDE, figure.y + SIDE_BY_SIDE, figure.width - 2 * SIDE_BY_SIDE,
            figure.height - 2 * SIDE_BY_SIDE};
}

void keepClearOf(Role::RoleBase& role, pf::Vec2 slot, const std::vector<pf::Rect>& boxes) {
    const auto& model = role.plugArmature;
    if (!model || !model->armature() || !model->armature()->data()) return;
    pf::Rect figure = fromFeet(role, inkOf(*model->armature()));
    figure = {figure.x - SWAY, figure.y, figure.width + 2 * SWAY, figure.height + SWAY};
    double share = 1;
    for (const pf::Rect& box : boxes) {
        if (box.isEmpty()) continue;
        const double room = roomBeside(figure, moved(box, {-slot.x, -slot.y}));
        if (room >= LEAST_SHARE) share = std::min(share, room);
    }
    if (share >= 1) return;
    model->oftScale = (model->scale() + model->oftScale) * share - model->scale();
    model->scaleTo(model->scale());
}

void scaleForRow(Role::RoleBase& role, Style style, std::optional<int> row) {
    static constexpr ByStyle<std::array<double, UNIT_ROW_COUNT>> OFFSETS{
        {SCALE_ROW_3_3_1, SCALE_ROW_3_3_2, SCALE_ROW_3_3_3, 0},
        {SCALE_ROW_4_4_1, SCALE_ROW_4_4_2, SCALE_ROW_4_4_3, SCALE_ROW_4_4_4}};
    const auto& model = role.plugArmature;
    if (!model) return;

    for (int each = 1; each <= UNIT_ROW_COUNT; ++each) {
        if (row != each && role.y() != slotPosition(style, SIDE_RIGHT, each, 1)->y) continue;
        model->oftScale = OFFSETS[style][static_cast<std::size_t>(each - 1)];
        break;
    }
    keepBelowTopPanels(*model, role.y());
    model->scaleTo(model->scale());
}

}  // namespace gm::Fight
