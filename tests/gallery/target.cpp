/*
 * Opens the target views on rows of the target table paired with hand-made states, so no progress
 * has to be played first. The last entry instead pushes a status to the main view and taps the
 * text it waits on.
 */
#include "gallery/entry.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/target/target_routes.h"
#include "protocol/p32.pb.h"
#include "tables/t_target_table.h"

using namespace gm;

namespace {

const tables::Target* row(int id) {
    return &tables::get(&tables::Target::id, id);
}

}  // namespace

GALLERY(TARGET_DETAIL_VIEW) {
    Util::getCharacterVO().level = 12;
    TARGET_DETAIL_VIEW.open({.targetInfo = row(2), .curTargetStateInfo = TargetState{2}, .touchOpen = true});
}

GALLERY(TARGET_DETAIL_VIEW, "reached") {
    TARGET_DETAIL_VIEW.open({row(2), TargetState{2, TARGET_STATUS::REACHED, 1, 1}});
}

GALLERY(TARGET_DETAIL_VIEW, "preview") {
    // The copy keeps the edits below out of the shared table, and static keeps its address valid
    // after this body returns, since the view is given a pointer to it.
    static tables::Target preview = *row(2);
    preview.target_type = TARGET_TYPE::SYSTEM;
    preview.type_desc = "功能预告";
    preview.function_icon_name = "main_btn_jingjichang";
    preview.target_desc = "竞技场|挑战其他冒险者，争夺#G奖杯#n和丰厚的排名奖励！";
    TARGET_DETAIL_VIEW.open({&preview, TargetState{2, TARGET_STATUS::REACHED, 1, 1}});
}

GALLERY(TARGET_SUIT_DETAIL_VIEW) {
    TARGET_SUIT_DETAIL_VIEW.open({row(1), TargetState{1, TARGET_STATUS::NEW, 1, 0}, true});
}

GALLERY(TARGET_SUIT_DETAIL_VIEW, "reached") {
    TARGET_SUIT_DETAIL_VIEW.open({row(1), TargetState{1, TARGET_STATUS::REACHED, 1, 1}});
}

GALLERY("MainView", "target") {
    push<p32::sc_32020>("target {target_id: 2 lvl_status: 1}");
    tap("继续努力");
    settleSeconds = 3;
    closes = false;
}
