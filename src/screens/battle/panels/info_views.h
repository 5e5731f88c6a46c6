// The panels that show how far a battle has come: the round, the stars still to be had, and the wave.
#pragma once

#include "screens/battle/battle_view.h"
#include "ui/gauges/stars.h"
#include "ui/models/effect.h"

namespace gm::Fight {

/// Stars that glow, and burst when they are lost.
class FightStarsList : public Common::StarsList {
public:
    /// Only the background counts; it has a child "star".
    void append(pf::NodePtr skin, pf::NodePtr bgSkin) override;
    void setCurrentValue(int value) override;

private:
    Plugin::EffectPtr _lossEffect;
};

class FightInfoView : public BattleView {
public:
    void initialize() override;
    /// Target 1 is the round counter.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;

protected:
    struct Shows {
        bool round = false;
        bool stars = false;
        bool waves = false;
    };

    FightInfoView(std::string name, Shows shows) : BattleView(std::move(name)), _shows(shows) {}

private:
    void initRoundLable();
    void initStarList();
    void initCurWaveLable();
    void initFightStartEff();
    void updateCurRound();
    void updateCurStar(int curStar);
    void handlWaveLabel();
    void showWave();
    std::string waveText() const;

    Shows _shows;
    pf::WidgetPtr _root;
    std::shared_ptr<pf::Label> _counter, _waveLabel, _waveBanner;
    FightStarsList _stars;
    bool _startEffectPlays = true;
};

struct FightRoundStarsView : FightInfoView {
    FightRoundStarsView() : FightInfoView("Fight.FightRoundStarsView", {.round = true, .stars = true}) {}
};

struct FightWavesRoundStarsView : FightInfoView {
    FightWavesRoundStarsView()
        : FightInfoView("FightWavesRoundStarsView", {.round = true, .stars = true, .waves = true}) {}
};

struct FightWaveRoundView : FightInfoView {
    FightWaveRoundView() : FightInfoView("Fight.FightWaveRoundView", {.round = true, .waves = true}) {}
};

struct FightWavesView : FightInfoView {
    FightWavesView() : FightInfoView("Fight.FightWavesView", {.waves = true}) {}
};

}  // namespace gm::Fight
