#include "battle/rules/formation.h"

#include <algorithm>

#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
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

/// A huge boss drawn at his row's scale would reach into the top panels: he is drawn just small enough to stand below.
/// One who stands at their height already, as a scene may place him, keeps his size.
void keepBelowTopPanels(Plugin::Armature& model, double feet) {
    const double room = pf::DESIGN_SIZE.height - TOP_PANELS_DEPTH - SWAY - feet;
    const double height = inkHeight(model);
    if (room > 0 && height * (model.scale() + model.oftScale) > room) model.oftScale = room / height - model.scale();
}

}  // namespace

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
