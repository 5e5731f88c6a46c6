#include "battle/rules/formation.h"

#include "scene/role/role_base.h"
#include "ui/models/armature.h"

namespace gm::Fight {

using namespace Config;

std::optional<pf::Vec2> slotPosition(Style style, int side, int row, int col) {
    const auto offset = unitPose(style, side, row, col);
    if (!offset) return std::nullopt;
    return pf::DESIGN_SIZE.center() + pf::Vec2(offset->x, offset->y);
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
    model->scaleTo(model->scale());
}

}  // namespace gm::Fight
