/*
 * Ties a view's life to one team, and dresses the two-state buttons through one helper so that
 * picture and caption change together.
 */
#include "screens/team/team_texts.h"

#include "framework/view.h"
#include "model/team/team_data_proxy.h"
#include "platform/widgets/button.h"

namespace gm::Team {
namespace {

void dress(pf::Button& button, bool green, const std::string& caption) {
    button.setPicture(green ? "anniu_lv_zhong.png" : "anniu_lan_zhong.png");
    button.setTitle(caption);
}

}  // namespace

void closeWithTeam(fw::View& view, const TeamPtr& team) {
    view.bind(
        fw::getDataProxy<TeamDataProxy2>().vo,
        [&view, team](const TeamPtr& now) {
            // The handler keeps its own copy of `team`; a null `now`, when the player has left,
            // differs from it and closes the view too.
            if (now != team) view.closeView();
        },
        fw::CallNow::No);
}

void showMatchButton(pf::Button& button, bool matching) {
    dress(button, matching, teamText(matching ? CANCEL_MATCH : AUTO_MATCH));
}

void showPauseButton(pf::Button& button, bool away, TeamText presentCaption) {
    dress(button, away, teamText(away ? COME_BACK : presentCaption));
}

}  // namespace gm::Team
