/*
 * Looks up the war's texts, camp names and colours, and map areas for the other mine war screens.
 */
#include "screens/activity/mine_war_texts.h"

#include "model/activity/activity_records.h"
#include "model/core/new_lang.h"
#include "tables/t_mine_warfare_area_table.h"
#include "ui/ui_style.h"

namespace gm::Activity {
namespace {

constexpr int RED_QUALITY = 6;
constexpr int BLUE_QUALITY = 3;

}  // namespace

std::string mineText(int line) {
    // A missing line gives an empty string, so callers need no check.
    return Common::NewLang::getInstance().getText("minewarfare", line).value_or("");
}

std::string mineText(int line, const TextArgs& values) {
    return formatText(mineText(line), values);
}

std::string campName(int camp) {
    return mineText(camp == MineWarfareVo::RED ? MINE_LINE::ORCS : MINE_LINE::TROLLS);
}

pf::Color campColor(int camp) {
    return Common::UIStyle::qualityColor(camp == MineWarfareVo::RED ? RED_QUALITY : BLUE_QUALITY);
}

const tables::MineWarfareArea* mineAreaAt(double x) {
    for (const auto* area : tables::all<tables::MineWarfareArea>()) {
        // Both limits belong to the area: with 0 to 100 before 100 to 200, x 100 gives the first.
        if (area->cfg_limits.from <= x && x <= area->cfg_limits.to) return area;
    }
    return nullptr;
}

}  // namespace gm::Activity
