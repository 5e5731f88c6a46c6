// The overlay of a walk in the dark abyss: where the team is, what still lives there, and the ways on and out.
#pragma once

#include "framework/view.h"
#include "model/core/battle_kinds.h"
#include "model/hero_road/hero_road_command.h"
#include "model/hero_road/hero_road_data_proxy.h"
#include "model/hero_road/hero_road_routes.h"

namespace gm {

class HeroRoadStoryView : public fw::View {
public:
    HeroRoadStoryView();
    void initialize() override;

private:
    void finalize() override;
    void showArrow();
    void showMonsters();
    void showDungeonName();
    void setChallengeEnabled(bool enabled);

    void leave();
    void challenge();
    void gotoChallenge(int moveType);
    void challengeFail();
    void onBattleState(BattleState state);
    void goOnUnasked();
    void finishRun();
    void onTeamChanged();

    HeroRoadDataProxy& _proxy;
    HeroRoadCommand& _command;
    bool _isBossDead = false;
};

}  // namespace gm
