/*
 * Shows the level race both under way and decided: the first entry opens it without arguments and
 * waits for the remaining time to show, the others hand it a ready result message, so no race has
 * to be run to its end.
 */
#include <memory>

#include "gallery/entry.h"
#include "model/core/util.h"
#include "model/level_pk/level_pk_routes.h"
#include "protocol/p36.pb.h"

namespace gm {
namespace {

std::shared_ptr<p36::sc_36400> decided(int result) {
    auto info = std::make_shared<p36::sc_36400>();
    info->set_level_type(8);
    info->mutable_target_id()->set_high(0);
    info->mutable_target_id()->set_low(1);
    info->set_target_name("晨星");
    info->set_target_lv(60);
    info->set_pk_result(result);
    return info;
}

}  // namespace

/// Demo's race runs against the strongest resident.
GALLERY(LEVEL_PK_VIEW) {
    LEVEL_PK_VIEW.open();
    // The wait comes first so that the 1.5 seconds count from the moment the text shows.
    awaitText("剩余时间");
    step(1.5);
}

GALLERY(LEVEL_PK_VIEW, "won") {
    LEVEL_PK_VIEW.open({decided(PK_RESULT::WON)});
}

GALLERY(LEVEL_PK_VIEW, "lost") {
    LEVEL_PK_VIEW.open({decided(PK_RESULT::LOST)});
}

GALLERY(LEVEL_PK_VIEW, "drawn") {
    LEVEL_PK_VIEW.open({decided(PK_RESULT::DRAW)});
}

}  // namespace gm
