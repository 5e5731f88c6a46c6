// Runs the battle on screen from the server's set-up to its result, and answers the game's questions about it.
#pragma once

#include "battle/flow/control_mode.h"
#include "battle/flow/fight_command.h"
#include "battle/flow/interlude.h"
#include "battle/rules/battlefield.h"
#include "framework/runtime.h"

namespace fw {
class View;
}

namespace gm {

namespace FightPlugin {
class Preload;
}

/// An offer of the in-battle merchant, as a purchase has left it.
struct BoughtOffer {
    int templateId = 0;
    int restrictCount = 0;
    int moneyType = 0;
    int price = 0;
    int amount = 0;
};

/// Its first use adds the battle command. The record, the units and the look-ups are in `Battlefield`.
class FightManager : public Battlefield, public fw::Singleton<FightManager> {
public:
    FightManager();
    ~FightManager();

    Fight::FightCommand& net() const { return *_net; }

    // Both are `WorldStatus`'s own.
    fw::Property<BattleState>& inBattle;
    const fw::Property<int>& trusteeship;
    /// Never below 0.
    void setTrusteeship(int repeats);

    /// Units are on the field, or being loaded.
    bool hasField() const { return _preload != nullptr; }
    bool inTeamAndUnderMyControl() const { return hasVo() && vo().serverControl(); }
    bool isUnderMyControl() const;
    bool inReplayMode() const;

    /// Made at its first use in each wave. Throws before the first battle.
    FightPlugin::ControlMode& plugControl();
    /// The mode has been dropped: whoever follows it binds to the next.
    fw::Signal<> plugControlChanged;
    /// Null unless units are fighting.
    FightPlugin::Interlude* plugInterlude() const { return _interlude.get(); }

    /// Write it through `setSpecialEvent`, which finalizes the one before.
    fw::Property<std::shared_ptr<FightSpecialEvent::Base>> specialEvent;
    void setSpecialEvent(std::shared_ptr<FightSpecialEvent::Base> event);
    fw::Signal<BoughtOffer> buyedShopItem;

    // The battle guide follows the two signals, and holds the battle with the lock.
    fw::Signal<> battleEntered;
    /// With `curFightRound`: at each new round and wave, and at every check that no story holds.
    fw::Signal<int> guideDue;
    fw::Property<bool> fightGuideLock;

    /// The open result screen; the next battle closes it.
    std::weak_ptr<fw::View> resultView;

    /// A set-up that names what the tables lack is reported and fled from, and the answer is false.
    bool enterBattle(const p13::sc_13001& msg);
    /// The same for a wave; also false outside a fight.
    bool newWave(int wave, const std::vector<p13::BattleUnit>& unitList);
    void exitBattle(const FightData::BattleEnd& end);
    void escapeBattle();
    /// Frees the field and goes to `STATE_RESULT`.
    void clearScene();
    /// Ends the state's battle mark, restores the scene, runs the held callbacks and sends BATTLE_EXIT_NOTIFY.
    void returnToWorld();
    /// The game is closing: drops the battle without a word to anyone.
    void shutDown();

private:
    void closeResultView();
    void refuseBattle();
    void onPreloaded();
    void beginWave();
    void startFight();
    bool endWaveIfDecided();
    void openNextRound();
    void applyEnterSceneBuffs();
    void dropControl();
    void renewControl();
    void freeField();

    Fight::FightCommand* _net;
    std::shared_ptr<FightPlugin::Preload> _preload;
    std::shared_ptr<FightPlugin::Interlude> _interlude;
    std::shared_ptr<FightPlugin::ControlMode> _control;
    fw::Timer _checkTimer;
    fw::Timer _purgeTimer;
    bool _enterSceneDone = false;
};

}  // namespace gm
