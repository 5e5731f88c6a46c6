/*
 * Feeds all the guild copy's boss rows to the embedded boss panel, which is set up for the guild's
 * team type. Both ways out go through leave, which runs the given closing steps at once or, while
 * the guild's autoBeginState is on, from the prompt's callback.
 */
#include "screens/undertown/union_duplicate.h"

#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "screens/team/team_texts.h"
#include "screens/undertown/boss_rows.h"
#include "screens/undertown/team_boss_view.h"

namespace gm::Union {
namespace {

UnionDataProxy& guild() {
    return fw::getDataProxy<UnionDataProxy>();
}

}  // namespace

UnionDuplicate::UnionDuplicate() : View(std::string(UNION_DUPLICATE.name), FullScreen) {}

UnionDuplicate::~UnionDuplicate() = default;

void UnionDuplicate::initialize() {
    loadLayout("ui/new_union_duplicate_view.json");
    _boss = std::make_unique<TeamBoss::TeamBossView>(*child("frame/boss_bg"), Team2::Config::TEAM_TYPE_UNION);
    onTap("close_btn", &UnionDuplicate::onTouchClose);
    onTap("frame/return_btn", &UnionDuplicate::onTouchReturn);
    updateBossView();
}

void UnionDuplicate::updateBossView() {
    _boss->updateBossData(TeamBoss::rowsOf(UnionDataProxy::getDuplicateCfgInfo()));
}

/// Closes the guild panel too.
void UnionDuplicate::onTouchClose() {
    leave([this] {
        UNION_MAIN_VIEW.close();
        closeView();
    });
}

/// Back to the guild panel.
void UnionDuplicate::onTouchReturn() {
    leave([this] {
        UNION_MAIN_VIEW.open();
        closeView();
    });
}

void UnionDuplicate::finalize() {
    // The panel is built on a node of this view, so it is dropped as the view ends; bossView()
    // returns null from then on.
    _boss.reset();
}

void UnionDuplicate::leave(std::function<void()> then) {
    if (!guild().autoBeginState) return then();
    prompts().ask(Team::teamText(Team::CLOSE_ENDS_AUTO_START), makeHandle([then = std::move(then)] {
                      // Cleared first, so the automatic start is already off when the closing
                      // steps run.
                      guild().autoBeginState = false;
                      then();
                  }));
}

}  // namespace gm::Union
