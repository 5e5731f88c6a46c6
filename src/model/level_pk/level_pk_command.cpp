#include "model/level_pk/level_pk_command.h"

#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/prompts.h"
#include "model/core/world_status.h"
#include "model/level_pk/level_pk_routes.h"
#include "protocol/p36.pb.h"

namespace gm {
namespace {

void showRace(const p36::sc_36400& info) {
    if (info.pk_result() == PK_RESULT::RUNNING) {
        sendStateEvent(MAIN_STATE_EVENT.LEVEL_PK_VISIBLE, {true, info.end_time()});
    } else if (!LEVEL_PK_VIEW.isOpen()) {
        LEVEL_PK_VIEW.open({std::make_shared<p36::sc_36400>(info)});
        return;
    }
    sendStateEvent(GLOBAL_EVENT.LEVEL_PK_INFO_UPDATE, info);
}

// A refused race info is dropped without a word, unlike a refused claim: it also comes unasked, and nothing waits.
void onProto36400(const p36::sc_36400& info) {
    if (info.result() == 0) worldStatus().runWhenIdle([info] { showRace(info); });
}

void onProto36401(const p36::sc_36401& answer) {
    if (answer.result() != 0) prompts().toast("领取奖励失败");
}

}  // namespace

LevelPKCommand::LevelPKCommand() : Command("LevelPKCommand") {}

void LevelPKCommand::initialize() {
    addProtocolHandler(&onProto36400);
    addProtocolHandler(&onProto36401);
}

}  // namespace gm
